/*
 * Gives the run its music, the ship's sounds and one "Sounds" object that holds the rest, filled
 * from audio/run_sounds.json. The helpers add audio sources to that shared object and point each
 * sound component at the source it is to use. game.ship must exist before BuildRunSounds is
 * called.
 */
#include "scenes/game/game_scene.h"

#include "engine/assets/assets.h"
#include "game/ship/ship_blackboard.h"
#include "presentation/sound/event_sounds.h"
#include "presentation/sound/ui_sound_blackboard.h"
#include "scenes/audio.h"

namespace Morvale::Halcyn::Scenes {

using namespace Presentation;

namespace {

void AddEventSounds(Object& object, const AssetNode& table, SoundEvent::SoundEventType kind) {
    // The events of one table share this source, while a second call for another table adds its
    // own.
    auto& source = object.Add<AudioSource>();
    for (const auto& [name, clips] : table.Members()) {
        const auto type = EventTypeNamed(name);
        // A misspelt event name in the JSON is reported here, before the optional is dereferenced
        // below.
        clips.Require(type.has_value(), "not an event");
        auto& sound = object.Add<SoundEvent>();
        sound.audioSource = source;
        sound.eventType = *type;
        sound.soundType = kind;
        sound.audioClips = ReadSounds(clips);
    }
}

AudioSource& AddLoopingSource(Object& object) {
    auto& source = object.Add<AudioSource>();
    source.loop = true;
    source.muteWhileTimeStands = true;
    return source;
}

void AddBonusSounds(Object& object, const AssetNode& table) {
    using enum BonusType;
    for (const BonusType type : {Magnet, Multiplicator, Shield, Slowmotion, Shockwave}) {
        const AssetNode clips = table[ToString(type)];
        auto& sound = object.Add<BonusSound>();
        // Each bonus has a source to itself, so one bonus can loop while another starts or stops.
        sound.audioSource = AddLoopingSource(object);
        sound.type = type;
        sound.activatedClip = AudioClip::Sound(clips.Get<std::string>("activated"));
        sound.expiredClip = AudioClip::Sound(clips.Get<std::string>("expired"));
        // The "loop" entry is optional: without it the flag stays false and no loop clip is
        // loaded, whereas "activated" and "expired" are read for each bonus.
        sound.loopSoundWhenCollected = clips.Has("loop");
        if (sound.loopSoundWhenCollected)
            sound.loopClip = AudioClip::Sound(clips.Get<std::string>("loop"));
    }
}

void AddDeadZoneAlarm(Object& object, const std::string& clipName) {
    AudioSource& source = AddLoopingSource(object);
    source.clip = AudioClip::Sound(clipName);
    // The alarm loops from the moment its object is active but at zero volume, so it is unheard
    // until the volume is raised.
    source.volume = 0;
    source.playOnActivate = true;
    object.Add<DeadZoneSound>().audioSource = source;
}

} // namespace

void BuildRunSounds(GameScene& game) {
    AddRunMusic(game.scene);
    AddShipSounds(*game.ship, Game::ShipBlackboard::Shipped().GetFlownShipData().objectName);

    const AssetNode sounds = Assets::Json("audio/run_sounds.json");
    Object& object = game.scene.AddObject("Sounds");
    AddEventSounds(object, sounds["events"], SoundEvent::SoundEventType::Regular);
    AddEventSounds(object, sounds["objectEvents"], SoundEvent::SoundEventType::AnyObject);
    AddBonusSounds(object, sounds["bonuses"]);
    AddDeadZoneAlarm(object, sounds.Get<std::string>("deadZoneAlarm"));
}

} // namespace Morvale::Halcyn::Scenes

/*
 * Checks which clips are playing, and how loud, after events, frames and changes of speed. Most
 * tests add a sound component to the fixture's owner, let frames pass, raise an event and compare
 * the names that Playing() returns. Volumes are checked on the mixer after a save and a load, and
 * ship engines through the volume, pitch and position of their sources.
 */
#include "engine/assets/assets.h"
#include "game/controls/control_model.h"
#include "game/controls/control_values.h"
#include "presentation/audio_fixture.h"
#include "presentation/sound/audio_singleton.h"
#include "presentation/sound/event_sounds.h"
#include "presentation/sound/ship_sounds.h"
#include "presentation/sound/ui_sound_blackboard.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public AudioFixture {
protected:
    // Builds the named ship's sounds under the owner and runs a frame before looking for T. The
    // result is dereferenced unchecked, so the ship must carry a T.
    template <class T>
    T& AddShip(const std::string& name) {
        Build([&] { Scenes::AddShipSounds(owner, name); });
        Frames();
        return *owner.FindInChildren<T>();
    }
};

TEST_F(Sound, EveryInterfaceSoundPlaysAndAMissingOneIsLogged) {
    for (int type = 0; type < soundEventTypeCount; ++type) {
        UI_SoundManager::PlaySound(static_cast<SoundEventType>(type));
        // A type's clip has to start with the type's own name. StopSound then clears the way, so
        // that the next type is again the only one playing.
        EXPECT_THAT(Playing(),
                    ElementsAre(testing::StartsWith(std::string(ToString(static_cast<SoundEventType>(type))))));
        UI_SoundManager::StopSound();
    }

    // This blackboard knows glitch and plays the crash clip for it, but has nothing for countdown.
    auto sparse = AssetNode::Parse(R"({"sounds": ["glitch", {"type": "glitch", "clips": ["crash"]}]})", "sparse")
                      .As<UI_SoundBlackboard>();
    UI_SoundManager::Instance().blackboard = sparse;
    auto& animated = owner.Add<AnimationSoundEvent>();
    animated.eventType = {SoundEventType::glitch, SoundEventType::countdown};
    // Only 0 and 1 are valid for two event types. So -1 and 2 log a missing index, the two zeros
    // play glitch twice, and 1 finds no countdown data and logs that once.
    for (const int index : {-1, 0, 0, 1, 2})
        animated.PlaySound(index);
    EXPECT_THAT(Playing(), ElementsAre("crash", "crash"));
    EXPECT_EQ(log.Take("SoundFX Error : Missing countdown data."), 1);
    EXPECT_EQ(log.Take("has no sound at index"), 2);
}

TEST_F(Sound, AlternativesNeverRepeat) {
    UI_SoundData data;
    data.clips = {AudioClip::Sound("pickup"), AudioClip::Sound("pickup_2"), AudioClip::Sound("pickup_3")};
    std::set<AudioClip*> heard;
    // Starting from the first clip means that the first draw, too, must differ from it.
    Ref<AudioClip> last = data.clips[0];
    for (int draw = 0; draw < 50; ++draw) {
        const Ref<AudioClip> next = data.Clip();
        EXPECT_NE(next, std::exchange(last, next));
        heard.insert(next.Get());
    }
    // Swapping between two clips would pass the check in the loop, so the third has to turn up as
    // well.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Sound, ObjectEventsSoundForTheirOwnObjectOrOnceAFrame) {
    const auto add = [&](SoundEvent::SoundEventType kind, const char* clip) {
        auto& sound = owner.Add<SoundEvent>();
        sound.audioSource = owner.Add<AudioSource>();
        sound.eventType = Event::OnBounce;
        sound.soundType = kind;
        sound.audioClips = {AudioClip::Sound(clip)};
    };
    Build([&] {
        add(SoundEvent::SoundEventType::CheckOwnObject, "bounce");
        add(SoundEvent::SoundEventType::AnyObject, "crash");
        Scenes::AddPickupSound(owner);
    });
    Frames();
    Object& other = NewObject();
    // No frame passes between the two rounds. The AnyObject sound therefore answers both bounces
    // with a single crash, while the CheckOwnObject sound lets the other object's bounce pass and
    // answers the owner's.
    for (Object* subject : {&other, &owner}) {
        InvokeUnmanaged(Event::OnBounce, *subject);
        InvokeUnmanaged(Event::OnSoftCollected, BonusType::MultiplicatedSoft, *subject);
    }
    EXPECT_THAT(Playing(), ElementsAre("crash", "bounce", "pickup_multiplied"));
}

TEST_F(Sound, ABonusHumsUntilItsEndWhichIsHeardWhole) {
    auto& sound = owner.Add<BonusSound>();
    sound.audioSource = owner.Add<AudioSource>();
    sound.type = BonusType::Shield;
    sound.loopSoundWhenCollected = true;
    sound.loopClip = AudioClip::Sound("shield_loop");
    sound.expiredClip = AudioClip::Sound("shield_end");
    Frames();
    InvokeUnmanaged(Event::OnBonusActivated, BonusType::Shield);
    // Another bonus running out must leave the shield's loop playing.
    InvokeUnmanaged(Event::OnBonusExpired, BonusType::Magnet);
    EXPECT_THAT(Playing(), ElementsAre("shield_loop"));
    InvokeUnmanaged(Event::OnBonusExpired, BonusType::Shield);
    EXPECT_THAT(Playing(), ElementsAre("shield_end"));
}

TEST_F(Sound, VolumesReachTheMixerAndTheProfileAndComeBackWithEachLoad) {
    auto& mixer = AudioMixer::Instance();
    AudioSingleton::SetMusicVolume(0.4f);
    AudioSingleton::SetSFXVolume(0);
    AudioSingleton::SetMasterVolume(0.5f);
    AllStats::Save(false);
    // The mixer is put back to 0 dB after the save, so whatever differs from 0 below can only have
    // come from the load.
    for (const char* parameter : {"MasterVolume", "MusicVolume", "SFXVolume"})
        mixer.SetDecibels(parameter, 0);

    AllStats::Load();
    // A volume becomes 20 * log10(volume) decibels: 0.4 gives about -7.96 and 0 gives minus
    // infinity. The master volume of 0.5 is not brought back by the load and stays at the 0 dB set
    // above.
    EXPECT_NEAR(mixer.Decibels("MusicVolume"), -7.96, 0.01);
    EXPECT_EQ(mixer.Decibels("SFXVolume"), -INFINITY);
    EXPECT_EQ(mixer.Decibels("MasterVolume"), 0);
}

TEST_F(Sound, AcceleratingRaisesAnEndlessGlideThatDucksTheCruise) {
    AllStats::Temporary().PlayerRelativeVelocity = 1;
    auto& speed = Game::ControlValues::acceleration().accelerationModel;
    auto& sounds = AddShip<ShipSounds>("Corvel");
    Seconds(4);
    const auto& [first, second] = sounds.acceleration.sources;
    const float steadyCruise = sounds.maxCruiseSource->volume;
    EXPECT_EQ(first->volume + second->volume, 0);
    // Both glide sources run even while silent, half a clip apart, so when one reaches its end the
    // other is in the middle of the clip.
    EXPECT_NEAR(std::abs(first->PlaybackTime() - second->PlaybackTime()), first->clip->Length() / 2, 0.02);

    for (int frame = 0; frame < 240; ++frame) {
        speed.SetValue(speed.Value() + 0.1f);
        Frames();
        // The first 31 frames are left for the glide to fade in. After that the two volumes must
        // add up to about 0.73 in every frame, so that passing from one source to the other makes
        // no audible dip.
        if (frame > 30) {
            ASSERT_NEAR(first->volume + second->volume, 0.73, 0.03);
        }
    }
    // The cruise gives way by 0.81 * 0.3, about 0.24, while the glide sounds.
    EXPECT_NEAR(steadyCruise - sounds.maxCruiseSource->volume, 0.81 * 0.3, 0.01);
    EXPECT_EQ(sounds.brake.sources[0]->volume, 0);

    Game::ControlModel::OnBrakeInput(true);
    EXPECT_THAT(Playing(), Contains("brake_engage"));
}

TEST_F(Sound, TheSimpleDriveFollowsTheSpeedAndFadesOutsideTheRun) {
    auto& run = AllStats::Temporary();
    run.GameActive = true;
    run.PlayerRelativeVelocity = 1;
    const auto& cruise = AddShip<ShipSounds2>("Skerry").cruiseSource;
    // An active run with a speed is not enough: the engine stays silent until OnGameStarted.
    EXPECT_THAT(Playing(), IsEmpty());
    Raise(Event::OnGameStarted);
    EXPECT_THAT(Playing(), ElementsAre("engine_cruise", "engine_start"));

    const float straightPitch = cruise->pitch;
    Game::ControlModel::OnValue()(-0.5f);
    run.GameActive = false;
    // The fade after the run must still be going at 0.2 seconds and be over at 0.3. The steering
    // value set before it lowers the pitch meanwhile.
    Seconds(0.2);
    EXPECT_LT(cruise->pitch, straightPitch);
    EXPECT_GT(cruise->volume, 0);
    Seconds(0.1);
    EXPECT_EQ(cruise->volume, 0);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

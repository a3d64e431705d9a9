/*
 * Assembles the audio side of a scene: it creates objects, adds components and connects them to
 * their sources and to settings read from JSON assets. The service objects come first, because
 * pickup sounds borrow the interface manager's source and are left out when no manager exists.
 * Ships and animations get their sounds through separate calls, and a ship's name decides which
 * drive it receives. The components themselves do the playing later.
 */
#include "scenes/audio.h"

#include "engine/animation/clip_driver.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "framework/settings.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/effects/shockwave_effect.h"
#include "presentation/effects/vibration_effect.h"
#include "presentation/music/music_launcher.h"
#include "presentation/music/music_player.h"
#include "presentation/sound/audio_singleton.h"
#include "presentation/sound/event_sounds.h"
#include "presentation/sound/ship_sounds.h"
#include "presentation/sound/ui_sound_blackboard.h"
#include "presentation/sound/ui_sound_manager.h"
#include "scenes/audio_panels.h"

namespace Morvale::Halcyn::Scenes {
namespace {

using namespace Presentation;

constexpr std::string_view musicAsset = "audio/music.json";

void BuildMusicPlayer(Object& object) {
    const AssetNode tuning = Assets::Json(musicAsset);
    auto& player = object.Add<MusicPlayer>();
    player.slowMoCurve = tuning.Get<Curve>("slowMoCurve");
    player.source = object.Add<AudioSource>();
    player.source->group = MixerGroup::Music;
}

void BuildSoundManager(Object& object) {
    auto& manager = object.Add<UI_SoundManager>();
    manager.blackboard = Assets::Load<UI_SoundBlackboard>("audio/interface_sounds.json");
    manager.audioSource = object.Add<AudioSource>();
}

void BuildShockwave(Object& wave) {
    wave.name = "Shockwave";
    wave.layer = Layers::shockwave;
    auto& effect = wave.Add<ShockwaveEffect>();
    effect.col = wave.Add<SphereCollider>();
    effect.col->isTrigger = true;
    effect.ps = [](Object& front) { front.Add<ParticleSystem>("shockwave"); };
}

void BuildEffects(Object& object) {
    auto& spawner = object.Add<ShockwaveSpawner>();
    // Passes the function itself without calling it, so no wave is built at this point.
    spawner.shockwavePrefab = BuildShockwave;
    object.Add<HalcynEffects>().shockwaveSpawner = spawner;

    const AssetNode patterns = Assets::Json("vibration.json");
    auto& vibration = object.Add<VibrationEffect>();
    vibration.patternFirstTier = patterns.Get<std::vector<int>>("patternFirstTier");
    vibration.patternSecondTier = patterns.Get<std::vector<int>>("patternSecondTier");
    vibration.patternThirdTier = patterns.Get<std::vector<int>>("patternThirdTier");
}

// The default volume of 0 keeps a layer silent until the drive's component gives it one.
AudioSource& AddDriveLayer(Object& object, float pitch = 1, float volume = 0) {
    auto& source = object.Add<AudioSource>();
    source.loop = true;
    source.muteWhileTimeStands = true;
    source.pitch = pitch;
    source.volume = volume;
    return source;
}

void BuildLayeredDrive(Object& object, const AssetNode& tuning) {
    auto& sounds = object.Add<ShipSounds>(tuning);
    sounds.maxCruiseSource = AddDriveLayer(object);
    sounds.minCruiseSource = AddDriveLayer(object);
    sounds.inclinationSource = AddDriveLayer(object, tuning["inclinationPitch"].Positive());
    // Gets its volume here because the mix in ShipSounds never writes to this source.
    sounds.inclinationJerkSource =
        AddDriveLayer(object, tuning["inclinationJerkPitch"].Positive(), tuning.Get<float>("inclinationJerkVolume"));
    // A glide needs both sources looping, as it overlaps them and only starts one that is not
    // playing.
    sounds.acceleration.sources = {AddDriveLayer(object), AddDriveLayer(object)};
    sounds.brake.sources = {AddDriveLayer(object), AddDriveLayer(object)};
    sounds.eventSource = object.Add<AudioSource>();
    // Without the developer tools the reference stays empty, and the F1 check in ShipSounds then
    // does nothing.
    if (Settings::Current().developerTools)
        sounds.shipSoundUI = BuildShipSoundsPanel(object.GetScene(), sounds);
}

void BuildSimpleDrive(Object& object, const AssetNode& tuning) {
    auto& sounds = object.Add<ShipSounds2>(tuning);
    sounds.cruiseSource = AddDriveLayer(object);
    // Added without the layer helper, so it has none of the layer settings; ShipSounds2 sets its
    // volume.
    sounds.eventSource = object.Add<AudioSource>();
}

} // namespace

void BuildAudioServices(Scene& scene) {
    BuildMusicPlayer(scene.AddObject("MusicPlayer"));
    BuildSoundManager(scene.AddObject("UI_SoundManager"));
    scene.AddObject("AudioSingleton").Add<AudioSingleton>();
    BuildEffects(scene.AddObject("HalcynEffects"));
    if (Settings::Current().developerTools)
        BuildMusicPanel(scene);
}

void AddMenuMusic(Scene& scene) {
    scene.AddObject("Music").Add<MusicLauncher>().musicsToPlay = ReadPlaylist(Assets::Json(musicAsset)["menu"]);
}

void AddRunMusic(Scene& scene) {
    scene.AddObject("Music").Add<GameMusicLauncher>().playOnAwake =
        MusicClip::Load(Assets::Json(musicAsset).Get<std::string>("preRun"));
}

void AddShipSounds(Object& ship, const std::string& shipName) {
    const AssetNode tuning = Assets::Json("audio/ship_sounds.json");
    const auto simpleShips = tuning.Get<std::vector<std::string>>("simpleShips");
    Object& object = ship.AddChild("ShipSounds");
    // Only listed names get the simple drive; every other name, even an unknown one, gets the
    // layered drive.
    if (std::ranges::count(simpleShips, shipName) > 0)
        BuildSimpleDrive(object, tuning["simple"]);
    else
        BuildLayeredDrive(object, tuning["layered"]);
}

void AddPickupSound(Object& pickup) {
    // A collected pickup is switched off at once, so it borrows a source that lasts.
    if (!UI_SoundManager::HasInstance())
        return;
    constexpr std::array notes{"pickup", "pickup_2", "pickup_3"};
    // Spreads three notes over the pickups by instance number, and each object keeps its own:
    // number 7 leaves 1 and gets "pickup_2". The unsigned cast keeps the index within the array
    // even for a negative number.
    const std::pair<BonusType, const char*> sounds[] = {
        {BonusType::Soft, notes[static_cast<std::size_t>(pickup.InstanceId()) % notes.size()]},
        {BonusType::MultiplicatedSoft, "pickup_multiplied"}};
    // SoftSound compares against a single type, so each type needs a component of its own, and a
    // collection sounds through the matching one.
    for (const auto& [type, name] : sounds) {
        auto& sound = pickup.Add<SoftSound>();
        sound.type = type;
        sound.audioSource = UI_SoundManager::Instance().audioSource;
        sound.collectedClip = AudioClip::Sound(name);
    }
}

void PlaySoundsOn(ClipDriver& animation, std::initializer_list<std::pair<const char*, SoundEventType>> sounds) {
    auto& player = animation.GetObject().Add<AnimationSoundEvent>();
    for (const auto& [event, sound] : sounds) {
        // Read before the push, the size is the position that the new entry will take: 0 for the
        // first pair, 1 for the second.
        const auto index = static_cast<int>(player.eventType.size());
        player.eventType.push_back(sound);
        // The index is captured by value because it ends with each pass. The captured reference
        // leads to the component itself, not to a local, so it holds after the return for as long
        // as the component exists.
        animation.OnEvent(event).Connect(player, [&player, index] { player.PlaySound(index); });
    }
}

} // namespace Morvale::Halcyn::Scenes

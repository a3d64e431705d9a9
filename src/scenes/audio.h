#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Engine {
class ClipDriver;
}

namespace Morvale::Halcyn::Presentation {
enum class SoundEventType;
}

namespace Morvale::Halcyn::Scenes {

/// The music player, the interface sounds, the volumes, slow motion, the shockwave and vibration.
void BuildAudioServices(Scene& scene);

/// The menus' track, over and over.
void AddMenuMusic(Scene& scene);
/// The pre-run loop, then the current difficulty's playlist.
void AddRunMusic(Scene& scene);

/// The drive that the ship of that name carries. With the developer tools, F1 shows its layers.
void AddShipSounds(Object& ship, const std::string& shipName);
/// For a pickup's template: the sound of `OnSoftCollected` for that object.
void AddPickupSound(Object& pickup);
/// Interface sounds for the events of those names in an animation.
void PlaySoundsOn(ClipDriver& animation,
                  std::initializer_list<std::pair<const char*, Presentation::SoundEventType>> sounds);

} // namespace Morvale::Halcyn::Scenes

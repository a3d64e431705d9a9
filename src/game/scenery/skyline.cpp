/*
 * Swaps the skyline while it is out of sight. ChangeTo only records the wish; OnFrame sinks the
 * old skyline, exchanges it at the bottom and raises the new one.
 */
#include "game/scenery/skyline.h"

#include "framework/events/halcyn_object_extensions.h"
#include "game/world/environment.h"

namespace Morvale::Halcyn::Game {

void Skyline::OnFirstFrame() {
    shown = wanted = Environment::Current();
    Subscribe(*this, Event::OnDifficultyChanged, [this] { ChangeTo(Environment::Current()); });
    Subscribe(*this, Event::OnPlayerStage, [this](bool begins) {
        if (!begins)
            ChangeTo(Environment::Next());
    });
}

void Skyline::ChangeTo(const Environment& environment) {
    wanted = environment;
}

void Skyline::OnFrame() {
    // MoveTowards stops exactly on its target, so the test for 0 does succeed. With a `changeTime`
    // of 2 a full change takes 4 seconds.
    risen = MoveTowards(risen, shown == wanted ? 1.0f : 0.0f, Time::Delta() / changeTime);
    if (risen == 0)
        shown = wanted;

    const float height = glm::smoothstep(0.0f, 1.0f, risen);
    const auto dress = [&](MeshRenderer& renderer, float up, float strength) {
        renderer.mesh = shown->skyline;
        renderer.tint = shown->skylineColor.WithAlpha(strength * height);
        renderer.GetObject().SetLocalScale({1, up * height, 1});
    };
    // A negative y scale turns the reflection upside down.
    dress(*silhouettes, 1, 1);
    dress(*reflection, -1, reflectionStrength);
}

} // namespace Morvale::Halcyn::Game

#pragma once

#include "framework/prelude.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// Decides what touching an enemy means: nothing, a shield hit or a crash.
class Collision : public Component {
public:
    Ref<Collider> playerCollider;
    Ref<Collider> softPlayerCollider;
    float shockwaveSpeed = 0; ///< of a shield hit's wave
    float shockwaveMaxSize = 0;
    float reviveGraceTime = 0; ///< scaled seconds in which a revive's wave clears what touches the ship

    static bool IsGod();
    void SetGodMode(bool godModeOn);
    /// Switches both colliders.
    void SetPlayerCollider(bool value);

    void OnFirstFrame() override;

private:
    void OnTriggerEnter(Collider& other);

    float harmlessUntil = 0;
    std::int64_t crashFrame = 0;
};

} // namespace Morvale::Halcyn::Game

#pragma once

// Small components that go along with the ship.

#include "game/controls/inclination_listener.h"

namespace Morvale::Halcyn::Game {

class Player;

class HandleBars : public InclinationListener {
public:
    Ref<Object> steeringGear;
    float steeringGearRotation = 0; ///< degrees about the vertical for a unit of steering

    void OnInclination(float inclination) override;
};

/// Blocks the steering, and shows the wreck's particles, from a crash to a revive.
class PlayerCrash : public Component {
public:
    Ref<Object> particleSystemObject; ///< optional
    Ref<Player> player;

    void Crash() { SetCrashed(true); }
    void EndCrash() { SetCrashed(false); }

    void OnFirstFrame() override;

private:
    void SetCrashed(bool crashed);
};

/// Takes the ship's place along the chosen axes after each frame, at z = 0.
class FollowPlayer : public Component {
public:
    bool X = true;
    bool Y = false;

    void OnLateFrame() override;
};

class FollowThePlayer : public Component {
public:
    Ref<Object> player;

    void OnFrame() override { GetObject().SetPosition(player->Position()); }
};

/// Keeps its object at one local height, with its pitch alone, whatever its parent does.
class DoNotRotate : public Component {
public:
    float offsetY = 0;

    void OnLateFrame() override;
};

} // namespace Morvale::Halcyn::Game

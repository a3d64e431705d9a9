#pragma once

#include "framework/prelude.h"

namespace Engine {
class Collider;
class ClipPlayer;
} // namespace Engine

namespace Morvale::Halcyn::Game {

class Player;

/// Marks the ship's hull, which the side walls push back.
class PlayerCollider : public Component {
public:
    Ref<Player> player; ///< found among the parents on the first frame

    void OnFirstFrame() override;
};

/// Marks the collider that collects soft currency.
class SoftCollider : public Component {};

/// A side wall of the road; it listens to the collider of its own object.
class SideCollider : public Component {
public:
    bool left = false;

    void OnWake() override;

private:
    void OnTriggerEnter(Collider& other);

    Ref<PlayerCollider> playerCollider;
};

/// The zone at one side of the ship in which a passing enemy counts as a near miss.
class NearPlayerCollider : public Component {
public:
    bool left = false;
    Ref<ClipPlayer> anim; ///< optional
    std::string leftAnimName;
    std::string rightAnimName;

    void OnWake() override;

private:
    void OnTriggerEnter(Collider& other);
};

} // namespace Morvale::Halcyn::Game

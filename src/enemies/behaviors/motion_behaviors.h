#pragma once

#include "enemies/behaviors/enemy_behavior.h"

namespace Morvale::Halcyn::Enemies {

/// Carries the enemy against `direction` at its own speed plus the ground's. Without it an enemy never scrolls.
class MoveBehavior final : public PrimitiveBehaviour {
public:
    explicit MoveBehavior(Vec3 direction) : direction(direction) {}

    std::shared_ptr<EnemyBehavior> GetCopy() const override { return CopyOf<MoveBehavior>(direction); }

private:
    void OnUpdate() override;

    Vec3 direction;
};

/// Adds to the enemy's local Euler angles.
class RotateBehavior final : public PrimitiveBehaviour {
public:
    RotateBehavior(Vec3 rotationAxis, float rotationSpeed) : rotationAxis(rotationAxis), rotationSpeed(rotationSpeed) {}

    std::shared_ptr<EnemyBehavior> GetCopy() const override {
        return CopyOf<RotateBehavior>(rotationAxis, rotationSpeed);
    }

private:
    void OnUpdate() override;

    Vec3 rotationAxis;
    float rotationSpeed; ///< degrees a second
    Vec3 angles{0};
    Quat written{1, 0, 0, 0}; ///< the rotation that `angles` gave
};

/// Rises from the height at which it first ran, and falls back to it, for ever.
class ElevatorBehavior final : public PrimitiveBehaviour {
public:
    ElevatorBehavior(float speedElevation, float lenghtElevation)
        : speedElevation(speedElevation), lenghtElevation(lenghtElevation) {}

    std::shared_ptr<EnemyBehavior> GetCopy() const override {
        return CopyOf<ElevatorBehavior>(speedElevation, lenghtElevation);
    }

private:
    void OnInitialize() override;
    void OnUpdate() override;

    float speedElevation; ///< units a second
    float lenghtElevation;
    bool elevation = true; ///< rising
    float startYPosition = 0;
    float endYposition = 0;
};

} // namespace Morvale::Halcyn::Enemies

#pragma once

#include "enemies/behaviors/enemy_behavior.h"

namespace Engine {
struct AnimationClip;
class ClipPlayer;
} // namespace Engine

namespace Morvale::Halcyn::Enemies {

/// Plays a clip once on the `ClipPlayer` of the enemy's object.
class AnimationBehavior final : public PrimitiveBehaviour {
public:
    /// The clip must outlive the behaviour and its copies.
    explicit AnimationBehavior(const AnimationClip& animation) : animation(animation) {}

    std::shared_ptr<EnemyBehavior> GetCopy() const override { return CopyOf<AnimationBehavior>(animation); }

private:
    void OnInitialize() override;
    void OnUpdate() override;

    const AnimationClip& animation;
    Ref<ClipPlayer> animationController;
};

} // namespace Morvale::Halcyn::Enemies

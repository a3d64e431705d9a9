#pragma once

#include "ui/widgets/animation_widgets.h"

namespace Morvale::Halcyn::Game {

/// One score popup; it destroys itself when its clip has played.
class HUD_AnimatedScore final : public Component {
public:
    Ref<RichText> text;
    Ref<ClipPlayer> anim;
    std::string animName;

    void SetText(std::string_view value);
    void SetPosition(Vec3 position) { GetObject().SetLocalPosition(position); }
    void SetColor(Color color);

    void OnFirstFrame() override;
};

/// The running score and its popups. A met objective takes the score's place for a moment.
class HUD_Score final : public Component {
public:
    float completedDuration = 0; ///< seconds of game time
    std::string animationName;   ///< the leaving clip of both players
    Ref<RichText> scoreText;
    Ref<UI::AnimationPlayer> scoreAnimation;
    Ref<UI::AnimationPlayer> objectifAnimation;
    Ref<ClipPlayer> centerAnimation; ///< of the panel that holds both
    Template animatedScorePrefab;
    Vec3 animatedScorePos{0};
    Color softColor;
    Color enemyGrazedColor;

    /// Shows nothing in the tutorial.
    void DisplayAnimatedScore(int value, Color color);
    void PlayAnimation(UI::AnimationPlayer& appearing, UI::AnimationPlayer& disappearing);
    void DeployScorePanel();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnObjectiveCompleted();

    bool inAnimation = false;
};

} // namespace Morvale::Halcyn::Game

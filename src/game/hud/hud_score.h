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
    /// Where its number is drawn now, its clip's drift included.
    float Height();
    /// Moves it that far down.
    void Lower(float distance);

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
    float animatedScoreSpacing = 0; ///< the least distance between two popups one above the other

    /// Shows nothing in the tutorial.
    void DisplayAnimatedScore(int value, Color color);
    void PlayAnimation(UI::AnimationPlayer& appearing, UI::AnimationPlayer& disappearing);
    void DeployScorePanel();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnObjectiveCompleted();

    /// Moves the popups still shown down, so that none covers the newer one above it.
    void MakeRoomFor(HUD_AnimatedScore& newest);

    bool inAnimation = false;
    std::vector<Ref<HUD_AnimatedScore>> shownScores; ///< the newest last
};

} // namespace Morvale::Halcyn::Game

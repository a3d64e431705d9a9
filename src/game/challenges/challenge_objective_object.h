#pragma once

#include "engine/canvas/text_format.h"
#include "engine/math/random.h"
#include "game/challenges/challenge_objectives.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Data {
struct CompletedChallengeObjective;
}

namespace Morvale::Halcyn::UI {
class HalcynButton;
}

namespace Morvale::Halcyn::Game {

struct ChallengeInitializer {
    float fontSize = 20; ///< the largest
    bool completeAutomatically = false;
    bool centered = false;
    bool showProgressBar = true;
};

/// One objective on screen: its text, which is struck out once it is met, its progress and its price.
class ChallengeObjectiveObject final : public Component {
public:
    struct BarRectProperties {
        Vec2 anchorMax{1};
        Vec3 anchoredPosition{0};
        Vec2 sizeDelta{0};

        void Apply(LayoutRect& rect) const;
    };

    Ref<RichText> text;
    Ref<UI::HalcynButton> buyButton;
    Ref<Image> decorBar, barFill;
    Color normalBarColor, completedBarColor;
    FontMaterial completedMaterial;      ///< lifts the dark grey of a struck text off its panel
    float completionAnimationSpeed = 90; ///< characters a second
    Ref<CanvasGroup> barCanvasGroup;
    Ref<LayoutRect> barRectTransform;
    BarRectProperties disabledButtonBarSize, enabledButtonBarSize;
    Ref<LayoutRect> progressHandle;
    float progressRange = 0.015f; ///< the share of the bar, at each end, that the fill stays clear of
    float progressBarCompletionAnimationTime = 0.3f;

    /// The objective must outlive the line, as those of a list do.
    void Init(ChallengeObjective& live, const ChallengeInitializer& initializer);
    /// It follows no statistic, and waits for `SetCompleted`.
    void Init(const CompletedChallengeObjective& recapped, const ChallengeInitializer& initializer);

    void SetCompleted(bool completed, bool playAnimation);
    void SetFontSize(float size);
    int ObjectiveGoal() const { return objective ? objective->Goal : 0; }
    std::string LocalizedDescription() const;
    void OnClickBuy();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void InitWith(ChallengeObjective& shown, ChallengeInitializer initializer);
    void UpdateProgress(float progress);
    void ShowAsCompleted(bool complete);
    void CompleteInstant();
    void CompleteAnimated();
    void HandleButton();
    Routine StrikeCR();
    Routine FillBarCR(float duration);

    ChallengeObjective* objective = nullptr;
    ChallengeObjective detached; ///< what `objective` points to in a recap
    ChallengeInitializer usedInitializer;
    bool automaticallyCompleted = false;
    bool ignoreCompletion = false;
    bool alsoAnimateProgressBar = false;
    RoutineHandle strikeRoutine, barRoutine;
    int priceToBuy = 0;
};

/// Makes its children sparkle, by turning them at random every few frames.
class ChallengeObjectiveProgressHandle final : public Component {
public:
    int target = 4; ///< frames

    void OnFrame() override;

private:
    int counter = 0;
    RandomGenerator angles = Random::Generator().Fork();
};

} // namespace Morvale::Halcyn::Game

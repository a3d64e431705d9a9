#pragma once

#include "game/tutorial/tutorial.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Game {

class HUDChallenges;
class UIChallengeObjectiveList;

/// Turns the HUD's objectives into the tutorial's instructions, and shows each stage's demonstration.
class HUD_Tutorial final : public TutorialBehaviour {
public:
    Ref<Animator> tutoAnimator; ///< of the demonstrations
    Ref<CanvasGroup> tutoAnimParentCanvasGroup;
    Ref<Animator> challengeAnimator;
    Ref<Animator> HUDTutorialAnimator; ///< points out parts of the HUD
    std::string refreshChallengeTrigger, showSoftTrigger;
    Ref<UIChallengeObjectiveList> objectivesList;
    Ref<HUDChallenges> hudChallenges;

    Ref<LayoutRect> objectivesBackground;
    Vec2 objectivesBackgroundSizeDelta{0}, objectivesBackgroundAnchoredPosition{0};
    Ref<LayoutRect> missionFeedbackRectTransform;
    Vec3 tutorialAnchoredPosition{0};

    void ShowTutoAnim();
    /// An empty trigger hides the demonstrations.
    void ShowAnimation(const std::string& trigger);
    void SetTutoAnimVisible(bool visible);

    void OnFirstFrame() override;

private:
    void OnAwake() override;
    /// A stage begins, or begins again.
    void OnStage();
    void OnTutorialEnd();

    bool praised = false; ///< the stage shown is met, and its praise stands where the demonstration would
};

} // namespace Morvale::Halcyn::Game

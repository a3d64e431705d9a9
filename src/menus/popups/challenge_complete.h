#pragma once

#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Shows the rewards of a challenge completed outside a run. Being asked whether to open is what pays them.
class ChallengeComplete final : public UI::Popup {
public:
    Ref<RichText> softReward, hardReward, energyReward, playerLevel, playerName;
    Ref<Object> hardRewardObject, energyRewardObject, softMultObject;
    Ref<Animator> levelIncreaseAnimator;
    std::string animatorTrigger = "LevelUp";

    /// For the level's animation to call.
    void ShowIncreasedLevel();

private:
    bool ShouldOpen() override;
    void Enter() override;
    void Exit() override;

    bool hasRegisteredEvent = false;
};

} // namespace Morvale::Halcyn::Menus

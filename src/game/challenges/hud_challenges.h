#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::Game {

class Tutorial;

/// Shows the HUD's objectives between the stages, through a flag of the animator on its object.
class HUDChallenges final : public Component {
public:
    Ref<Tutorial> tutorial;
    std::string appearBoolParam, appearBoolTutoParam;

    /// The player's option to see them during the stages too.
    static bool keepObjectivesOn();
    const std::string& AppearParam() const;
    /// Seconds of the run; 0 outside the tutorial.
    float predelay() const;

    /// Without `recordChange` it is the option that asks, and not the course of the run.
    void SetObjectivesVisible(bool visible, bool usePredelay, bool recordChange);

    void OnWake() override;
    void OnFirstFrame() override;

private:
    void OnLockObjectives(bool locked);

    Ref<Animator> animator;
    bool shouldBeVisible = false;
};

} // namespace Morvale::Halcyn::Game

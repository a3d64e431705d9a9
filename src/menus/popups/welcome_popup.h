#pragma once

#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Counts up the currencies that a new profile already holds. It gives nothing.
class WelcomePopup final : public UI::AnimatedPopup {
public:
    Ref<RichText> softValueText, hardValueText;
    float incrementAnimationTime = 0.7f; ///< seconds

    void IncrementSoftValue();
    void IncrementHardValue();
    void EnsureSoftIsDisplayedProperly();
    void EnsureHardIsDisplayedProperly();

private:
    bool ShouldOpen() override;
    void Enter() override;
    void OnActivated() override;

    Routine IncrementCR(Ref<RichText> text, int target);

    RoutineHandle incrementCoroutine;
};

/// What the events of the popup's animation are bound to.
class WelcomePopupAnimationEventsTransmitter final : public Component {
public:
    Ref<WelcomePopup> welcomePopup;

    void OnIncrementSoftValue() { welcomePopup->IncrementSoftValue(); }
    void OnIncrementHardValue() { welcomePopup->IncrementHardValue(); }
    void EnsureProperSoftDisplay() { welcomePopup->EnsureSoftIsDisplayedProperly(); }
    void EnsureProperHardDisplay() { welcomePopup->EnsureHardIsDisplayedProperly(); }
    void SetDone() { welcomePopup->SetDone(); }
};

} // namespace Morvale::Halcyn::Menus

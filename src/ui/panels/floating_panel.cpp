#include "ui/panels/floating_panel.h"

#include "engine/animation/animator.h"
#include "framework/events/halcyn_object_extensions.h"
#include "ui/panels/floating_panel_parent.h"
#include "ui/widgets/shortcut.h"

namespace Morvale::Halcyn::UI {

void FloatingPanel::RegisterParent(FloatingPanelParent& container) {
    parent = container;
}

void FloatingPanel::SetEffectActive() {
    parent->SetEffectActive(true);
}

void FloatingPanel::SetEffectInactive() {
    parent->SetEffectActive(false);
}

void FloatingPanel::OnBackKey() {
    const Object* holder = GetObject().Parent();
    Log::Message("Pressing back button / escape. GO : {}. Parent : {}", GetObject().name, holder ? holder->name : "");
    TryClose();
}

void FloatingPanel::OnStateEnter() {
    if (backKey)
        backKey->SetEnabled(true);
    parent->Open(*this);
    InvokeUnmanaged(Event::OnShowMoreCurrenciesButton, false);
}

void FloatingPanel::OnStateExit() {
    if (backKey) // it may still be seen as it closes
        backKey->SetEnabled(false);
    parent->Close(*this);
    InvokeUnmanaged(Event::OnShowMoreCurrenciesButton, true);
}

void Popup::OnStateEnter() {
    if (!ShouldOpen()) {
        Close();
        return;
    }
    FloatingPanel::OnStateEnter();
    Enter();
}

void Popup::OnStateExit() {
    FloatingPanel::OnStateExit();
    Exit();
}

void AnimatedPopup::TryClose() {
    if (done) {
        Close();
    } else if (canSkip) {
        canSkip = false;
        panelAnimator->SetTrigger(skipTrigger);
        StartSkipCoolDown();
    }
}

void AnimatedPopup::OnActivated() {
    canSkip = false;
    done = false;
}

void AnimatedPopup::StartSkipCoolDown() {
    TimeEvent(
        *this, [this] { canSkip = true; }, skipCoolDownTime);
}

} // namespace Morvale::Halcyn::UI

#include "ui/panels/floating_panel_parent.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"
#include "menus/panels/save_conflict.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/dialogs/new_dialog_box.h"
#include "ui/dialogs/quick_loading_handler.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::UI {

using Presentation::SoundEventType;
using Presentation::UI_SoundManager;

void FloatingPanelParent::OnWake() {
    newDialogBox->RegisterToSingleton();
    if (quickLoadingWindow)
        quickLoadingWindow->RegisterToSingleton();
    for (const auto& panel : children)
        panel->RegisterParent(*this);
    Subscribe(*this, Event::OnSaveConflict, &Menus::SaveConflict::SetData);
}

void FloatingPanelParent::Open(FloatingPanel& panel) {
    // It may still be playing its closing animation, whose end would hide it.
    panel.Deactivate();
    panel.GetObject().SetActive(true);
    fpBackground->SetActive(true);
    current = panel;
}

void FloatingPanelParent::Close(FloatingPanel& panel) {
    auto* animator = panel.GetObject().Find<Animator>();
    if (animator && panel.GetObject().ActiveInHierarchy()) {
        animator->SetTrigger(closeTrigger);
        UI_SoundManager::PlaySound(SoundEventType::button_close);
    } else {
        panel.Deactivate();
    }
    fpBackground->SetActive(false);
}

void FloatingPanelParent::SetEffectActive(bool active) {
    UI_SoundManager::PlaySound(SoundEventType::glitch);
    if (!glitchEffect)
        return;
    glitchEffect->GetObject().SetActive(active);
    if (active && !glitchTriggers.empty())
        glitchEffect->SetTrigger(glitchTriggers[Random::Range(0, static_cast<int>(glitchTriggers.size()))]);
}

void FloatingPanelParent::OnClickBackground() {
    if (current && !current->discardBackgroundClicks)
        current->TryClose();
}

} // namespace Morvale::Halcyn::UI

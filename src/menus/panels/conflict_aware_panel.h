#pragma once

#include "framework/events/halcyn_object_extensions.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// A panel that gives way to the save-conflict panel, by its trigger "OnSaveConflict".
class ConflictAwarePanel : public UI::FloatingPanel {
public:
    ConflictAwarePanel() { DeclareTriggers({"OnSaveConflict"}); }

    void OnSaveConflict() { DoTrigger("OnSaveConflict"); }

    void OnWake() override { Subscribe(*this, Event::OnSaveConflict, &ConflictAwarePanel::OnSaveConflict); }
};

} // namespace Morvale::Halcyn::Menus

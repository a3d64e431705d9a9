#pragma once

#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Asks once, in a dialog, whether the player wants notifications, and ends the first-time sequence.
class NotificationPrompt final : public UI::Popup {
public:
    std::string keyText;

    void NotificationActive(bool value);
    /// Only an answer closes it: the dialog would stay behind.
    void TryClose() override {}

private:
    bool ShouldOpen() override;
    void Enter() override;
    void Exit() override {}
};

} // namespace Morvale::Halcyn::Menus

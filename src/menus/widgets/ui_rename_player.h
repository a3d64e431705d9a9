#pragma once

#include "ui/displays/level_display.h"

namespace Engine {
class TextField;
}

namespace Morvale::Halcyn::Menus {

class UI_RenamePlayer final : public UI::RenameInput {
public:
    Ref<TextField> inputField;

    /// After a new name has been stored.
    static Signal<>& OnChangeNickName();

    /// For each change of the text: keeps it a valid nickname.
    void OnEdit(const std::string& text);
    /// For the end of the edit.
    void Rename(const std::string& text);

    void OnActivate() override { ShowSavedName(); }
    void OnFirstFrame() override;

private:
    void ShowSavedName();
};

} // namespace Morvale::Halcyn::Menus

#pragma once

#include "menus/states/menu_context.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// Explains a screen at a newcomer's first visit to it.
class FTUEInfoPanel : public UI::Popup {
public:
    using MenuContext = Menus::MenuContext;

    static constexpr std::string_view unlockablePrefix = "FTUEPanel_Context_";

    struct MenuContextData {
        std::string titleKey;
        MenuContext menu;
        std::vector<Ref<Object>> objectsToActivate;
    };

    Ref<LocalizedText> titleText;
    std::vector<MenuContextData> menuData;

    /// Each screen sets it on entering.
    static MenuContext& CurrentContext() { return Global<MenuContext>(); }

private:
    bool ShouldOpen() override;
    void Enter() override;
    void Exit() override {}

    static std::string ContextKey();
};

/// The same explanations, whenever the player asks for them.
class HelpPanel final : public FTUEInfoPanel {
    bool ShouldOpen() override { return true; }
};

} // namespace Morvale::Halcyn::Menus

/*
 * Builds the developers' dialog, with tools to add currency, unlock difficulties, upgrade the
 * ship, force or delete the save and test an error. Each tool is a component placed on the object
 * that holds its buttons, and its member functions serve as click handlers. The dialog itself is
 * always created, but it gets its tools only when the settings allow them.
 */
#include "scenes/menu/menu_scene.h"

#include "framework/settings.h"
#include "game/ship/ship_blackboard.h"
#include "menus/debug/log_tools.h"
#include "menus/debug/profile_tools.h"
#include "menus/garage/ship_ownership.h"
#include "menus/garage/ui_stats_ship.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

// `Tool` is deduced from both the object and the handler, so they must agree exactly. A handler
// inherited from a base class would make the deduction fail.
template <class Tool>
void AddTool(Object& row, std::string name, std::string key, Tool& tool, void (Tool::*action)()) {
    SmallButton(row, std::move(name), std::move(key)).OnClick(tool, action).GetRect().Flex();
}

// Returns the amount field for the caller to store in the tool. Field and handler must belong to
// the same currency, as nothing here checks the pairing.
Engine::TextField& AddCurrencyLine(Object& body, const std::string& name, std::string key, std::string_view icon,
                                   DebugMenuUtils& tool, void (DebugMenuUtils::*add)()) {
    auto& row = SettingRow(body, std::move(key), icon);
    auto& field = Theme::TextField(row, name + "Amount", "DEBUG_AMOUNT");
    SmallButton(row, "Give" + name, "DEBUG_ADD").OnClick(tool, add);
    return field;
}

void AddCurrencyTools(Object& body) {
    using Tool = DebugMenuUtils;
    // One component serves all four lines and tells them apart by field and handler.
    auto& tool = body.Add<Tool>();
    tool.softField = AddCurrencyLine(body, "Soft", "SHOP_SECTION_SOFT", "soft", tool, &Tool::OnClickAddSoftButton);
    tool.hardField = AddCurrencyLine(body, "Hard", "SHOP_SECTION_HARD", "hard", tool, &Tool::OnClickAddHardButton);
    tool.energyField =
        AddCurrencyLine(body, "Energy", "SHOP_SECTION_ENERGY", "energy", tool, &Tool::OnClickAddEnergyButton);
    tool.adCurrencyField =
        AddCurrencyLine(body, "Adverts", "DEBUG_ADVERTS", "advert", tool, &Tool::OnClickAddAdCurrencyButton);
    tool.adCurrencyValue =
        Text(*tool.adCurrencyField->GetObject().Parent(), "Credits", {}, Type::caption.Wrapped(false));
    // A new child comes last, so the text is moved to the field's place and the field shifts on by
    // one. With the field at 1 and the button at 2, the text goes from 3 to 1.
    tool.adCurrencyValue->GetObject().SetSiblingIndex(tool.adCurrencyField->GetObject().SiblingIndex());
}

void AddUnlockTools(Object& body, MenuScene& menu) {
    SectionTitle(body, "DEBUG_UNLOCK");
    auto& row = Row(body, "Unlocks");
    auto& tool = row.Add<DebugUnlockDifficulty>();
    // Read now, so the difficulty selector must be built before this panel.
    tool.dmp = menu.difficultySelector;
    AddTool(row, "UnlockNormal", DifficultyKey(DifficultyLevel::Normal), tool, &DebugUnlockDifficulty::UnlockNormal);
    AddTool(row, "UnlockHard", DifficultyKey(DifficultyLevel::Hard), tool, &DebugUnlockDifficulty::UnlockHard);
    AddTool(row, "UnlockExtreme", DifficultyKey(DifficultyLevel::Extreme), tool, &DebugUnlockDifficulty::UnlockExtreme);
}

void AddShipTools(Object& body) {
    SectionTitle(body, "DEBUG_SHIP");
    auto& row = Row(body, "ShipStats");
    auto& tool = row.Add<UIStatsShip>();
    const auto addStat = [&](std::string name, ShipStatType stat) -> RichText& {
        auto& cell = Row(row, std::move(name), Space::s).Flex();
        // The handler outlives this function, so it copies `stat` and refers only to the component
        // on the row.
        IconButton(cell, "Plus", "plus").OnClick(tool, [&tool, stat] { tool.OnClickUpgrade(static_cast<int>(stat)); });
        auto& text = Text(cell, "Value", {}, Type::caption.Left());
        text.GetRect().Flex();
        return text;
    };
    tool.accelerationText = addStat("Acceleration", ShipStatType::Acceleration);
    tool.maneuverabilityText = addStat("Maneuverability", ShipStatType::Maneuverability);
    tool.brakeText = addStat("Brake", ShipStatType::Brake);
    // Asks for the flown ship on each refresh, so the figures follow a change of ship.
    KeepShowing(row, [&tool] { tool.SetShipData(Game::ShipBlackboard::Shipped().GetFlownShipData()); });
}

void AddSaveAndLogTools(Object& body) {
    SectionTitle(body, "DEBUG_SAVE_AND_LOG");
    auto& row = Row(body, "SaveAndLog");
    auto& save = row.Add<DebugMenuSave>();
    AddTool(row, "ForceSave", "DEBUG_SAVE", save, &DebugMenuSave::OnClickForceSave);
    AddTool(row, "DeleteSave", "DEBUG_DELETE", save, &DebugMenuSave::OnClickForceDelete);
    AddTool(row, "TestError", "DEBUG_ERROR", row.Add<TestErrorButton>(), &TestErrorButton::OnClick);
}

} // namespace

void BuildDebugPanel(MenuScene& menu) {
    // The state graph names the panel in any case.
    const auto panel = Modal<DebugPanel>(menu.scene, "DebugPanel", "DEBUG_TITLE", {.size = {800, 0}});
    // Stopping here leaves a dialog with its title and an empty body, which the state graph can
    // still open.
    if (!Settings::Current().developerTools)
        return;
    panel.body.GetObject().Get<VerticalLayout>().spacing = Space::s;
    AddCurrencyTools(panel.body);
    AddUnlockTools(panel.body, menu);
    AddShipTools(panel.body);
    AddSaveAndLogTools(panel.body);
    // The logger sits on the dialog's own root, so it belongs to the same object tree as the
    // button it listens to.
    auto& logger = panel.root.Add<HFPTest>();
    panel.frame.onClickClose.Connect(logger, [&logger] { logger.LogMe("The debug panel's close button was clicked"); });
}

} // namespace Morvale::Halcyn::Scenes

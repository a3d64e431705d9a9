/*
 * Builds a developer panel with three columns of tools, for the ship and camera, for enemies and
 * for bonuses. The tool components sit on the column objects or on a child of them, and the
 * widgets call them through change events and clicks. The pause state that belongs to the screen
 * is created in any case, but the panel is built only when the developer tools setting is on. The
 * enemy column looks up the spawn toggle in the scene, so the enemies must be built before this
 * screen.
 */
#include "scenes/game/game_scene.h"

#include "enemies/debug_spawner_enemy.h"
#include "enemies/enemy_spawn_toggle.h"
#include "enemies/enemy_spawner.h"
#include "framework/settings.h"
#include "game/controls/camera_settings.h"
#include "game/flow/game_state.h"
#include "game/ship/ship_debug.h"
#include "menus/debug/bonus_tools.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Game;

namespace {

// Upper end of the number lists below, for the lane and also for an enemy's width, height and
// length. It is separate from `EnemyPattern::laneCount`, so a change there does not reach these
// lists.
constexpr int laneCount = 4;

// `Tool` is deduced from both the object and the member pointer, so the handler has to belong to
// the tool's own class. The toggle is returned for callers that keep it or set its first value.
template <class Tool>
Toggle& AddSwitch(Object& column, std::string name, std::string key, Tool& tool, void (Tool::*set)(bool)) {
    auto& toggle = Checkbox(column, std::move(name), std::move(key));
    toggle.GetRect().Sized({0, Size::control - Space::s});
    toggle.onValueChanged.Connect(tool, set);
    return toggle;
}

void AddShipTools(Object& column) {
    SectionTitle(column, "DEBUG_SHIP");
    auto& god = column.Add<GodModeToggle>();
    god.actualToggle = AddSwitch(column, "GodMode", "DEBUG_GOD_MODE", god, &GodModeToggle::ToggleGodMode);
    AddSwitch(column, "FixCamera", "DEBUG_FIX_CAMERA", column.Add<FixCamera>(), &FixCamera::ToggleFixCamera);

    auto& roll = column.Add<CameraOrientationAnalog>();
    roll.orientationInputField =
        Theme::TextField(SettingRow(column, "DEBUG_CAMERA_ROLL"), "CameraRoll", "DEBUG_AMOUNT");
    roll.orientationInputField->GetRect().Sized(Size::smallButton);
    // Applied when editing ends, so a half-typed angle does not turn the camera.
    roll.orientationInputField->onEndEdit.Connect(roll, &CameraOrientationAnalog::OnChangeOrientation);

    SectionTitle(column, "DEBUG_STATS");
    auto& presets = AddRect(column, "Presets");
    presets.Add<GridLayout>(Size::smallButton, Vec2(Space::s), 2);
    auto& ship = presets.Add<DebugShip>();
    // The order must follow `DifficultyIndex`, which picks the entry for a level: index 0 takes
    // the easy handler, index 3 the extreme one. `at` throws for an index past the end, so a
    // further level needs a handler here too.
    constexpr std::array actions{&DebugShip::OnEasyButton, &DebugShip::OnNormalButton, &DebugShip::OnHardButton,
                                 &DebugShip::OnExtremeButton};
    for (const DifficultyLevel level : allDifficultyLevels)
        SmallButton(presets, fmt::format("{}Stats", NameOf(level)), DifficultyKey(level))
            .OnClick(ship, actions.at(DifficultyIndex(level).value));
}

Engine::Dropdown& AddCount(Object& column, std::string name, std::string key) {
    std::vector<std::string> numbers;
    // Entries count from 1 while positions count from 0: position 0 reads "1" and position 3 reads
    // "4".
    for (int number = 1; number <= laneCount; ++number)
        numbers.push_back(std::to_string(number));
    auto& list = Theme::Dropdown(SettingRow(column, std::move(key)), std::move(name), std::move(numbers));
    list.GetRect().Sized(Size::smallButton);
    return list;
}

void AddEnemyTools(Object& column, GameScene& game) {
    using Enemies::DebugSpawnerEnemy, Enemies::EnemySpawnToggle;
    SectionTitle(column, "DEBUG_ENEMIES");
    // Inactive objects are searched as well, and the result is dereferenced at once, so the toggle
    // must exist by now.
    auto& patterns = *game.scene.Root().FindInChildren<EnemySpawnToggle>(Search::IncludeInactive);
    // The box starts ticked without raising the change event, so building the screen does not
    // itself call `ToggleEnemySpawn`.
    AddSwitch(column, "Patterns", "DEBUG_PATTERNS", patterns, &EnemySpawnToggle::ToggleEnemySpawn).SetOnSilently(true);

    auto& tool = column.Add<DebugSpawnerEnemy>();
    tool.laneSelector = AddCount(column, "Lane", "DEBUG_LANE");
    tool.sizeX = AddCount(column, "Width", "DEBUG_WIDTH");
    tool.sizeY = AddCount(column, "Height", "DEBUG_HEIGHT");
    tool.sizeZ = AddCount(column, "Length", "DEBUG_LENGTH");
    tool.enemySpeed = Theme::TextField(SettingRow(column, "DEBUG_SPEED"), "EnemySpeed", "DEBUG_AMOUNT");
    tool.enemySpeed->GetRect().Sized(Size::smallButton);
    SmallButton(column, "SpawnEnemy", "DEBUG_SPAWN").OnClick(tool, &DebugSpawnerEnemy::OnClickSpawnButton);
}

void AddBonusTools(Object& column) {
    using Tool = Menus::DebugSpawnerBonus;
    SectionTitle(column, "MAIN_MENU_BONUSES");
    auto& tool = column.Add<Tool>();
    tool.bonusSelector = Theme::Dropdown(column, "Bonus");
    // The tool's handlers take no argument, so the lambdas here and below drop the value that the
    // event carries.
    tool.bonusSelector->onValueChanged.Connect(tool, [&tool](int) { tool.OnDropdownValueChanged(); });
    tool.forcedLevel = Checkbox(column, "ForceLevel", "DEBUG_FORCE_LEVEL");
    tool.forcedLevel->onValueChanged.Connect(tool, [&tool](bool) { tool.OnToggleCliked(); });
    tool.levelSelector = Theme::Slider(column, "BonusLevel");
    tool.levelSelector->onValueChanged.Connect(tool, [&tool](float) { tool.OnChangeLevelText(); });
    tool.levelSelector->GetObject().SetActive(false);
    tool.levelText = Text(column, "Level");
    tool.spawnButton = SmallButton(column, "SpawnBonus", "DEBUG_SPAWN").OnClick(tool, &Tool::OnClickSpawnButton);

    // `textPrefab` is a function rather than a ready object: it is given a bare object and turns
    // it into a line of caption text.
    Column(column, "Switches", 0).Add<Menus::UIBonusInfos>().textPrefab = [](Object& line) {
        ApplyStyle(RectOf(line).Add<RichText>(), Type::caption);
    };
}

} // namespace

void BuildDebugScreen(GameScene& game) {
    // The state graph names the state in any case.
    auto& overlay = Overlay(Screen(game.scene, "DebugCanvas", Layer::Panels), "DebugScreen");
    auto& state = overlay.Add<PauseDebugState>();
    overlay.GetObject().SetActive(false);
    // With the setting off, the screen stays an inactive overlay that holds just its state, and
    // the search for the spawn toggle is not made.
    if (!Settings::Current().developerTools)
        return;

    const auto panel = Panel(overlay, "DebugPanel", "DEBUG_TITLE", {.size = {1160, 0}, .closable = true});
    panel.frame.onClickClose.Connect(state, &PauseDebugState::OnClickResume);
    auto& columns = Row(panel.body, "Tools", Space::xl);
    AddShipTools(Column(columns, "ShipTools", Space::s).Flex());
    AddEnemyTools(Column(columns, "EnemyTools", Space::s).Flex(), game);
    AddBonusTools(Column(columns, "BonusTools", Space::s).Flex());
}

} // namespace Morvale::Halcyn::Scenes

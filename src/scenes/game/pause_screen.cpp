/*
 * Builds the pause overlay, whose buttons and shortcuts all end in methods of one `PauseState` on
 * the overlay object. The overlay is built in full and then switched off, so pausing only has to
 * activate it. The options panel is added to the scene beside it.
 */
#include "scenes/game/game_scene.h"

#include "framework/settings.h"
#include "game/flow/game_state.h"
#include "scenes/menu/shared_panels.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using Game::PauseState;

namespace {

void AddKeyLegend(Object& body) {
    auto& legend = Row(body, "Keys", Space::s);
    Keycap(legend, "arrow_left");
    Keycap(legend, "arrow_right");
    Label(legend, "PAUSE_KEYS_STEER", Type::caption.Wrapped(false));
    Spacer(legend, Space::m);
    Keycap(legend, "KEY_SPACE");
    Label(legend, "PAUSE_KEYS_BRAKE", Type::caption.Wrapped(false));
}

} // namespace

void BuildPauseScreen(GameScene& game) {
    auto& overlay = Overlay(Screen(game.scene, "PauseCanvas"), "PauseScreen");
    auto& state = overlay.Add<PauseState>();
    const auto panel = Panel(overlay, "PausePanel", "PAUSE_TITLE", {.size = {460, 0}, .heading = Heading::Plate});

    auto& resume = MainButton(panel.body, "Resume", "PAUSE_RESUME", "play").OnClick(state, &PauseState::OnClickResume);
    // The back key and the pad's Start button share one shortcut, which resumes exactly as a click
    // on the button does.
    auto& keys = AddBackKey(resume.GetObject());
    keys.padButtons.push_back(PadButton::Start);
    keys.onPressed.Connect(state, &PauseState::OnClickResume);
    Theme::Button(panel.body, "Options", "OPTIONS_TITLE", "settings").OnClick(state, &PauseState::OnClickOptions);
    // Read once, while building: changing the setting later neither adds nor removes this button
    // in a scene that already exists.
    if (Settings::Current().developerTools)
        Theme::Button(panel.body, "Debug", "DEBUG_BUTTON", "warning").OnClick(state, &PauseState::OnClickDebug);
    auto& exit = DangerButton(panel.body, "EndRun", "RUN_END_RUN", "exit").OnClick(state, &PauseState::OnClickMainMenu);
    AddGuardedShortcut(exit, {Key::Backspace, "key_backspace", PadButton::East, "PAD_BONUS_3"});
    state.exitButton = exit.GetObject();
    Divider(panel.body, Palette::line);
    AddKeyLegend(panel.body);
    // Comes after the state and its buttons are wired, so the screen starts hidden but complete.
    overlay.GetObject().SetActive(false);
    AddOptionsPanel(game.scene);
}

} // namespace Morvale::Halcyn::Scenes

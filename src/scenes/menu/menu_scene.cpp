/*
 * Assembles the whole menu scene in a fixed order. It first creates what the builders share, the
 * backdrop and the navigation component, then runs one builder after another and ends with the
 * states that belong to no panel and the state machine. It also provides the frame for a full
 * screen, whose content sleeps until its holder becomes visible.
 */
#include "scenes/menu/menu_scene.h"

#include "framework/states/state_machine_behaviour.h"
#include "game/flow/loading_states.h"
#include "menus/states/launch_game.h"
#include "menus/widgets/main_menu_common.h"
#include "scenes/audio.h"
#include "scenes/challenges.h"
#include "scenes/menu/shared_panels.h"
#include "scenes/menu/ship_carousel.h"
#include "scenes/menu/shop_cards.h"
#include "scenes/theme/theme.h"
#include "ui/dialogs/loading_canvas.h"
#include "ui/panels/generic_states.h"

namespace Morvale::Halcyn::Scenes {

namespace {

/// A screen's state is entered only after the slide, which would otherwise bring in an empty screen.
class ShowWhileSlidingIn final : public Component {
public:
    explicit ShowWhileSlidingIn(Object& content) : content(content) {}

    void OnLateFrame() override {
        // Acts on the step from hidden to visible: with alpha at 0, 0.1 and 0.5 in successive
        // frames, the content is activated once, at 0.1. If something deactivates it while the
        // holder is still visible, it stays so until alpha has been back at 0.
        const bool seen = GetObject().Get<CanvasGroup>().alpha > 0;
        if (seen && !wasSeen)
            content->SetActive(true);
        wasSeen = seen;
    }

private:
    Ref<Object> content;
    bool wasSeen = false;
};

void AddFlowStates(Scene& scene) {
    Object& states = scene.AddObject("States");
    states.Add<Game::InitMainMenuState>();
    states.Add<UI::GenericSelfTransitionState>();
    states.Add<UI::GenericExitState>();
    states.Add<Menus::LaunchGame>();
    states.Add<UI::LoadingDestructor>();
}

} // namespace

LayoutRect& AddScreenContent(MenuScene& menu, UI::MenuTransitions::Menu screen, std::string name) {
    auto& holder = Theme::MenuScreen(menu.scene, screen);
    auto& content = AddRect(holder, std::move(name));
    content.GetObject().SetActive(false);
    // Sits on the holder, since a component on the inactive content would get no frames in which
    // to wake it.
    holder.Add<ShowWhileSlidingIn>(content.GetObject());
    return content;
}

void BuildMenuScene(Scene& scene) {
    // The braces are evaluated from left to right, so the backdrop is built before the navigation
    // object. The difficulty selector stays empty until BuildMainScreen sets it.
    MenuScene menu{scene, BuildMenuBackdrop(scene), scene.AddObject("Navigation").Add<Menus::MainMenuCommon>()};
    BuildShipCarousel(menu);
    AddOfferNotifications(scene);
    AddMenuMusic(scene);
    AddMenuChallenges(scene);
    BuildMainScreen(menu);
    BuildGarageScreen(menu);
    BuildBonusScreen(menu);
    BuildShopPanel(menu);
    BuildPopups(menu);
    BuildCurrencyPanels(menu);
    BuildPlayerPanel(menu);
    BuildLeaderboardPanel(menu);
    BuildCreditsPanel(menu);
    BuildDebugPanel(menu);
    AddOptionsPanel(scene);
    AddSaveConflictPanel(scene);
    AddFlowStates(scene);
    // Last, so that the states added by the calls above are already in the scene.
    AddStateMachine(scene);
}

} // namespace Morvale::Halcyn::Scenes

/*
 * Builds the credits dialog, a scrolling list of jobs beside names, with a button to change how it
 * scrolls. The `Credits` state loads its data from a JSON file, receives the list and both texts,
 * and is told of each scroll movement.
 */
#include "scenes/menu/menu_scene.h"

#include "engine/assets/assets.h"
#include "menus/options/credits.h"
#include "online/analytics/analytics_component.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using Menus::Credits;

void BuildCreditsPanel(MenuScene& menu) {
    const auto panel = Modal<Credits>(menu.scene, "CreditsPanel", "CREDITS_TITLE", {.size = {720, Size::tallestPanel}});
    Credits& state = panel.state;
    state.Load(Assets::Json("menus/credits.json"));
    Logo(panel.body, 280);

    auto& window = AddRect(panel.body, "Window").Flex();
    auto& list = ScrollList(window, "People");
    state.scrollRect = list;
    list.onValueChanged.Connect(state, [&state](Vec2) { state.OnScroll(); });

    // Each column is one long text, so wrapping is off: a job broken over two lines would push the
    // jobs below it out of step with their names.
    constexpr TextStyle line = Type::body.Wrapped(false);
    auto& columns = Row(*list.content, "Columns", Space::l);
    state.jobText = Text(columns, "Jobs", {}, line.In(Palette::accent).Aligned(Anchor::topRight));
    state.nameText = Text(columns, "Names", {}, line.Aligned(Anchor::topLeft));
    // Both columns flex alike, so right-aligned jobs and left-aligned names meet at the middle.
    state.jobText->GetRect().Flex();
    state.nameText->GetRect().Flex();

    // The coming lines fade in rather than being cut.
    Shade(window, Anchor::bottom, Space::xl).color = Palette::ink;

    // Added after the shade so that it is drawn over it.
    auto& takeOver = AddRect(window, "ScrollByHand");
    takeOver.Add<Engine::Button>().OnClick(state, &Credits::OnSwitchMode);
    Icon(takeOver, "hand", Size::icon, Palette::steel)
        .GetRect()
        .Pin(Anchor::bottomRight, Vec2(Size::icon), {-Space::m, 0});
    state.scrollAutoButton = takeOver.GetObject();

    auto& opened = state.GetObject().Add<Online::AnalyticsComponent>();
    opened.eventName = "CreditsOpened";
    opened.triggerType = Online::AnalyticsComponent::EventType::OnStart;
}

} // namespace Morvale::Halcyn::Scenes

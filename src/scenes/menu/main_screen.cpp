/*
 * Builds the main screen: the logo, the ship selector, the top bar and two side columns that stand
 * on the bottom edge. The MainMenu component is added to the screen's content first, because the
 * parts connect their buttons to it or put references into its fields. Actions shared with other
 * screens go to the navigation component in MenuScene instead. Challenges and navigation tiles
 * fill the left column; the leaderboard, the difficulty selector and the play button fill the
 * right one.
 */
#include "scenes/menu/main_screen.h"

#include "data/all_stats.h"
#include "framework/settings.h"
#include "menus/states/main_menu.h"
#include "menus/widgets/connect_button_handler.h"
#include "menus/widgets/difficulty_selector.h"
#include "menus/widgets/main_menu_common.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/menu/ship_carousel.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/fitters.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using Presentation::SoundEventType;

namespace {

constexpr float gap = Space::s + Space::xs;

// `side` is the anchor of the screen edge to dock to. The margins keep the height of the top bar
// free, so a tall column doesn't run under it, and the contents gather at the bottom.
LayoutRect& SideColumn(Object& screen, std::string name, Vec2 side) {
    auto& column = Column(screen, std::move(name), gap, Anchor::bottom);
    return column.Dock(side, sideColumnWidth, {Space::screen, Space::screen, Size::topBar, Space::screen});
}

/// A narrow screen has more sky, of which the logo takes its share.
void AddLogo(Object& screen) {
    constexpr Vec2 size{400, 104};
    constexpr float narrowScale = 1.4f, depth = Size::topBar + Space::s, narrowDepth = depth + Space::xl;
    auto& place = AddRect(screen, "LogoPlace").Pin(Anchor::top, size);
    // On a narrow screen the logo's 400 by 104 grow to 560 by 145.6; on a wide one they stay as
    // they are.
    place.Add<UI::ScaleFitter>().scale = ByScreenShape(narrowScale, 1);
    auto& position = place.Add<UI::PositionFitter>();
    position.rectTransform = place;
    position.positionX = Curve::Constant(0);
    // Negative values lie below the top edge. The narrow screen's logo hangs lower by Space::xl,
    // in addition to being larger.
    position.positionY = ByScreenShape(-narrowDepth, -depth);
    // The entrance moves the logo inside its place and not the place itself, whose position
    // belongs to the fitter above.
    Appear(Logo(place, size.x), Entrance::FromAbove);
}

void AddPlayerButton(Object& bar, MainMenu& state) {
    auto& chip = Row(bar, "Player", Space::s, Anchor::left, {Space::s, Space::m, 0, 0}).Sized({236, Size::control});
    chip.Add<Image>(Shape::glass);
    const Badge badge = LevelBadge(chip, Size::control + Space::m);
    auto& name = Text(chip, "Name", {}, Type::number.Sized(20).Left()).Literal();
    // The name fills what the badge leaves of the chip's 236 units, and an ellipsis ends one that
    // is too long.
    name.GetRect().Flex();
    name.ellipsis = true;
    // The level component of the badge is also given the name's text, so both parts of the chip
    // are served by one component.
    badge.level.playerName = name;
    Pressable(chip).OnClick(state, &MainMenu::OnClickPlayerPanel);
}

/// Its sign shines on its own under the pointer, and so holds the pointer: it hands the presses on to its button.
void AddConnectButton(Object& bar) {
    constexpr float haloReach = 0.45f; ///< of the sign's size, beyond each of its edges
    // The handler sits on the bar and not on the button, so it doesn't depend on the button's
    // object being active.
    auto& connection = bar.Add<ConnectButtonHandler>();
    auto& button = SmallButton(bar, "Connect", "MAIN_MENU_CONNECT", "connect")
                       .OnClick(connection, &ConnectButtonHandler::OnClickConnect);
    button.GetRect().Sized({190, Size::control});
    connection.connectButton = button;

    Object& sign = button.iconImage->GetObject();
    auto& halo = Plate(sign, "Halo", Shape::glow, Palette::accent.WithAlpha(0.6f));
    // A negative margin reaches outwards. For a sign 40 wide it is -18, which makes the halo 76
    // wide. The width serves for both axes, so the sign is taken to be square.
    halo.GetRect().Stretch(-haloReach * RectOf(sign).SizeDelta().x);
    halo.material.additive = 1;
    sign.Add<UI::HoverFeedback>().highlight = halo;
    sign.Add<UI::HalcynButtonCustomEventTrigger>();
}

// The row places its children in the order of these calls, from the player's chip on the left to
// the connect button.
void AddTopBar(Object& screen, MainMenu& state, MainMenuCommon& navigation) {
    auto& bar = Row(screen, "TopBar", gap, Anchor::left);
    bar.Pin(Anchor::topLeft, {640, Size::control}, {Space::screen, -Space::m});
    AddPlayerButton(bar, state);
    IconButton(bar, "Options", "settings").OnClick(navigation, &MainMenuCommon::OnClickOptions);
    AddHelpButton(bar, state);
    // Read once at build time, so a change of the setting shows when the scene is next built.
    // Without this button the connect button moves up to the help button.
    if (Settings::Current().developerTools)
        IconButton(bar, "Debug", "warning", Size::control, Palette::gold).OnClick(state, &MainMenu::OpenDebugPanel);

    AddConnectButton(bar);
}

MainMenuCommonButton& NavigationTile(Object& row, std::string name, std::string key, std::string_view icon) {
    const Tile tile = TileFace(row, std::move(name), std::move(key), icon);
    // With no width of its own and a flexible share, a tile gets the same part of the row as its
    // neighbours.
    tile.root.Sized({0, 0}).Flex();
    // Joins the background's sprite and colour for one state of the button with the label's colour
    // for that state. The third field stays at its default.
    const auto aspect = [](const UI::ImageAspect& image, Color font) {
        return MainMenuButtonAspect{image.sprite, image.color, {}, font};
    };
    const ButtonAspects aspects = AspectsIn();
    auto& button = tile.root.Add<MainMenuCommonButton>();
    // The looks below apply to what is listed here, so the tile's icon is not among the parts that
    // change with them.
    button.images = {tile.background};
    button.texts = {tile.label};
    button.normalAspect = aspect(aspects.normal, Palette::text);
    button.pressedAspect = aspect(aspects.pressed, Palette::ink);
    button.disabledAspect = aspect(aspects.disabled, Palette::disabled);
    return button;
}

Object& NewTag(LayoutRect& tile) {
    auto& tag = Tag(tile, "MAIN_MENU_NEW").Pin(Anchor::topRight, {0, Space::l}, {Space::xs, Space::s});
    Pulse(tag);
    return tag;
}

void AddNavigation(Object& column, MainMenu& state, MainMenuCommon& navigation) {
    // As high as the play button, which ends the other column as this row ends its own. Both
    // columns stand on the bottom, so the two line up.
    auto& row = Row(column, "Navigation", gap).Sized({0, Size::tile.y});
    auto& garage = NavigationTile(row, "Garage", "MAIN_MENU_GARAGE", "garage");
    // The handler takes an argument, so a lambda supplies it; a plain member pointer, as for the
    // shop, would not do.
    garage.OnClick(navigation, [&navigation] { navigation.OnClickGarage(false); });
    // The state keeps the tag's object, which lets it show or hide the tag together with its
    // pulse.
    state.ftueAnimHighlight = NewTag(garage.GetRect());
    state.unlockableFTUEHighlight = "garageVisited";

    auto& bonuses = NavigationTile(row, "Bonuses", "MAIN_MENU_BONUSES", "bonuses");
    bonuses.OnClick(state, [&state] { state.OpenBonusMenu(false); });
    SoundOn(bonuses.onClick, state, SoundEventType::button_major);
    NavigationTile(row, "Shop", "MAIN_MENU_SHOP", "shop").OnClick(navigation, &MainMenuCommon::OnClickShop);
}

} // namespace

void BuildMainScreen(MenuScene& menu) {
    auto& screen = AddScreenContent(menu, UI::MenuTransitions::Menu::Main, "Home");
    // Must come before the parts below, which take this reference.
    auto& state = screen.Add<MainMenu>();
    AddLogo(screen);
    AddShipSelector(screen);
    AddTopBar(screen, state, menu.navigation);

    auto& left = SideColumn(screen, "LeftColumn", Anchor::left);
    AddChallengeBoard(left, state);
    AddNavigation(left, state, menu.navigation);

    auto& right = SideColumn(screen, "RightColumn", Anchor::right);
    AddSmallLeaderboard(right, state);
    // Kept in the shared MenuScene, so a builder that needs the selector has to run after this
    // one.
    menu.difficultySelector = AddDifficultySelector(right);
    AddPlayButton(right, menu.navigation);
}

} // namespace Morvale::Halcyn::Scenes

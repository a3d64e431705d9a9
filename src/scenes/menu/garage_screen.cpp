/*
 * Builds the garage: a row of ship tiles along the bottom, a sheet about one ship on the left and
 * its upgrades on the right. The selector announces the index of the ship being looked at through
 * `onLook`, and the sheet and the tiles update themselves from it. The selector, purchase and
 * upgrade components share one blackboard and are created first, because the sheet and the tiles
 * fill in their remaining fields. Tiles follow the order of `shipDatas`, so a tile's place in the
 * row is also its ship's index.
 */
#include "scenes/menu/menu_scene.h"

#include "game/ship/ship_blackboard.h"
#include "menus/garage/ui_ship_buy.h"
#include "menus/garage/ui_ship_buy_button.h"
#include "menus/garage/ui_ship_improvement.h"
#include "menus/garage/ui_ship_selector_garage.h"
#include "menus/garage/ui_starter_pack_garage_display.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/states/garage.h"
#include "menus/widgets/main_menu_common.h"
#include "presentation/sound/ui_sound_manager.h"
#include "scenes/menu/ship_carousel.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using Game::ShipBlackboard;
using Game::ShipData;

namespace {

constexpr Vec2 tileSize{184, 124};
constexpr float sideWidth = 336;
constexpr float stageWidth = 1500; ///< on a wider screen the two sides stay this near the ship
constexpr float sideRise = 36;     ///< centres the sides between the top bar and the row of ships

struct StatLook {
    ShipStatType type;
    const char *name, *key, *icon;
    float emptyUpTo; ///< the share of its full value that the bar leaves out, as no ship is below it
};

// The stats appear on the card in this order.
constexpr StatLook stats[]{
    {ShipStatType::Acceleration, "Acceleration", "GARAGE_ACCELERATION", "acceleration", 0},
    {ShipStatType::Maneuverability, "Maneuverability", "GARAGE_MANEUVERABILITY", "maneuverability", 0.78f},
    {ShipStatType::Brake, "Brake", "GARAGE_BRAKE", "brake", 0},
};

/// Keeps its rectangle as wide as the screen, up to `stageWidth`.
class Stage final : public CanvasElement {
    // Only the width is set here; the height is left alone. A screen 1920 wide gives a stage of
    // 1500, one 1280 wide a stage of 1280.
    void Fit(Orientation side) override {
        if (side == Orientation::Horizontal)
            GetRect().SetLength(side, std::min(Canvas::ScreenSize().x, stageWidth));
    }
};

// Lays three fills over one another in a single track: the most the stat can reach, the value
// after the next upgrade and the value now.
void AddStatBars(Object& column, const StatLook& stat, UI_ShipImprovement::StatLine& line) {
    constexpr int notches = 12;
    const Bar bar = ProgressBar(column, "Bar", Palette::steel.WithAlpha(0.45f), notches, 14);
    bar.track.color = Palette::night.WithAlpha(0.8f);
    // Cuts off the part of each fill that begins to the left of the track.
    bar.root.Add<RectClip>();
    line.maxUpdateBar = bar.fill;
    line.updateBar = Plate(bar.root, "Next", {}, Palette::positive);
    line.bar = Plate(bar.root, "Now", {}, Palette::text);
    // The fills take consecutive places from the original fill's onwards, for example 1, 2 and 3.
    // Later siblings are drawn on top, so the present value covers the next one, which covers the
    // maximum.
    int order = bar.fill.GetObject().SiblingIndex();
    for (const auto& fill : {line.maxUpdateBar, line.updateBar, line.bar}) {
        // Stretches the fill to the left so that `emptyUpTo` falls on the track's left edge. For
        // 0.78 the start is -0.78 / 0.22, about -3.55, and the fill is 4.55 tracks long: a value
        // of 0.78 ends at 0, 0.89 at the middle and 1 at the right edge. With 0 the fill spans
        // just the track. The share must stay below 1, or the division fails.
        fill->GetRect().Span({-stat.emptyUpTo / (1 - stat.emptyUpTo), 0}, {1, 1});
        fill->GetObject().SetSiblingIndex(order++);
    }
}

void AddStatButtons(Object& column, UI_ShipImprovement::StatLine& line) {
    constexpr float height = 40, inset = 5, plusWidth = 44;
    auto& row = Row(column, "Buttons", Space::s).Sized({0, height});
    line.buttonImprovement = PriceButton(row, "Upgrade", UI::HalcynButton::Icon::soft);
    line.buttonImprovement->GetRect().Sized({0, height}).Flex();
    // Both buy the same tier, so they are drawn as one control.
    line.plusButton = IconButton(row, "Plus", "plus", height - 2 * inset, Palette::positive);
    // Outside the layout, the plus lies over the right end of the price button instead of
    // narrowing it. It is 40 - 2 * 5 = 30 high.
    line.plusButton->GetRect().IgnoreLayout().Pin(Anchor::right, {plusWidth, height - 2 * inset}, {-inset, 0});

    // Also outside the layout, so the mark takes no room from the buttons.
    auto& maxed = Row(row, "Maxed", Space::s).IgnoreLayout();
    maxed.Add<Image>(Shape::solid, Lerp(Palette::ink, Palette::gold, 0.12f));
    Plate(maxed, "Rim", Shape::outline, Palette::gold);
    Icon(maxed, "star", 20, Palette::gold);
    Label(maxed, "GARAGE_MAXED", Type::button.Sized(17).In(Palette::gold));
    line.maxedMark = maxed.GetObject();
}

void AddStat(Object& card, const StatLook& stat, UI_ShipImprovement& improvement) {
    auto& column = Column(card, stat.name, Space::s);
    auto& heading = Row(column, "Heading", Space::s + Space::xs, Anchor::left);
    Icon(heading, stat.icon, 26, Palette::accent);
    Label(heading, stat.key, Type::button.Sized(18).Left()).GetRect().Flex();

    UI_ShipImprovement::StatLine line{.type = stat.type};
    line.tierText = Text(heading, "Tier", {}, Type::number.Sized(18).In(Palette::muted).Right());
    AddStatBars(column, stat, line);
    AddStatButtons(column, line);
    // The list receives a copy, so every widget must be in `line` by now.
    improvement.lines.push_back(line);

    // Fully transparent at first, so nothing shows until its alpha is raised.
    Plate(column, "Flash", Shape::glow, Palette::positive.WithAlpha(0)).material.additive = 1;
    auto& flash = column.Add<ClipPlayer>(AnimationClip::Load("garage_upgrade"));
    // Every stat's handler hears every upgrade. The check on the type makes one column flash and
    // the sound play once, not three times.
    improvement.onUpgraded.Connect(flash, [&flash, type = stat.type](ShipStatType upgraded) {
        if (upgraded != type)
            return;
        // Restarting lets a second upgrade flash afresh while the first is still fading.
        flash.Restart();
        Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_buy_soft);
    });
}

UI_ShipImprovement& AddUpgrades(Object& stage) {
    auto& card = Column(stage, "Upgrades", Space::m + Space::xs, Anchor::top, Space::l - Space::xs);
    // The width is fixed and the height follows the contents, so another stat makes the card
    // taller.
    Hug(card.Pin(Anchor::right, {sideWidth, 0}, {-Space::screen, sideRise}), FitSides::Height).Add<Image>(Shape::glass);
    SectionTitle(card, "GARAGE_UPGRADES");
    auto& improvement = card.Add<UI_ShipImprovement>();
    improvement.shipBlackboard = ShipBlackboard::Shipped();
    for (const StatLook& stat : stats)
        AddStat(card, stat, improvement);
    return improvement;
}

/// The ship's name, what it is good at, and how to get it.
void AddShipSheet(Object& stage, UI_ShipSelectorGarage& selector, UI_ShipBuy& buy) {
    auto& card = Column(stage, "ShipSheet", Space::s + Space::xs, Anchor::top, Space::l - Space::xs);
    Hug(card.Pin(Anchor::left, {sideWidth, 0}, {Space::screen, sideRise}), FitSides::Height).Add<Image>(Shape::glass);
    // The title has no key yet; its localized text is kept so that the ship's role can be set
    // later.
    auto& role = SectionTitle(card, {}).GetObject().Get<LocalizedText>();
    selector.shipName = Text(card, "ShipName", {}, Type::display.Sized(54).Left());
    auto& story = KeyedLabel(card, "Story", {}, Type::body.Sized(18).In(Palette::muted).Left());
    // A fixed height keeps the rows below from jumping when one ship's story is longer than
    // another's.
    story.textRef->GetRect().Sized({0, 72});
    story.textRef->align = Anchor::topLeft;

    buy.shopPackInfos = KeyedLabel(card, "PackInfos", {}, Type::caption.In(Palette::gold).Left());
    buy.buttonLocalizedKey = "GARAGE_SEE_SHOP";
    buy.halcynButton = MainButton(card, "BuyShip", {});
    buy.halcynButton->GetRect().Sized({0, Size::button.y});
    CentreContents(*buy.halcynButton);

    // As high as the buy button, so either can stand at the foot of the sheet.
    auto& flying = Row(card, "Flying", Space::s).Sized({0, Size::button.y});
    Plate(flying, "Well", Shape::well);
    Icon(flying, "check", 22, Palette::positive);
    Label(flying, "GARAGE_SELECTED", Type::button.Sized(18).In(Palette::positive));

    // The texts stay empty until the selector first reports a ship. The index must be valid in the
    // blackboard's list, and ownership is checked anew each time.
    selector.onLook.Connect(role, [&role, &story, &flying](int index) {
        const ShipData& ship = ShipBlackboard::Shipped().GetShipData(index);
        role.UpdateKey(ship.roleKey);
        story.UpdateKey(ship.storyKey);
        flying.GetObject().SetActive(Owns(ship));
    });
}

Object& AddCornerChip(Object& tile, std::string name, Vec2 corner, std::string_view icon, Color color) {
    constexpr float size = 28;
    // The offset points from the corner towards the middle of the tile. For the top right, (0.5 -
    // 1) * 2 is -1 on both axes, which moves the chip `Space::s` left and down.
    auto& chip = AddRect(tile, std::move(name)).Pin(corner, Vec2(size), (Anchor::center - corner) * 2.0f * Space::s);
    chip.Add<Image>(IconSprite(icon), color).KeepAspect().Decorative();
    return chip;
}

/// The name and, until the ship is owned, its price.
void AddTileCaption(Object& tile, UI_ShipBuyButton& button) {
    // `button.data` must be set before this is called.
    const ShipData& ship = *button.data;
    auto& caption = Row(tile, "Caption", Space::m - Space::xs).Dock(Anchor::bottom, 22, {0, 0, 0, Space::s});
    Text(caption, "Name", ship.objectName, Type::button.Sized(17));
    // A ship from a shop pack shows no price, and its `priceTag` stays unset.
    if (ship.shopPack)
        return;
    const bool hard = ship.priceType == ShipData::PriceType::hard;
    auto& price = Amount(caption, "Price", hard ? "hard" : "soft", Type::number.Sized(16).In(Palette::muted));
    price.SetText(std::to_string(ship.price));
    // The parent holds icon and number, so hiding the tag hides both.
    button.priceTag = price.GetObject().Parent();
    button.priceTag->Get<HorizontalLayout>().spacing = Space::xs;
}

void AddShipTile(Object& row, const ShipData& ship, UI_ShipSelectorGarage& selector, UI_ShipBuy& buy) {
    auto& tile = AddRect(row, ship.objectName).Sized(tileSize);
    Plate(tile, "Background", Shape::glass);
    Pressable(tile);
    auto& light = Plate(tile, "Light", Shape::glow, Palette::accent.WithAlpha(0.55f));
    auto& button = tile.Add<UI_ShipBuyButton>();
    button.data = ship;
    button.lockedMaterial.tint = Color::Hex(0x6f82b5);
    button.shipPreview = Plate(tile, "Preview", {});
    button.shipPreview->GetRect().Pin(Anchor::top, Vec2(88), {0, -Space::xs});
    AddTileCaption(tile, button);

    auto& rim = Plate(tile, "Rim", Shape::boldOutline, Palette::accent);
    // `own` is fixed when the tile is built. Inserting, removing or reordering children of the row
    // afterwards would light the wrong tile.
    selector.onLook.Connect(rim, [&rim, &light, own = tile.GetObject().SiblingIndex()](int index) {
        rim.SetVisible(index == own);
        light.SetVisible(index == own);
    });
    // Grows by one entry per tile, as does `buy.animator` below, so position i in either list
    // belongs to ship i.
    selector.selectedFeedbacks.emplace_back(
        AddCornerChip(tile, "Selected", Anchor::topRight, "check", Palette::positive).Get<Image>());
    // Shares its corner with the check mark, so the two would overlap if shown together.
    button.button = AddCornerChip(tile, "Lock", Anchor::topRight, "lock", Palette::muted).Add<Engine::Button>();

    Plate(tile, "Flash", Shape::solid, Palette::gold.WithAlpha(0)).material.additive = 1;
    buy.animator.emplace_back(tile.Add<Animator>("garage_tile"));
    if (!ship.shopPack)
        return;
    auto& display = tile.Add<UI_StarterPackGarageDisplay>();
    display.starterPackImage = AddCornerChip(tile, "Pack", Anchor::topLeft, "gift", Palette::gold).Get<Image>();
    display.starterPackData = ShopCatalogue::Shipped().ItemOf(HalcynShopItemData::ContentType::starterPack);
    display.shipData = ship;
    // There is one such field, so with several pack ships it refers to the last one's display.
    buy.starterPackGarageDisplay = display;
}

} // namespace

void BuildGarageScreen(MenuScene& menu) {
    auto& screen = AddScreenContent(menu, UI::MenuTransitions::Menu::Garage, "GarageMenu");
    auto& state = screen.Add<Garage>();
    state.ftueHighlightToUnlock = "garageVisited";
    AddShipDragArea(screen);
    // Twice the height of a tile, 248, so the shade reaches well above the row.
    Shade(screen, Anchor::bottom, 2 * tileSize.y);
    auto& back = Header(screen, "MAIN_MENU_GARAGE").OnClick(menu.navigation, &MainMenuCommon::OnClickBackToMain);
    AddBackKey(back.GetObject()).onPressed.Connect(state, [&state] { state.OnBackKey(); });
    // Finds the header by name, so `Header` must have run before.
    AddHelpButton(*screen.GetObject().FindDescendant("Header"), state);

    auto& stage = AddRect(screen, "Stage");
    stage.Add<Stage>();
    auto& improvement = AddUpgrades(stage);
    auto& buy = screen.Add<UI_ShipBuy>();
    buy.blackboard = ShipBlackboard::Shipped();
    buy.shipImprovement = improvement;
    buy.garage = state;

    auto& row = Row(screen, "Ships", Space::m - Space::xs).Dock(Anchor::bottom, tileSize.y, Space::screen);
    auto& selector = row.Add<UI_ShipSelectorGarage>();
    selector.shipBlackboard = ShipBlackboard::Shipped();
    selector.shipImprovement = improvement;
    selector.shipBuy = buy;
    selector.content = row.GetObject();
    // Needs the selector and the purchase component, whose widgets it supplies.
    AddShipSheet(stage, selector, buy);
    // The tiles must be the row's only children, or their places would no longer equal the ship
    // indices.
    for (const ShipData& ship : ShipBlackboard::Shipped().shipDatas)
        AddShipTile(row, ship, selector, buy);
}

} // namespace Morvale::Halcyn::Scenes

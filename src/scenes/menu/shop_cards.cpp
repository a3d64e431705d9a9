/*
 * Builds the shop's cards and the shelves that hold them. ShopCard makes a bare card with all its
 * parts and records three layouts for them, and AddCard ties such a card to a catalogue item.
 * AddShopShelves and AddEnergyCards arrange these cards, with the two special offers on a shelf of
 * their own. Catalogue items are shared, so a change made to one here is seen by whoever reads
 * that item later.
 */
#include "scenes/menu/shop_cards.h"

#include "data/all_stats.h"
#include "framework/global_constants.h"
#include "menus/shop/shop_item_visibility_controller.h"
#include "menus/shop/time_limited_items_handler.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

using Layout = HalcynShopItemData::Layout;
using Style = HalcynShopItemData::Style;
using BannerColor = HalcynShopItemData::BannerColor;
using Currency = HalcynShopItemData::Currency;
using ContentType = HalcynShopItemData::ContentType;

constexpr float offerHeight = 112;
constexpr float shelfHeight = 344;
constexpr float offerPicture = 92;
// The picture with a margin on both sides. It equals the left inset that InLine gives the lines of
// a horizontal card, so custom content and the clock line up with ordinary text.
constexpr float offerTextStart = offerPicture + 2 * Space::m;
constexpr float offerButtonWidth = 124;
constexpr Color purple = Color::Hex(0xc58bff);

/// The parts of a card that move with its layout.
struct CardParts {
    LayoutRect &picture, &lines, &button, &banner;

    // Takes a snapshot of where the four parts stand now, so a layout has to be applied to them
    // before it is recorded. The entries point at the live rects, which lets the card put the
    // saved values back.
    HalcynShopItem::LayoutProperties Record(Layout layout, Vec2 textAlignment) const {
        HalcynShopItem::LayoutProperties properties{layout, {}, textAlignment};
        for (LayoutRect* part : {&picture, &lines, &button, &banner})
            properties.elements.push_back({part, part->AnchorMin(), part->AnchorMax(), part->Pivot(), part->SizeDelta(),
                                           part->AnchoredPosition()});
        return properties;
    }

    HalcynShopItem::LayoutProperties Vertical() const {
        picture.Pin(Anchor::top, Vec2(96), {0, -Space::m});
        // The lines end Space::l - Space::xs above the button's height, and the button itself
        // starts at Space::m - Space::xs. That leaves Space::l - Space::m between them.
        lines.Dock(Anchor::bottom, 72, {Space::s, Space::s, 0, Size::control + Space::l - Space::xs});
        button.Dock(Anchor::bottom, Size::control, {Space::m, Space::m, 0, Space::m - Space::xs});
        banner.Pin(Anchor::topRight, {0, 0}, {Space::xs, Space::xs});
        return Record(Layout::vertical, Anchor::center);
    }

    HalcynShopItem::LayoutProperties InLine(Layout layout, float pictureSize, float buttonWidth, float gap) const {
        picture.Pin(Anchor::left, Vec2(pictureSize), {gap, 0});
        // The left inset clears the picture with a gap on both sides, and the right one clears the
        // button, its gap and Space::xs. In the compact layout that is 60 + 2 * gap on the left
        // and 116 + gap + Space::xs on the right.
        lines.Stretch({pictureSize + 2 * gap, buttonWidth + gap + Space::xs, Space::xs, Space::xs});
        button.Pin(Anchor::right, {buttonWidth, Size::control}, {-gap, 0});
        banner.Pin(Anchor::topRight, {0, 0}, {Space::xs, Space::s});
        return Record(layout, Anchor::left);
    }
};

LayoutRect& AddPicture(HalcynShopItem& card) {
    auto& picture = AddRect(card.GetObject(), "Picture");
    card.iconHalo = Plate(picture, "Halo", Shape::glow, Colors::white.WithAlpha(0.4f));
    card.iconHalo->GetRect().Stretch(-Space::m);
    card.iconImage = AddRect(picture, "Icon").Add<Image>().KeepAspect().Decorative();
    // The card holds its ordinary picture and a separate, still empty rect for custom content, so
    // the two can be handled as alternatives.
    card.normalItemContent = picture.GetObject();
    card.customItemContent = AddRect(card.GetObject(), "CustomContent").GetObject();
    return picture;
}

LayoutRect& AddLines(HalcynShopItem& card) {
    auto& lines = Column(card.GetObject(), "Lines", 2, Anchor::center);
    card.descriptionText = KeyedLabel(lines, "Description", {}, Type::number);
    card.descriptionText->textRef->GetRect().Sized({0, 28});
    card.moreInfosText = KeyedLabel(lines, "MoreInfos", {}, Type::caption.Sized(15));
    return lines;
}

LayoutRect& AddBanner(HalcynShopItem& card) {
    auto& banner = AddRect(card.GetObject(), "Banner");
    card.bannerObject = banner.GetObject();
    card.bannerRect = banner;
    card.bannerImage = banner.Add<Image>("shop_banner").Decorative();
    card.bannerText = KeyedLabel(banner, "BannerText", {}, Type::number.Sized(15));
    card.bannerRichText = card.bannerText->textRef;
    card.bannerTextRect = card.bannerRichText->GetRect();
    card.bannerColors = {{BannerColor::green, Palette::positive}, {BannerColor::purple, purple}};
    card.itemStyleBannerTextColors = {{Style::style1, Palette::ink}, {Style::style2, Palette::night}};
    return banner;
}

/// The countdown takes both lines of a timed card, so the pack names itself.
void StarterPackContent(Object& content) {
    // The same pin as the picture of a horizontal card, so the pack's ship stands where the
    // neighbouring offer has its icon.
    auto& picture = AddRect(RectOf(content), "Picture").Pin(Anchor::left, Vec2(offerPicture), {Space::m, 0});
    Plate(picture, "Halo", Shape::glow, purple.WithAlpha(0.7f)).GetRect().Stretch(-Space::l);
    Plate(picture, "Ship", "ship_tiravo");
    auto& lines = Column(content, "Lines", 0, Anchor::top);
    // Keeps clear of the picture and the button at the sides, and leaves Space::xl free at the
    // foot for the countdown.
    lines.Stretch({offerTextStart, offerButtonWidth + Space::l, Space::m, Space::xl});
    Label(lines, "SHOP_STARTER_PACK", Type::number.Left());
    Label(lines, "SHOP_STARTER_PACK_INFOS", Type::caption.Sized(15).Left());
}

// Adds a card for an item. An energy refill also gets a handler, which AddRefillHandler returns
// disabled; it is enabled here once it knows its card, so that it does not run without one.
HalcynShopItem& AddCard(Object& parent, const HalcynShopItemData& item) {
    auto& rect = AddRect(parent, item.productId);
    ShopCard(rect);
    auto& card = rect.GetObject().Get<HalcynShopItem>();
    card.initializeWith = item;
    if (item.content == ContentType::energyRefill) {
        auto& handler = AddRefillHandler(rect);
        handler.energyRefillItem = card;
        handler.SetEnabled(true);
    }
    return card;
}

void AddOffers(Object& body) {
    auto& shelf = Row(body, "Offers", Space::l).Sized({0, offerHeight});
    auto& packItem = ShopCatalogue::Shipped().ItemOf(ContentType::starterPack);
    // Set before the card is made, because AddCard hands the item over. It alters the catalogue's
    // own entry, not a copy.
    packItem.customContent = StarterPackContent;
    auto& pack = AddCard(shelf, packItem);
    auto& doubler = AddCard(shelf, ShopCatalogue::Shipped().ItemOf(ContentType::softMultiplier));
    pack.GetRect().Flex();
    doubler.GetRect().Flex();

    // The countdown's line stands at the foot of the card, beside the clock.
    auto& lines = pack.moreInfosText->GetObject().Parent()->Get<VerticalLayout>();
    lines.align = Anchor::bottom;
    // The left padding makes room for the clock, which is 18 wide and starts at the same edge as
    // the lines.
    lines.padding = {Space::l, 0, 0, Space::m - Space::xs};
    ApplyStyle(*pack.moreInfosText->textRef, Type::caption.In(Palette::gold).Bold().Wrapped(false));
    // Replaces the top left place that ShopCard gave the clock.
    RectOf(*pack.timeLimitImage).Pin(Anchor::bottomLeft, Vec2(18), {offerTextStart, Space::m});

    auto& controller = body.Add<ShopItemVisibilityController>();
    controller.shelf = shelf.GetObject();
    controller.localizedRemainingTimeKey = "SHOP_REMAINING_TIME";
    controller.timeLimitedItems = {{{pack.GetObject(), pack, GlobalConstants::STARTER_PACK}, true}};
    controller.uniqueItems = {{doubler.GetObject(), doubler, GlobalConstants::SOFT_X2}};
}

} // namespace

// Turns an object into a shop card. The parts are created first and then placed three times, with
// a record taken each time. They are left in the last placement, the compact one, until the card
// applies a recorded layout.
void ShopCard(Object& object) {
    auto& rect = RectOf(object);
    auto& card = rect.Add<HalcynShopItem>();
    card.backgroundImage = rect.Add<Image>(Shape::card);
    card.styles = {{Style::style1, Sprite(Shape::card)}, {Style::style2, Sprite("shop_offer_card")}};
    card.highlightImage = Plate(rect, "Highlight", Shape::outline, Palette::gold).GetObject();
    auto& clock = Icon(rect, "clock", Size::icon, Palette::gold);
    card.timeLimitImage = clock.GetRect().Pin(Anchor::topLeft, Vec2(Size::icon), {Space::s, -Space::s}).GetObject();

    auto& picture = AddPicture(card);
    auto& lines = AddLines(card);
    card.button = PriceButton(rect, "Buy", UI::HalcynButton::Icon::none);
    card.button->text->fontSize = Type::body.size;
    // The banner is made last, after the button, and so lies over the other parts of the card.
    const CardParts parts{picture, lines, card.button->GetRect(), AddBanner(card)};
    // The braces guarantee evaluation from left to right. Every call moves the same four rects,
    // and each records its own placement before the next one moves them again.
    card.layoutProperties = {parts.Vertical(),
                             parts.InLine(Layout::horizontal, offerPicture, offerButtonWidth, Space::m),
                             parts.InLine(Layout::compact, 60, 116, Space::m - Space::xs)};
}

// Adds the handler disabled, with its looks for an available refill and for full energy. The
// caller has to set energyRefillItem before enabling it.
EnergyRefillItemHandler& AddRefillHandler(Object& object) {
    auto& handler = object.Add<EnergyRefillItemHandler>();
    handler.SetEnabled(false);
    handler.energyRefillItemData = ShopCatalogue::Shipped().ItemOf(ContentType::energyRefill);
    handler.enabledAspect = {true, false, {}, IconSprite("hard"), {}};
    handler.disabledAspect = {false, true, "SHOP_ENERGY_FULL", {}, {}};
    return handler;
}

void AddShopShelves(Object& body) {
    AddOffers(body);
    auto& shelves = Row(body, "Shelves", Space::l).Sized({0, shelfHeight});
    // The first entry names the pair type, which the other two then take on.
    for (const auto& [currency, title] : {std::pair{Currency::soft, "SHOP_SECTION_SOFT"},
                                          {Currency::hard, "SHOP_SECTION_HARD"},
                                          {Currency::energy, "SHOP_SECTION_ENERGY"}}) {
        auto& shelf = Column(shelves, "Shelf", Space::s + 2).Flex();
        SectionTitle(shelf, title);
        // Flexible cards divide the shelf's height among them, so a currency with fewer items gets
        // taller cards.
        for (const auto& item : ShopCatalogue::Shipped().ItemsGiving(currency))
            AddCard(shelf, *item).GetRect().Flex();
    }
}

// Lays out the energy items as a row of cards of fixed size. Unlike the shelves, it calls Init at
// once to choose the vertical layout, after AddCard has attached any refill handler.
void AddEnergyCards(Object& body) {
    auto& row = Row(body, "EnergyCards", Space::m - Space::xs).Sized({0, shopCardSize.y});
    for (const auto& item : ShopCatalogue::Shipped().ItemsGiving(Currency::energy)) {
        auto& card = AddCard(row, *item);
        card.GetRect().Sized(shopCardSize);
        card.Init(*item, Layout::vertical);
    }
}

void AddOfferNotifications(Scene& scene) {
    auto& handler = scene.AddObject("OfferNotifications").Add<TimeLimitedItemsHandler>();
    // Ownership is tested once, while the scene is built. A player who has the pack gets a handler
    // with no items to announce.
    if (!AllStats::Inventory().HasStarterPack())
        handler.timeLimitedItems = {ShopCatalogue::Shipped().ItemOf(ContentType::starterPack)};
}

} // namespace Morvale::Halcyn::Scenes

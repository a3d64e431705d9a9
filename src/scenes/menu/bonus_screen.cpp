/*
 * Builds the menu where bonuses are unlocked and upgraded: a row of cards, a panel that describes
 * one bonus, and a popup for a newly unlocked one. The code here lays out widgets and stores
 * references to them in the menu components, which fill in texts and pictures afterwards; hence
 * the many labels without a key. BuildBonusScreen makes the screen first and then adds the two
 * modals to the scene. Cards are not built directly: BonusCard is handed over as a function that
 * turns an empty object into a card.
 */
#include "scenes/menu/menu_scene.h"

#include "menus/bonus_menu/bonus_description_panel.h"
#include "menus/bonus_menu/bonus_menu.h"
#include "menus/bonus_menu/bonus_unlocked_popup.h"
#include "menus/bonus_menu/new_bonus_panel_item.h"
#include "menus/widgets/main_menu_common.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

constexpr Vec2 cardSize{232, 480};
constexpr float gaugeSize = 156;
constexpr float emblemSize = 116;
constexpr float detailsHeight = 172;

void AddEmblem(Object& card, NewBonusPanelItem& item) {
    auto& gauge = AddRect(card, "Gauge").Sized(Vec2(gaugeSize));
    // Later children are drawn over earlier ones, so this order matters: glow, track, level,
    // emblem, lock and burst from back to front.
    item.highlight = Plate(gauge, "New", Shape::glow);
    // The negative margin makes the glow larger than the gauge, so that it shows around the edge.
    Pulse(item.highlight->GetRect().Stretch(-Space::xl), 0.2f);
    Plate(gauge, "Track", "bonus_level_gauge", Palette::line);
    // The same picture as the track, laid exactly over it and filled clockwise, so the filled part
    // reads as the level reached.
    item.levelImage = Plate(gauge, "Level", "bonus_level_gauge").Filled(FillFrom::Clockwise);
    item.iconImage = Plate(gauge, "Emblem", {});
    item.iconImage->GetRect().Sized(Vec2(emblemSize));
    item.lockImage = Icon(gauge, "lock", 48, Palette::muted);
    // Fully transparent at first, so the ring is unseen until its alpha is raised.
    Plate(gauge, "Burst", Shape::ring, Colors::white.WithAlpha(0));
}

struct TimeLine {
    // References to widgets that belong to their objects in the scene; the struct merely carries
    // them from AddTimeLine to the caller and owns nothing.
    LocalizedText &value, &step;
    Image& arrow;
};

TimeLine AddTimeLine(Object& column, std::string key) {
    // The key serves twice, as the block's name and as its label, so it is copied here and moved
    // only at its last use below.
    auto& block = Column(column, key, 0);
    Label(block, std::move(key), Type::overline.Left());
    auto& row = Row(block, "Values", Space::xs, Anchor::left);
    auto& value = KeyedLabel(row, "Value", {}, Type::heading.Left());
    Spacer(row);
    // Made before the step text, although the struct lists it last: the row places its children in
    // the order they are added, and the arrow belongs to the left of the number.
    auto& arrow = Icon(row, "upgrade", 16, Palette::positive);
    return {value, KeyedLabel(row, "Step", {}, Type::number.Sized(17).In(Palette::positive)), arrow};
}

void AddUnlockedDetails(Object& details, NewBonusPanelItem& item) {
    auto& column = Column(details, "Unlocked", Space::s + 2);
    // The item holds this column and the one from AddLockedDetails. Both fill the same area of the
    // card, so just one of them should be active at a time.
    item.unlockVersionGameobject = column.GetObject();
    item.levelText = KeyedLabel(column, "LevelText", {}, Type::overline.Sized(17).In(Palette::accent));
    Divider(column);
    const TimeLine duration = AddTimeLine(column, "BONUS_MENU_DURATION");
    item.durationText = duration.value;
    item.durationUpgradeText = duration.step;
    item.durationImage = duration.arrow;
    const TimeLine cooldown = AddTimeLine(column, "BONUS_MENU_COOLDOWN");
    item.cooldownText = cooldown.value;
    item.cooldownUpgradeText = cooldown.step;
    item.cooldownImage = cooldown.arrow;
}

void AddLockedDetails(Object& details, NewBonusPanelItem& item) {
    auto& column = Column(details, "Locked", Space::s + 2);
    item.lockVersionGameobject = column.GetObject();
    auto& requirement = Row(column, "Requirement", Space::s);
    Label(requirement, "BONUS_MENU_FREE_AT_LEVEL", Type::overline.Sized(17)).letterSpacing = Type::button.letterSpacing;
    item.levelRequierementText = Text(requirement, "Level", {}, Type::number.Sized(17));
    Divider(column);
    Spacer(column, Space::s);
    item.levelProgressionText = Text(column, "Progress", {}, Type::heading);
    // Keeps the moving part of the bar rather than the bar itself, since progress is shown by
    // changing the fill.
    item.levelProgressionFillImage = ProgressBar(column, "ProgressBar").fill;
    Spacer(column);
    Label(column, "BONUS_MENU_OR_UNLOCK_NOW", Type::caption);
}

void BonusCard(Object& object) {
    auto& card = RectOf(object).Sized(cardSize);
    card.Add<VerticalLayout>(Space::s + 2, Margins(Space::l - Space::xs, Space::l - Space::xs));
    card.Add<Image>(Shape::glass);
    auto& item = card.Add<NewBonusPanelItem>();
    // The whole card can be pressed. The upgrade button added further down lies on top of it and
    // has a handler of its own.
    Pressable(card).OnClick(item, &NewBonusPanelItem::OnBonusClick);
    Icon(card, "info", 22, Palette::steel)
        .GetRect()
        .IgnoreLayout()
        .Pin(Anchor::topRight, Vec2(22), Vec2(-Space::s - 2));
    item.verticalSeparation = Plate(card, "Link", {}, Palette::line);
    // A thin bar, Space::m wide and 2 high, shifted right by its own width. It therefore lies
    // outside the card, in the gap before the next one.
    item.verticalSeparation->GetRect().Pin(Anchor::right, {Space::m, 2}, {Space::m, 0});

    AddEmblem(card, item);
    item.nameText = KeyedLabel(card, "Name", {}, Type::heading.Sized(23));
    item.nameText->textRef->GetRect().Sized({0, 30});
    auto& details = AddRect(card, "Details").Sized({0, detailsHeight});
    AddUnlockedDetails(details, item);
    AddLockedDetails(details, item);

    auto& footer = Row(card, "Maxed", Space::s).Flex();
    Icon(footer, "star", 20, Palette::gold);
    Label(footer, "GARAGE_MAXED", Type::button.Sized(17).In(Palette::gold));
    item.buyButton = PriceButton(footer, "Upgrade", UI::HalcynButton::Icon::hard);
    // Stretched over the whole footer and left out of its layout, so it covers the star and the
    // "maxed" label instead of standing beside them.
    item.buyButton->OnClick(item, &NewBonusPanelItem::OnBonusUpgrade).GetRect().IgnoreLayout().Stretch();
    // An opaque sheet moved to the back of the button, behind its caption and price. It hides the
    // "maxed" label beneath, which comes into view once the button is switched off.
    Plate(item.buyButton->GetObject(), "Backing", Shape::solid, Palette::ink).GetObject().SetSiblingIndex(0);
    item.unlockAnimator = card.Add<Animator>("bonus_card");
}

void BuildDescriptionPanel(Scene& scene) {
    auto panel = Modal<BonusDescriptionPanel>(scene, "BonusDescriptionPanel", {},
                                              {.size = {680, 0}, .buttons = {{"OK", "DIALOGBOX_FLOATINGPANEL_OK"}}});
    // The OK button goes through TryClose, so the panel's state decides on the closing.
    panel.frame.onClickButton1.Connect(panel.state, &BonusDescriptionPanel::TryClose);
    AddShortcut(panel.frame);
    auto& row = Row(panel.body, "Content", Space::l, Anchor::left, {0, Space::s});
    panel.state.bonusImage = AddRect(row, "Emblem").Sized(Vec2(168)).Add<Image>().Decorative();

    auto& lines = Column(row, "Lines", Space::m - Space::xs).Flex();
    // The modal was given no title, because it depends on the bonus chosen; the panel's state sets
    // this one instead.
    panel.state.titleText = Text(lines, "Title", {}, Type::title.Left());
    panel.state.descriptionText = KeyedLabel(lines, "Description", {}, Type::body.Left());

    auto& unlocked = CardRow(lines, "Unlocked", Shape::well);
    // The state gets this row and the locked one below as whole objects, so it can switch between
    // them without touching the texts inside.
    panel.state.unlockVersion = unlocked.GetObject();
    panel.state.levelText = KeyedLabel(unlocked, "Level", {}, Type::number.Sized(19).Left());
    Spacer(unlocked);
    Icon(unlocked, "clock", 22, Palette::steel);
    panel.state.durationText = KeyedLabel(unlocked, "Duration", {}, Type::number);

    auto& locked = CardRow(lines, "Locked", Shape::well);
    panel.state.lockVersion = locked.GetObject();
    Icon(locked, "lock", 22, Palette::steel);
    Label(locked, "BONUS_MENU_LOCKED", Type::caption.Left()).GetRect().Flex();
}

void BuildUnlockedPopup(Scene& scene) {
    // Over in 0.64 s, before the next press of a player who presses every 0.8 s: a press during it only skips it.
    constexpr float emblemTime = 0.1f;
    // The clip has to be complete before the modal is created, since it is passed in with the
    // other options. Its paths name objects that are added to the body later on, so "Emblem",
    // "BonusName", "Description" and "Hint" must keep the same spelling in both places.
    AnimationClip intro;
    // The event falls at the moment the emblem pops up, 0.1 s in, so that the sound connected to
    // it below starts with the picture.
    Reveal(intro, "Emblem", emblemTime, Entrance::Pop).Event(emblemTime, "Emblem");
    Reveal(intro, "BonusName", 0.2f);
    Reveal(intro, "Description", 0.28f);
    Reveal(intro, "Hint", 0.36f, Entrance::Fade);
    auto panel = Modal<BonusUnlockedPopup>(scene, "BonusUnlockedPopup", "BONUS_UNLOCKED_TITLE",
                                           {.size = {580, 0},
                                            .heading = Heading::Plate,
                                            .closable = false,
                                            .buttons = {{"OK", "DIALOGBOX_FLOATINGPANEL_OK"}},
                                            .intro = intro});
    BonusUnlockedPopup& popup = panel.state;
    panel.frame.onClickButton1.Connect(popup, &BonusUnlockedPopup::OnClickOK);
    AddShortcut(panel.frame);
    panel.animator.OnEvent("Emblem").Connect(popup, &BonusUnlockedPopup::PlayUnlockedItemSound);

    auto& emblem = AddRect(panel.body, "Emblem").Sized(Vec2(gaugeSize));
    popup.halo = Plate(emblem, "Halo", Shape::glow, Colors::white.WithAlpha(0.8f));
    // The margin is -156 / 3 = -52 on each side, so the halo measures 260 across behind an emblem
    // of 156.
    Pulse(popup.halo->GetRect().Stretch(-gaugeSize / 3), 0.15f);
    popup.bonusImage = Plate(emblem, "Picture", {});
    popup.bonusNameText = KeyedLabel(panel.body, "BonusName", {}, Type::title);
    popup.bonusDescriptionText = KeyedLabel(panel.body, "Description", {});
    KeyedLabel(panel.body, "Hint", "BONUS_UNLOCKED_HINT", Type::caption);
}

} // namespace

void BuildBonusScreen(MenuScene& menu) {
    auto& screen = AddScreenContent(menu, UI::MenuTransitions::Menu::Bonus, "BonusScreen");
    auto& state = screen.Add<BonusMenu>();
    state.ftueHighlightToUnlock = "bonusMenuVisited";
    // Reaches one reference width beyond the screen on the left and on the right, so the menu
    // behind stays darkened there too.
    Plate(screen, "Scrim", {}, Palette::night.WithAlpha(0.72f)).GetRect().Stretch({-Canvas::referenceSize.x, 0});
    auto& back = Header(screen, "MAIN_MENU_BONUSES").OnClick(menu.navigation, &MainMenuCommon::OnClickBackToMain);
    // The key asks the bonus menu first through OnBackKey, whereas the button in the header goes
    // straight back to the main menu.
    AddBackKey(back.GetObject()).onPressed.Connect(state, [&state] { state.OnBackKey(); });
    // The header must have been added already, as it is found by name and dereferenced at once.
    AddHelpButton(*screen.GetObject().FindDescendant("Header"), state);

    auto& column = Column(screen, "Content", Space::l, Anchor::center).Stretch({0, 0, Size::topBar, Space::m});
    // The row keeps the function itself as its prefab, so a change in BonusCard applies to each
    // card made from it. The row is as high as a card, 480.
    Row(column, "Cards").Sized({0, cardSize.y}).Add<NewBonusPanelCommon>().bonusPanelPrefab = BonusCard;
    Label(column, "BONUS_MENU_HINT", Type::body.Sized(18).Outlined());

    BuildDescriptionPanel(menu.scene);
    BuildUnlockedPopup(menu.scene);
}

} // namespace Morvale::Halcyn::Scenes

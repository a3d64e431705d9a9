/*
 * Builds the overlay on which bonuses are dragged into slots before a run. One BonusSlotCommon
 * ties the parts together: slots and draggable bonuses each point to it and are listed in it, and
 * the hint hand picks its start and target from those lists. Construction order therefore matters:
 * slots, then bonuses, then the hand. Each slot carries three looks, locked, buyable and open,
 * built side by side with references kept in the slot. Prices, durations and sounds come from the
 * selector's JSON file, the bonuses from BonusValues.
 */
#include "scenes/game/game_scene.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "game/bonuses/bonus_values.h"
#include "game/flow/pre_run_states.h"
#include "menus/bonus_menu/ui_bonus_lock.h"
#include "menus/bonus_selector/bonus_selector_ftue_hand.h"
#include "menus/bonus_selector/bonus_selector_ready_button.h"
#include "menus/bonus_selector/bonus_slot.h"
#include "menus/bonus_selector/bonus_slot_common.h"
#include "menus/bonus_selector/draggable_bonus.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using namespace Game;

namespace {

// Shared by the slots above and the bonus entries below, so that both rows step by the same
// distance; the card's width is counted in it too.
constexpr float columnWidth = 184;
constexpr float emblemSize = 100;
constexpr float socketSize = 124;
constexpr float slotFooter = 60; ///< below a socket, for its price, timer or message
constexpr TextStyle note = Type::caption.Sized(15);

/// What one state of a slot writes below the socket.
LayoutRect& AddFooter(Object& version) {
    // The offset equals the footer's own height, which puts its top edge against the socket's
    // bottom edge. Being narrower than the column by Space::s, footers of neighbouring slots do
    // not touch.
    return Column(version, "Footer", 2).Pin(Anchor::bottom, {columnWidth - Space::s, slotFooter}, {0, -slotFooter});
}

// The slot's number is also the number of bonuses its text asks for: slot 1 takes the singular
// key, slot 3 the plural one with 3 as its argument.
void AddLockedLook(BonusSlot& slot, int number) {
    auto& version = AddRect(slot.GetObject(), "Locked");
    slot.lockVersion = version.GetObject();
    Plate(version, "Rim", Shape::hexagonOutline, Palette::line.WithAlpha(0.6f));
    Icon(version, "lock", 32, Palette::disabled);
    auto& need =
        KeyedLabel(AddFooter(version), "Need", number == 1 ? "SELECTOR_NEED_BONUS" : "SELECTOR_NEED_BONUSES", note);
    need.overrideForcedArgs = true;
    need.defaultForcedArgs = MakeTextArguments(number);
}

void AddBuyableLook(BonusSlot& slot) {
    auto& version = AddRect(slot.GetObject(), "Buyable");
    slot.buyableVersion = version.GetObject();
    Plate(version, "Rim", Shape::hexagonOutline, Palette::steel);
    Icon(version, "plus", 36, Palette::steel);
    auto& footer = AddFooter(version);
    slot.priceText = Amount(footer, "Price", "soft");
    slot.message = KeyedLabel(footer, "Message", "SELECTOR_OPEN_FOR", note);
    // Written once, while building, so the slot's duration must be set before this function runs.
    // A duration of 1800 shows as 30.
    slot.message->UpdateText(MakeTextArguments(slot.durationTime / 60));
    slot.notEnoughKey = "SELECTOR_NOT_ENOUGH";
    slot.notEnoughColor = Palette::danger;
    slot.notEnoughAnim = version.Add<ClipPlayer>(AnimationClip::Load("selector_refusal"));
}

void AddOpenLook(BonusSlot& slot, int number) {
    auto& version = AddRect(slot.GetObject(), "Open");
    slot.unlockVersion = version.GetObject();
    Plate(version, "Rim", Shape::hexagonOutline, Palette::accent);
    auto& footer = AddFooter(version);
    slot.timerText = Amount(footer, "Timer", "clock", Type::number.Sized(19));
    auto& shortcut = Row(footer, "Shortcut", Space::s);
    Label(shortcut, "SELECTOR_KEY", note.Wrapped(false));
    // Slot 2 shows the keycap for "KEY_BONUS_2", so the slot numbers must match the numbered
    // localization keys.
    Keycap(shortcut, fmt::format("KEY_BONUS_{}", number), 28);
}

void AddSlots(Object& column, BonusSlotCommon& common, const AssetNode& tuning) {
    // The gap is 184 - 124 = 60, which makes socket and gap together one column width. The height
    // adds the footer to the socket, because footers hang outside their sockets and would
    // otherwise overlap the divider below the row.
    auto& row = Row(column, "Slots", columnWidth - socketSize, Anchor::top).Sized({0, socketSize + slotFooter});
    for (const AssetNode& entry : tuning["slots"].Items()) {
        // Counts the sockets already in the row, so the first is 1. Any other child put in this
        // row would shift the names, the required bonuses and the shortcut keys.
        const int number = row.GetObject().ChildCount() + 1;
        auto& socket = AddRect(row, fmt::format("Slot{}", number)).Sized(Vec2(socketSize));
        auto& slot = socket.Add<BonusSlot>();
        slot.bonusSlotCommon = common;
        slot.price = TruncateToInt(entry["price"].Positive());
        slot.durationTime = TruncateToInt(entry["durationTime"].Positive());
        slot.highlightImage = Plate(socket, "Highlight", Shape::glow, Palette::accent);
        // A negative inset lets the glow reach beyond the socket. It starts switched off, and the
        // slot keeps the reference to turn it on.
        slot.highlightImage->GetRect().Stretch(-Space::xl).GetObject().SetActive(false);
        Plate(socket, "Well", Shape::hexagon, Palette::night.WithAlpha(0.85f));
        // The looks read the slot's fields and the socket, so they come after the tuning values
        // and after the well that lies behind them.
        AddLockedLook(slot, number);
        AddBuyableLook(slot);
        AddOpenLook(slot, number);
        common.bonusSlots.emplace_back(slot);
    }
}

/// In the emblem's corner, so that the emblem stays whole beneath it.
Image& AddLockBadge(Object& emblem) {
    constexpr float badgeSize = 40;
    auto& badge = Plate(emblem, "LockBadge", Shape::hexagon, Palette::night);
    badge.GetRect().Pin(Anchor::bottomRight, Vec2(badgeSize), {-Space::xs, Space::xs});
    // Rim and lock are children of the badge, so hiding or moving the returned badge takes them
    // along.
    Plate(badge.GetObject(), "Rim", Shape::hexagonOutline, Palette::line);
    Icon(badge.GetObject(), "lock", badgeSize / 2, Palette::muted);
    return badge;
}

// Copies the wobble player and the highlight from the bonus, so both must be set before this call.
void AddLockLook(DraggableBonus& bonus, const BonusUI& look) {
    auto& lock = bonus.GetObject().Add<UI_BonusLock>();
    lock.bonusType = look.type;
    lock.bonusUI = look;
    lock.greyColor = Color::Hex(0x3a4260).WithAlpha(0.5f);
    lock.wobbleAnim = bonus.wobbleAnim;
    lock.highlight = bonus.highlight;
    lock.backgroundImage = Plate(bonus.GetObject(), "Backing", Shape::hexagonOutline);
    lock.backgroundImage->material.tint = look.fontColor.WithAlpha(0.35f);
    lock.bonusImage = Plate(bonus.GetObject(), "Emblem", {});
    lock.lockImage = AddLockBadge(bonus.GetObject());
}

// Makes one entry of the list: a fixed place with an outline, a name and, on top of the place, the
// icon that can be dragged. The name takes the bonus's colour once unlocked; until then it is
// muted and the required player level stands beneath it.
void AddBonus(Object& row, const BonusObject& data, BonusSlotCommon& common, Object& dragLayer) {
    const BonusUI& look = BonusValues::UIData()[data.type];
    auto& entry = Column(row, "Entry", Space::xs).Sized({columnWidth, 0});
    auto& place = AddRect(entry, "Place").Sized(Vec2(emblemSize));
    Plate(place, "Trace", Shape::hexagonOutline, Palette::line).GetRect().Stretch(Space::s);
    Label(entry, look.keyName, Type::button.Sized(16).In(data.IsUnlocked() ? look.fontColor : Palette::muted));
    if (!data.IsUnlocked())
        KeyedLabel(entry, "Requirement", "PLAYER_LEVEL_X", note).UpdateText(MakeTextArguments(data.levelRequierement));

    // The icon is a child of the place and not the place itself. When it is dragged off to the
    // temporary parent, the place keeps its room in the layout and the outline marks where the
    // icon belongs.
    auto& icon = AddRect(place, std::string(ToString(data.type))).Sized(Vec2(emblemSize));
    auto& bonus = icon.Add<DraggableBonus>();
    bonus.bonusType = data.type;
    bonus.bonusSlotCommon = common;
    bonus.temporaryParent = dragLayer;
    bonus.highlight = Plate(icon, "Highlight", Shape::glow);
    bonus.highlight->GetRect().Stretch(-Space::xl).GetObject().SetActive(false);
    bonus.animName = "selector_wobble";
    bonus.wobbleAnim = icon.Add<ClipPlayer>(AnimationClip::Load(bonus.animName));
    AddLockLook(bonus, look);
    common.draggableBonusList.emplace_back(bonus);

    // One rim for each bonus, tied to it by BonusFollowTarget. It has the socket's size of 124,
    // not the emblem's 100, so that it matches the outline of a slot.
    auto& marker = AddRect(dragLayer, "SlotRim").Sized(Vec2(socketSize));
    marker.Add<BonusFollowTarget>().bonus = bonus;
    Plate(marker, "Rim", Shape::hexagonOutline, look.fontColor);
}

// Needs at least one slot and one bonus in the shared lists, since it takes the front of each.
void AddHand(Object& screen, BonusSlotCommon& common) {
    constexpr float size = 72;
    constexpr Vec2 fingertip{0.39f, 0.95f};
    auto& holder = AddRect(screen, "Hint");
    auto& picture = AddRect(holder, "Hand").Sized(Vec2(size));
    // With the pivot on the fingertip, placing the hand on a target puts the finger there and not
    // the picture's middle. For a size of 72 the pivot lies 28.08 along the width and 68.4 along
    // the height.
    picture.SetPivot(fingertip);
    // A larger dark copy behind the hand serves as its outline against bright backgrounds.
    Icon(picture, "hand", size + Space::s, Palette::night.WithAlpha(0.7f));
    Icon(picture, "hand", size);
    picture.GetObject().SetActive(false);

    const auto& bonuses = common.draggableBonusList;
    // The first unlocked bonus is the one to demonstrate. If none is unlocked, the hand falls back
    // to the first in the list.
    const auto usable = std::ranges::find_if(bonuses, [](const auto& bonus) { return bonus->IsUnlocked(); });
    auto& hand = holder.Add<BonusSelectorFTUEHand>();
    hand.targetSlot = common.bonusSlots.front();
    // Starts from the icon's parent, the place in the list, because the icon itself moves while it
    // is dragged.
    hand.bonusTransform = RectOf(*(usable == bonuses.end() ? bonuses.front() : *usable)->GetObject().Parent());
    hand.slotTransform = hand.targetSlot->GetRect();
    hand.handTransform = picture;
    hand.handMoveTime = 0.9f;
    hand.handMoveCurve = Curve::EaseInOut(0, 0, 1, 1);
    hand.handMoveAnimator = holder.Add<Animator>().AddState(AnimationClip::Load("selector_hand"));
    // Disabled so that the clip does not run before the hint is wanted. The event names connected
    // below must match those in the "selector_hand" clip.
    hand.handMoveAnimator->SetEnabled(false);
    hand.handMoveAnimator->OnEvent("Replace").Connect(hand, &BonusSelectorFTUEHand::ReplaceHand);
    hand.handMoveAnimator->OnEvent("Move").Connect(hand, &BonusSelectorFTUEHand::StartMovingHand);
    common.ftueHand = hand;
}

void AddReadyButton(Object& column, BonusSelectorState& state) {
    auto& row = Row(column, "Ready", Space::m).Sized({320, 60});
    row.Add<Image>(Shape::solid, Palette::accent);
    auto& button = row.Add<BonusSelectorReadyButton>();
    AddFeedback(row);
    Icon(row, "play", Size::icon, Palette::ink);
    button.texts = {Label(row, "SELECTOR_READY", Type::heading.In(Palette::ink))};
    button.pressedAspect.fontMaterial = FontMaterial::Glow(Colors::white);
    button.OnClick(state, &BonusSelectorState::Exit);
    auto& keys = AddShortcut(row, confirmKeys);
    keys.keys.push_back(Key::KeypadEnter);
    // A key press goes through the button's own onClick, so keyboard and pointer share one path
    // and whatever is connected there runs for both.
    keys.onPressed.Connect(button, [&button] { button.onClick(); });
    PutHintInside(row, Anchor::right);
}

} // namespace

void BuildBonusSelector(GameScene& game) {
    const AssetNode tuning = Assets::Json("menus/bonus_selector.json");
    auto& screen = Overlay(Screen(game.scene, "BonusSelectorCanvas"), "BonusSelector", 0.35f);
    screen.GetObject().SetActive(false);
    auto& state = screen.Add<BonusSelectorState>();
    state.alsoAnimateStructures = true;

    auto& common = screen.Add<BonusSlotCommon>();
    common.audioSource = screen.Add<AudioSource>();
    for (const AssetNode& sound : tuning["bonusSounds"].Items())
        common.bonusSounds.push_back({ReadBonusType(sound["type"]), AudioClip::Sound(sound.Get<std::string>("clip"))});

    auto& column = Column(screen, "Content", Space::l, Anchor::center).Stretch({0, 0, Size::topBar, Space::m});
    auto& card = Column(column, "Loadout", Space::m - Space::xs, Anchor::top, {Space::l, Space::m + Space::xs});
    // As wide as its slots plus the padding on both sides: three slots give 3 * 184 = 552 plus
    // twice Space::l.
    card.Sized({columnWidth * static_cast<float>(tuning["slots"].Items().size()) + 2 * Space::l, 0});
    card.Add<Image>(Shape::glass);
    Label(card, "SELECTOR_TITLE", Type::title.Sized(30));
    // Without an unlocked bonus there is nothing to drag, so the hint changes to a text that says
    // so, in gold.
    if (common.NbBonusUnlock() > 0)
        Label(card, "SELECTOR_HINT", Type::caption.Sized(17));
    else
        Label(card, "SELECTOR_HINT_NO_BONUS", Type::body.In(Palette::gold));
    AddSlots(card, common, tuning);
    Divider(card);

    auto& list = Row(card, "BonusList", 0, Anchor::top);
    // Sits on the screen and not in the card, so a dragged icon leaves the card's layout; added
    // after the content, it lies above it.
    auto& dragLayer = AddRect(screen, "Dragged");
    for (const BonusObject& bonus : BonusValues::Data().bonusList)
        AddBonus(list, bonus, common, dragLayer);
    AddReadyButton(column, state);
    AddHand(screen, common);
}

} // namespace Morvale::Halcyn::Scenes

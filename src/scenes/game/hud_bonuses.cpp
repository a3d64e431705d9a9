/*
 * Builds the bonus widgets of the HUD: a row of buttons that fire bonuses, a centred row of icons
 * for active bonuses, and a slow motion icon. Each builder creates the rectangles, adds a game
 * component and hands it references to them, so showing, moving and timing are left to the
 * components. `BuildHudBonuses` dereferences `game.hud`, so the HUD must exist before it runs.
 */
#include "scenes/game/game_scene.h"

#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_activator.h"
#include "game/bonuses/bonus_values.h"
#include "game/hud/hud_bonuses.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Theme;

namespace {

constexpr float buttonSize = 84;
constexpr float iconSize = 40;
constexpr float iconRowDepth = 106; ///< from the top of the screen: just below the score
constexpr Color spentEmblem{0.3f, 0.32f, 0.4f, 0.95f};

// Puts the timer on the button itself and its visuals in children. The halo and the cooldown text
// start inactive and the flash starts with its canvas group at 0, so a new button shows little
// more than its face until the timer's state changes.
BonusTimer& AddTimer(LayoutRect& button) {
    auto& timer = button.Add<BonusTimer>();
    auto& halo = Plate(button, "Halo", Shape::glow, Colors::white.WithAlpha(0.9f));
    timer.myAnim = Pulse(halo.GetRect().Stretch(-0.42f * buttonSize), 0.18f);
    halo.GetObject().SetActive(false);

    auto& face = AddRect(button, "Face");
    timer.bonusBackgroundImage = AddRect(face, "Spent").Add<Image>(spentEmblem);
    timer.bonusFillImage = AddRect(face, "Charge").Add<Image>().Filled(FillFrom::Anticlockwise).Decorative();
    timer.cooldownText = Text(face, "Cooldown", {}, Type::heading.Outlined());
    timer.cooldownText->GetObject().SetActive(false);

    auto& flash = Plate(button, "Flash", Shape::hexagonOutline);
    flash.GetObject().Add<CanvasGroup>(0.0f);
    timer.anim = flash.GetObject().Add<ClipPlayer>(AnimationClip::Load("hud_bonus_flash"));
    timer.accents = {halo, flash};
    return timer;
}

// `slot` counts from zero and indexes `numberedKeys`, so it must stay below that array's size;
// slot 0 makes the object "Bonus1". A click and the key both call `ActivateBonus` on the same
// activator, so a change there affects both ways in.
BonusActivator& AddBonusButton(Object& panel, std::size_t slot) {
    auto& button = AddRect(panel, fmt::format("Bonus{}", slot + 1)).Sized(Vec2(buttonSize));
    auto& activator = button.Add<BonusActivator>();
    activator.bonusTimer = AddTimer(button);
    activator.anim = button.Add<ClipPlayer>(AnimationClip::Load("hud_bump"));
    Pressable(button, Shape::hexagon).OnClick(activator, &BonusActivator::ActivateBonus);

    AddShortcut(button, numberedKeys[slot]).onPressed.Connect(activator, &BonusActivator::ActivateBonus);
    return activator;
}

void AddBonusButtons(Object& hud) {
    auto& common = hud.Add<HUD_BonusCommon>();
    auto& panel = Row(hud, "BonusPanel", 0, Anchor::right);
    // One button's width for each numbered key: four keys, for example, would give 4 * 84 = 336.
    panel.Pin(Anchor::bottomRight, {buttonSize * std::size(numberedKeys), buttonSize},
              {-Space::m, Space::screen + Space::s});
    // Activators are stored in slot order, so index 0 of `bonusActivators` belongs to the first
    // numbered key.
    for (std::size_t slot = 0; slot < std::size(numberedKeys); ++slot)
        common.bonusActivators.emplace_back(AddBonusButton(panel, slot));
    common.bonusPanelAnimation = Appear(panel, Entrance::FromBelow);
    // Left inactive, so the row stays unseen until other code activates it; the entrance kept in
    // `common` is there for that moment.
    panel.GetObject().SetActive(false);
}

LayoutRect& AddPlace(Object& parent, std::string name, Vec2 position) {
    return AddRect(parent, std::move(name)).Pin(Anchor::center, Vec2(iconSize), position);
}

Image& AddEmblem(Object& parent, BonusType type, Vec2 position) {
    auto& place = AddPlace(parent, std::string(ToString(type)), position);
    return place.Add<Image>(BonusValues::UIData()[type].sprite).Decorative();
}

/// What is running, where the player's eyes are.
void AddActiveIcons(Object& hud) {
    // One icon size above the top edge: an icon of 40 centred there has its lower side 20 above
    // the edge, still out of view.
    const Vec2 offScreen(0, iconSize);
    auto& root = AddRect(hud, "ActiveBonuses").Pin(Anchor::top, {0, 0});
    auto& display = root.Add<HUD_BonusDisplay>();
    display.basePosition = AddPlace(root, "Rest", offScreen);
    for (const BonusUI& look : BonusValues::UIData().bonusList) {
        display.bonusImage.push_back({look.type, AddEmblem(root, look.type, offScreen).GetRect()});

        // The icon just added is counted, so `points` gets one layout for each number of icons:
        // entry 0 has one place, entry 1 has two, and so on.
        const auto count = static_cast<float>(display.bonusImage.size());
        auto& layout = display.points.emplace_back();
        // Spreads the places evenly about the middle: one icon sits at x = 0, two at -20 and 20,
        // three at -40, 0 and 40.
        for (float place = 0; place < count; ++place)
            layout.points.emplace_back(AddPlace(root, "Place", {(place - (count - 1) / 2) * iconSize, -iconRowDepth}));
    }
    // Pickups alone raise `OnSoftCollected`, and their kinds have no icon: a bonus is active from its own event.
    Subscribe(display, Event::OnBonusActivated, [&display](BonusType type) { display.OnBonusEvent(type, +1); });
}

/// Nothing on the road gives a slow motion, so the icon stays in its unusable place.
void AddSlowMotionStock(Object& hud) {
    // The root is pinned to the right edge, so +40 lies outside the screen and the negated value
    // lies 40 inside it.
    const Vec2 offScreen(iconSize, 0);
    auto& root = AddRect(hud, "SlowMotionStock").Pin(Anchor::right, {0, 0});
    auto& stock = root.Add<HUD_Slowmotion>();
    stock.notUsableTransform = AddPlace(root, "NotUsable", offScreen);
    stock.usableTransform = AddPlace(root, "Usable", -offScreen);
    stock.slowmotionImage = AddEmblem(root, BonusType::Slowmotion, offScreen);
}

} // namespace

void BuildHudBonuses(GameScene& game) {
    AddBonusButtons(*game.hud);
    AddActiveIcons(*game.hud);
    AddSlowMotionStock(*game.hud);
}

} // namespace Morvale::Halcyn::Scenes

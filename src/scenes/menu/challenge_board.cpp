/*
 * Builds the part of the main menu that shows the current challenge, or a locked notice in its
 * place, and the animation that swaps one for the other. Both panels are children of one board and
 * hand their widgets to the `MainMenu` state through its fields. The unlock clip addresses its
 * targets by the object names given here, so renaming an object means renaming its tracks. The
 * clip's two events call back into the state, while rewards, level and badges are refreshed
 * through `KeepShowing`.
 */
#include "scenes/menu/menu_scene.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "game/challenges/challenge.h"
#include "game/challenges/rewards_givers.h"
#include "menus/states/main_menu.h"
#include "scenes/challenges.h"
#include "scenes/menu/main_screen.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using Menus::MainMenu;

namespace {

// Their ratio, 44 / 140 or about 0.31, is also the scale at which the flying badge lands in
// `UnlockClip`.
constexpr float lockedBadgeSize = 140, smallBadgeSize = 44;
constexpr float lockedHeight = 340;

/// The current difficulty's badge, hanging from the top left of a panel by its centre.
LayoutRect& AddBadge(Object& panel, std::string name, float size, Vec2 place) {
    // Staying out of the layout lets the badge overlap the panel's edge. With the pivot at the
    // centre, `place` is where the middle goes, and the clip scales the badge about that point.
    auto& badge = AddRect(panel, std::move(name)).IgnoreLayout().Pin(Anchor::topLeft, Vec2(size));
    badge.SetPivot(Anchor::center);
    badge.SetAnchoredPosition(place);
    auto& image = badge.Add<Image>().Decorative();
    KeepShowing(badge, [&image] { image.sprite = BadgeSprite(Difficulty::Current()); });
    return badge;
}

void AddRewardLine(Object& body) {
    auto& line = Row(body, "Reward", Space::m, Anchor::left);
    Label(line, "MAIN_MENU_REWARD", Type::overline.Left()).GetRect().Flex();
    // The order soft, hard, energy must match `values` below, since the two arrays are paired by
    // index.
    const std::array<Ref<RichText>, 3> amounts{Amount(line, "Soft", "soft"), Amount(line, "Hard", "hard"),
                                               Amount(line, "Energy", "energy")};
    KeepShowing(line, [amounts] {
        // With no current challenge the line keeps whatever it showed last.
        const Game::Challenge* challenge = Game::Challenge::current();
        if (!challenge)
            return;
        const int level = Game::ChallengeRewardsGiver::RewardLevel();
        const Game::ChallengeReward& reward = challenge->Rewards;
        // The bonus multiplies the soft reward alone. The array's element type is deduced, so the
        // three expressions must have the same type.
        const std::array values{reward.GetSoftReward(level) * AllStats::Global().BonusSoft(),
                                reward.GetHardReward(level), reward.GetEnergyReward(level)};
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            amounts[i]->SetText(std::to_string(values[i]));
            // The parent groups the number with its icon, so an amount of zero disappears as a
            // whole: rewards of 50, 0 and 2 leave soft and energy showing.
            amounts[i]->GetObject().Parent()->SetActive(values[i] > 0);
        }
    });
}

void AddChallengePanel(Object& board, MainMenu& state) {
    const FramedPanel panel = SidePanel(board, "Challenge", "MAIN_MENU_CHALLENGE");
    state.centerUnlocked = panel.root.GetObject();
    state.unlockedBadgeImage = AddBadge(panel.root, "DifficultyBadge", smallBadgeSize, {46, -frameUnit / 2});
    auto& level = Text(*state.unlockedBadgeImage, "Level", {}, Type::number.Sized(16));
    // Looks up the level of the current difficulty on each refresh, so the number changes along
    // with the badge it sits on.
    KeepShowing(level.GetRect(), [&level] {
        level.SetText(std::to_string(AllStats::Global().playerLevel[Difficulty::Current()].Value()));
    });
    auto& captions = Row(panel.body, "Captions");
    Label(captions, "MAIN_MENU_OBJECTIVES", Type::overline.Left()).GetRect().Flex();
    Label(captions, "MAIN_MENU_SKIP", Type::overline.Right());
    AddObjectiveList(panel.body);
    Divider(panel.body);
    AddRewardLine(panel.body);
}

void AddLockedPanel(Object& board, MainMenu& state) {
    auto& locked = Column(board, "Locked", 0, Anchor::bottom).Sized({0, lockedHeight});
    // Starts hidden, leaving the challenge's panel on show until the state or the clip switches
    // the two.
    locked.GetObject().SetActive(false);
    state.centerLocked = locked.GetObject();

    auto& card = Card(locked, "LockedCard", Shape::glass).Flex();
    Plate(card, "Ground", Shape::solid, Palette::ink.WithAlpha(0.8f)).GetRect().Stretch(2);
    auto& layout = card.GetObject().Get<VerticalLayout>();
    layout.padding = Space::l;
    layout.spacing = Space::s + Space::xs;
    layout.align = Anchor::bottom;
    TintByDifficulty(Label(card, "MAIN_MENU_LOCKED", Type::heading));
    state.lockedProgressText = KeyedLabel(card, "Progress", {}, Type::body);
    state.lockedProgressBar = ProgressBar(card, "ProgressBar").fill;
    state.lockedProgressSingularKey = "MAIN_MENU_LOCKED_SINGULAR";
    state.lockedProgressPluralKey = "MAIN_MENU_LOCKED_PLURAL";
    // Writes one key per difficulty with no bounds check, so `difficultyLevelsKeys` needs at least
    // as many places as `allDifficultyLevels`, in the same order.
    std::ranges::transform(allDifficultyLevels, state.difficultyLevelsKeys.begin(), DifficultyKey);

    // Half of 140 is 70, so the badge's top edge lies `Space::l` below the top of the panel. The
    // state keeps the position because the badge leaves it during the flight.
    state.lockedBadgeImageNormalPosition = {sideColumnWidth / 2, -Space::l - lockedBadgeSize / 2};
    // The badge is a child of `locked` and not of the card: the clip sets the card's alpha to 0,
    // and the badge must stay visible while it flies.
    state.lockedBadgeImage = AddBadge(locked, "LockedBadge", lockedBadgeSize, state.lockedBadgeImageNormalPosition);
    AddRect(*state.lockedBadgeImage, "Padlock").Sized(Vec2(48)).Add<Image>(IconSprite("lock")).Decorative();
}

/// The padlock shakes and bursts; the badge flies to the corner of the challenge's panel, which then takes over.
AnimationClip UnlockClip(float flightSeconds) {
    // Times are in seconds. With a flight of 0.5 the padlock shakes until 0.6 and is gone by 0.9,
    // the badge takes off at 1.1 and lands at 1.6, and the panels swap at 1.7.
    constexpr float burst = 0.6f, takeOff = 1.1f;
    const float landing = takeOff + flightSeconds, end = landing + 0.1f;
    // Each track ends on the pose of a locked screen, which is hidden by then.
    const auto until = [end](std::vector<Keyframe> keys, float rest) {
        // The stepped key holds the last animated value until `end` and then jumps to `rest`, so
        // the padlock does not slowly reappear in between.
        keys.emplace_back(end, rest, Ease::Step);
        return keys;
    };
    return AnimationClip("Unlock")
        .Key("Challenge", Animated::Active, {{0, 0}, {end, 1}})
        .Key("Locked", Animated::Active, {{0, 1}, {end, 0}})
        .Key("LockedCard", Animated::Alpha, {{0, 0}, {end, 1, Ease::Step}})
        .Key("Padlock", Animated::Rotation, {{0, 0}, {0.15f, 14}, {0.3f, -14}, {0.45f, 14}, {burst, 0}})
        .Key("Padlock", Animated::Scale, until({{burst, 1}, {burst + 0.3f, 2.4f, Ease::Out}}, 1))
        .Key("Padlock", Animated::Alpha, until({{burst, 1}, {burst + 0.3f, 0, Ease::Out}}, 1))
        .Key("LockedBadge", Animated::Scale,
             until({{burst, 1},
                    {burst + 0.2f, 1.3f, Ease::Out},
                    {takeOff, 1.2f},
                    {landing, smallBadgeSize / lockedBadgeSize}},
                   1))
        .Event(takeOff, "TakeOff")
        .Event(end, "End");
}

} // namespace

void AddChallengeBoard(Object& column, MainMenu& state) {
    auto& board = Column(column, "Board", 0, Anchor::bottom);
    AddChallengePanel(board, state);
    AddLockedPanel(board, state);

    // The flight time is read once, here. Changing `badgeImageAnimationTime` later would not alter
    // the clip.
    auto& animator = board.Add<Animator>().AddState(UnlockClip(state.badgeImageAnimationTime));
    // Disabled when built, so the unlock does not play until the animator is enabled.
    animator.SetEnabled(false);
    animator.OnEvent("TakeOff").Connect(state, &MainMenu::MoveLockedBadgeImageToUnlockPosition);
    animator.OnEvent("End").Connect(state, &MainMenu::StopMovingLockImage);
    animator.OnEvent("End").Connect(state, &MainMenu::OnAnimationEnd);
    state.difficultyLevelUnlockAnimator = animator;
}

} // namespace Morvale::Halcyn::Scenes

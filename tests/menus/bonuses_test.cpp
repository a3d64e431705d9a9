/*
 * Plays the bonus menus through their buttons, keys and drags, and checks the profile, the purse
 * and the screen afterwards. A bonus level of -1 means locked and 0 is the first usable level.
 * Tests write levels, money or saved slots into the profile before opening a menu, since the menu
 * builds its view from them. The first tests deal with unlocking and upgrading, the later ones
 * with choosing bonuses for a run.
 */
#include "menus/spending_test.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "menus/bonus_selector/bonus_slot.h"
#include "menus/bonus_selector/draggable_bonus.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Menus;
using enum BonusType;

using BonusMenuTest = SpendingTest;

// Player level 3 reaches two bonuses, shown one after the other. Shield is still locked while the
// popup for Magnet is open, and Multiplicator, not reached yet, stays locked to the end.
TEST_F(BonusMenuTest, ThePopupUnlocksEveryReachedBonusInTurn) {
    Profile().playerLevel[DifficultyLevel::Easy] = 3;
    Play("until BonusUnlockedPopup\nseconds 2\nexpect /texts has \"MAGNET\"");
    EXPECT_EQ(Profile().BonusLevels[Shield].Value(), -1);
    Play("click OK\nseconds 2\nexpect /texts has \"SHIELD\"\nclick OK\nuntil MainMenu 2");
    EXPECT_EQ(Profile().BonusLevels[Shield].Value(), 0);
    EXPECT_EQ(Profile().BonusLevels[Multiplicator].Value(), -1);
}

// Saved levels outside the range are treated as the nearest end: -9 counts as locked, so the first
// purchase gives level 0, and 99 counts as the top, where there is no upgrade left to click.
TEST_F(BonusMenuTest, LevelsAreBoughtFromLockedToTheTopWhateverLevelWasSaved) {
    Profile().BonusLevels[Magnet].SetValue(-9);
    Profile().BonusLevels[Shield].SetValue(99);
    // Exactly the price of the five steps from locked to level 4, 63 in all, so the purse has to
    // end at 0.
    Profile().HardCurrency = 5 + 5 + 10 + 17 + 26;
    Open("Bonuses");
    EXPECT_ANY_THROW(Play("click ShieldPanel/Upgrade"));
    for (int level = 0; level <= 4; ++level) {
        Play("click MagnetPanel/Upgrade");
        EXPECT_EQ(Profile().BonusLevels[Magnet].Value(), level);
    }
    EXPECT_ANY_THROW(Play("click MagnetPanel/Upgrade"));
    EXPECT_EQ(Crystals(), 0);

    const int& refusals = Count(Event::OnFailToSpendHard);
    // With nothing left to spend the button can still be clicked, but it reports a refusal and the
    // bonus stays locked.
    Play("click ShockwavePanel/Upgrade");
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Profile().BonusLevels[Shockwave].Value(), -1);
}

TEST_F(BonusMenuTest, ANewBonusIsCelebratedOnceAndGlowsUntilItIsRead) {
    Profile().BonusLevels[Shield].SetValue(1);
    Open("Bonuses");
    EXPECT_TRUE(Profile().UnlockedThings.IsUnlocked("bonusItem_Shield"));
    EXPECT_TRUE(Named("ShieldPanel/New").ActiveSelf());
    // The saved level 1 is shown as Level 2, since levels are counted from 0. The first Escape
    // closes the description and the second leaves the menu, so the badge is checked on a newly
    // opened one.
    Play("click ShieldPanel\nuntil BonusDescriptionPanel\nseconds 1\nexpect /texts has \"Level 2\"\n"
         "key press Escape\nseconds 1\nexpect /states has \"BonusMenu\"\nkey press Escape");
    Open("Bonuses");
    EXPECT_FALSE(Named("ShieldPanel/New").ActiveSelf());
}

// Gives each test a profile in which Magnet and Shield can be used. Other bonuses stay locked
// unless a test opens them.
class BonusSelectorTest : public SpendingTest {
protected:
    void SetUp() override {
        SpendingTest::SetUp();
        Profile().BonusLevels[Magnet].SetValue(0);
        Profile().BonusLevels[Shield].SetValue(0);
    }
    void Enter() {
        Open("Play");
        Play("until BonusSelectorState\nseconds 2");
    }
    // Finds both ends by name and turns their positions into fractions of the screen. The pointer
    // counts y from the other edge, so a height of 0.25 becomes 0.75. Two frames after each step
    // let the canvas notice it before the next.
    void Drag(std::string_view from, std::string_view to) {
        const auto at = [](std::string_view name) {
            const Vec2 place =
                RectOf(Named(fmt::format("BonusSelector/{}", name))).WorldPosition() / Canvas::ScreenSize();
            return fmt::format("0 {} {}\nframes 2\n", place.x, 1 - place.y);
        };
        Play("pointer down " + at(from) + "pointer move " + at(to) + "pointer up " + at(to));
    }
    // Reads the profile and not the icons, so it shows what would be saved. An empty slot reads as
    // Soft.
    static std::array<BonusType, 3> Saved() {
        auto& slots = Profile().SaveBonusSlots;
        return {slots[0].bonusType, slots[1].bonusType, slots[2].bonusType};
    }
    static BonusSlot& Slot(int number) { return Named(fmt::format("Slot{}", number)).Get<BonusSlot>(); }
    // An icon is home only when it hangs under its place in the list again and sits exactly at its
    // centre.
    static bool InList(const std::string& bonus) {
        Object& icon = Named("BonusSelector/" + bonus);
        return icon.Parent()->name == "Place" && RectOf(icon).AnchoredPosition() == Vec2(0);
    }
};

// Slots 1 and 2 are paid for when first filled, one by a drag and one by two clicks. Swapping,
// clicking a bonus out, replacing Shield by Magnet and dropping on something that is no slot must
// all be free. The purse is therefore down by just the two prices at the end.
TEST_F(BonusSelectorTest, BonusesAreDraggedInSwappedReplacedAndTakenOutAndEachSlotIsPaidOnce) {
    Enter();
    Drag("Magnet", "Slot1");
    Play("click Shield\nclick Slot2");
    EXPECT_EQ(Saved(), (std::array{Magnet, Shield, Soft}));
    Drag("Magnet", "Slot2");
    EXPECT_EQ(Saved(), (std::array{Shield, Magnet, Soft}));

    Play("click Magnet");
    EXPECT_TRUE(InList("Magnet"));
    Drag("Magnet", "Slot1");
    EXPECT_EQ(Saved(), (std::array{Magnet, Soft, Soft}));
    EXPECT_TRUE(InList("Shield"));
    Drag("Magnet", "Ready");
    EXPECT_EQ(Saved(), (std::array{Soft, Soft, Soft}));
    EXPECT_TRUE(InList("Magnet"));
    EXPECT_EQ(Coins(), 500 - Slot(1).price - Slot(2).price);
}

TEST_F(BonusSelectorTest, ReadyShowsTheKeysThatPressItAndTakesThemOnlyWhereItCouldBeClicked) {
    Enter();
    EXPECT_EQ(Inspection::Find("Ready/Keycap").size(), 1);
    Play("expect /texts lacks \"A\"\naxis 0\nframes 2\nexpect /texts has \"A\"");
    // Still one keycap after the controller input: the hint is exchanged, not added beside the old
    // one.
    EXPECT_EQ(Inspection::Find("Ready/Keycap").size(), 1);
    UI::NewDialogBoxes::ShowDialog("COMMON_OFF", UI::DialogType::YES_NO);
    // These presses would start the run if they reached Ready through the open dialog. Once Escape
    // has closed it, the same button does start the run.
    Play("frames 2\nkey press Return\nkey press Keypad Enter\nbutton down\nframes 2\nbutton up\nseconds 1");
    Play("expect /states has \"BonusSelectorState\"\nkey press Escape\nframes 2\nbutton down\nuntil GameState 1");
}

TEST_F(BonusSelectorTest, ALockedBonusALockedSlotAndAnEmptyPurseAreRefusedForFree) {
    Profile().SoftCurrency = 150;
    Enter();
    Drag("Shockwave", "Slot1");
    // Tries to place the locked bonus without a drag, so the slot has to refuse it by itself.
    EXPECT_EQ(Slot(1).Add(Named("BonusSelector/Shockwave").Get<DraggableBonus>(), 1), nullptr);
    Drag("Magnet", "Slot3");
    Drag("Magnet", "Slot2");
    EXPECT_EQ(Saved(), (std::array{Soft, Soft, Soft}));
    EXPECT_TRUE(InList("Magnet"));
    EXPECT_EQ(Coins(), 150);
    Play("expect /texts has \"Not enough coins\"");
}

// A filled slot lasts 1800 seconds. The first is over by one second, and the second has half its
// time left, which the later 900 seconds use up. The third is new but holds a bonus that is
// locked, so it comes back empty. Nothing is charged for the slot that returns filled.
TEST_F(BonusSelectorTest, OpenSlotsComeBackFilledForFreeUntilTheirTimeIsUp) {
    Profile().BonusLevels[Slowmotion].SetValue(0);
    Profile().SaveBonusSlots[0] = {true, Magnet, Countdown::Now() - 1801};
    Profile().SaveBonusSlots[1] = {true, Shield, Countdown::Now() - 900};
    Profile().SaveBonusSlots[2] = {true, Shockwave, Countdown::Now()};
    Enter();
    EXPECT_EQ(Saved(), (std::array{Soft, Shield, Soft}));
    EXPECT_EQ(Coins(), 500);

    Play("clock 900\nframes 2");
    EXPECT_EQ(Saved(), (std::array{Soft, Soft, Soft}));
    EXPECT_EQ(Slot(2).GetCurrentState(), BonusSlot::eState::Buyable);
    EXPECT_TRUE(InList("Shield"));
}

TEST_F(BonusSelectorTest, TheHandWaitsForAUsableBonusAndLeavesWithTheFirstPlacement) {
    const auto handShown = [] { return Named("BonusSelector/Hand").ActiveSelf(); };
    // Starts a run and restarts before entering the selector again, so the hand is judged by what
    // was saved.
    const auto runAgain = [this] {
        Play("button down\nbutton up\nuntil GameState 2\nrestart");
        Enter();
    };
    Profile().BonusLevels.Init(true);
    Enter();
    EXPECT_FALSE(handShown());

    Profile().BonusLevels[Shield].SetValue(0);
    runAgain();
    EXPECT_TRUE(handShown());
    Drag("Shield", "Slot1");
    EXPECT_FALSE(handShown());
    // Takes the bonus out again, so the slot is empty on the next visit. The hand must stay away
    // all the same, because one placement was enough.
    Play("click Shield");
    runAgain();
    EXPECT_FALSE(handShown());
}

} // namespace
} // namespace Morvale::Halcyn::Testing

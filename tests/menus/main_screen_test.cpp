/*
 * Runs the real main menu through scripted keys, buttons and pointers, and checks the profile, the
 * active state and the shown texts. Most cases prepare the profile through OpenMenu before the
 * menu is built, while popup cases stop earlier, since popups come up ahead of the menu.
 * PlayActionTest adds energy bookkeeping: it sets a half-refilled tank, starts runs and collects
 * the delays of the energy notifications. The last case feeds the menu random input and then
 * checks that a run can still be started.
 */
#include "main_menu_test.h"

#include "data/profile/refills.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/math/random.h"
#include "framework/notifications_mediator.h"
#include "framework/utils/date_and_time.h"
#include "menus/states/main_menu.h"
#include "menus/widgets/connect_button_handler.h"

namespace Morvale::Halcyn::Testing {

namespace {

using enum DifficultyLevel;
using testing::ElementsAre;
using testing::HasSubstr;

class PlayActionTest : public MainMenuTest {
protected:
    // Connect after the menu is open, so that delays holds just what the test's own actions
    // schedule.
    void ListenToNotifications() {
        NotificationsMediator::Instance().simpleNotificationEvent.Connect(
            listener, [this](int seconds, const NotificationTexts&, NotificationProfile profile, bool) {
                if (profile == NotificationProfile::Energy)
                    delays.push_back(seconds);
            });
    }

    // Leaves the tank `missing` points short, with the current point already refilling for
    // `secondsIntoRefill`. SetEnergy(2, 100) means two points short and 100 seconds gained on the
    // next one.
    static void SetEnergy(int missing, int secondsIntoRefill) {
        Profile().Energy = Profile().EnergyMax - missing;
        Profile().EnergyTimeStamp = DateAndTime::GetTimeStamp(Time::UtcNow()) - secondsIntoRefill;
    }

    // Seconds until the full tank, in the order they were announced.
    std::vector<int> delays;
};

TEST_F(PlayActionTest, ARunCostsOnePointHoweverOftenPlayIsPressedAndAnnouncesTheFullTank) {
    // Normal, because a run there costs a point.
    OpenMenuOnNormal();
    ListenToNotifications();
    SetEnergy(2, 100);
    // Three presses in a row, of which one may count.
    Play("key press Return\nbutton down\nbutton up\nkey press Return");
    EXPECT_EQ(Profile().Energy, Profile().EnergyMax - 3);
    const int period = EnergyIncrementer::Instance().secondsBeforeEachGain;
    // Three points are now missing and 100 seconds have already passed, so the wait is 3 * period
    // - 100. The clock may tick once in between, hence one second of slack: a period of 600 allows
    // 1699 or 1700. ElementsAre also demands a single announcement.
    EXPECT_THAT(delays, ElementsAre(testing::AllOf(testing::Ge(3 * period - 101), testing::Le(3 * period - 100))));
    Play("within 3 /scene \"Game\"");
}

TEST_F(PlayActionTest, AFreeRunKeepsTheRefillsProgress) {
    OpenMenu();
    SetEnergy(1, 100);
    const int stamp = Profile().EnergyTimeStamp;
    Play("button down\nbutton up\nwithin 3 /scene \"Game\"");
    EXPECT_EQ(Profile().Energy, Profile().EnergyMax - 1);
    // The stamp marks the start of the refill, so moving it would cost the player the 100 seconds.
    EXPECT_EQ(Profile().EnergyTimeStamp, stamp);
}

TEST_F(PlayActionTest, AFullTankSchedulesNoNotification) {
    OpenMenu();
    ListenToNotifications();
    Play("click Play\nwithin 3 /scene \"Game\"");
    EXPECT_THAT(delays, ElementsAre());
}

TEST_F(PlayActionTest, NoPanelOpensOverAScreenThatIsLeaving) {
    OpenMenu();
    // AddSoft is clicked while the menu is already leaving for the garage, and the garage must
    // still come up.
    Play("click Garage\nclick AddSoft\nuntil Garage 2\nseconds 1\nkey press Escape\nuntil MainMenu 2\nseconds 1");
    Play("key press Return");
    // This event opens the missing currency panel on a resting menu. Here the run is already
    // starting, and the game scene has to arrive regardless.
    InvokeUnmanaged(Event::OnFailToSpendHard, false);
    Play("within 3 /scene \"Game\"");
}

TEST_F(MainMenuTest, ALockedDifficultyShowsWhatItTakesAndCannotBePlayed) {
    // Hard opens at level 20 of Normal, so 12 leaves 8 to go and fills the bar to 12 / 20 = 0.6.
    OpenMenuOnNormal([] { Profile().playerLevel[Normal] = 12; });
    Play("click Hard");
    EXPECT_THAT(TextsOf("Locked/Progress"), ElementsAre(HasSubstr("8 more challenges on NORMAL")));
    EXPECT_FLOAT_EQ(The<Menus::MainMenu>().lockedProgressBar->fillAmount, 0.6f);
    Play("expect /buttons lacks \"Play\"\nkey press Return\nseconds 2\nexpect /scene \"MainMenu\"");

    // One short of the limit, to check the singular wording.
    Profile().playerLevel[Normal] = 19;
    Play("click DifficultyTitle\nclick Hard");
    EXPECT_THAT(TextsOf("Locked/Progress"), ElementsAre(HasSubstr("1 more challenge on")));
    // Opening and closing the choice without picking brings Play back, on Easy rather than on the
    // locked Hard.
    Play("click DifficultyTitle\nclick DifficultyTitle\nexpect /buttons has \"Play\"");
    EXPECT_EQ(Difficulty::Current(), Easy);
}

TEST_F(MainMenuTest, SlidingOverTheDifficultiesSelectsOnlyOpenOnes) {
    OpenMenuOnNormal();
    // One unbroken gesture: press on Easy, slide over Normal to Hard and release there. Hard is
    // locked, so Normal stays selected from the second step on.
    for (const auto& [action, button] :
         {std::pair{"down", "Easy"}, {"move", "Normal"}, {"move", "Hard"}, {"up", "Hard"}}) {
        const Vec2 at =
            Inspection::Find(button).at(0)->Get<LayoutRect>().WorldArea().At({0.5f, 0.5f}) / Canvas::ScreenSize();
        // Scripts count y from the top and the canvas from the bottom, so a height of 0.25 is sent
        // as 0.75.
        Play(fmt::format("pointer {} 0 {} {}\nframes 1", action, at.x, 1 - at.y));
        EXPECT_EQ(Difficulty::Current(), action == std::string("down") ? Easy : Normal);
    }
}

TEST_F(MainMenuTest, TheConnectSignHoldsThePointerYetPressesItsButton) {
    OpenMenu();
    // Keeps the callback that comes with each request, so the test decides when the sign is
    // hidden.
    std::vector<std::function<void()>> asked;
    Menus::ConnectButtonHandler::OnConnection().Connect(
        listener, [&](std::function<void()> hide) { asked.push_back(std::move(hide)); });
    FindInScenes<Menus::ConnectButtonHandler>()->connectButton->GetObject().SetActive(true);
    Play("frames 1");
    Object& sign = *Inspection::Find("Connect/Icon").at(0);
    const Vec2 at = sign.Get<LayoutRect>().WorldArea().Center() / Canvas::ScreenSize();
    Play(fmt::format("mouse move {} {}\nframes 10", at.x, 1 - at.y));
    EXPECT_EQ(Inspection::Find("Connect/Icon/Halo").at(0)->Get<Image>().tint.a, 1);
    Play("click Connect/Icon");
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_EQ(asked.size(), 1);

    asked.front()();
    Play("frames 1");
    EXPECT_TRUE(Inspection::Find("Connect").empty());
}

TEST_F(MainMenuTest, TheFirstStartLeavesALockedDifficulty) {
    // Set before the menu is built, as a saved choice would be, while Hard is still locked.
    OpenMenu([] { Difficulty::SetCurrent(Hard); });
    EXPECT_EQ(Difficulty::Current(), Easy);
}

TEST_F(MainMenuTest, NewDifficultiesAreAnnouncedOneAVisitAndCelebratedOnce) {
    Play("veteran");
    // Level 5 of Easy opens Normal and level 20 of Normal opens Hard, so two announcements are due
    // at once.
    Profile().playerLevel[Easy] = 5;
    Profile().playerLevel[Normal] = 20;
    SilenceBonusPopups();
    Play("until DifficulyUnlockedPanel\nseconds 3\nexpect /texts has \"NORMAL UNLOCKED\"\nclick OK\nuntil MainMenu 1");
    // Hard is already current although its own announcement is still to come.
    EXPECT_EQ(Difficulty::Current(), Hard);

    // The first time, the objective button is held back for a moment.
    Play("seconds 0.5\nexpect /buttons lacks \"BuyObjective\"\nwithin 3 /buttons has \"BuyObjective\"");
    Play("click Garage\nuntil DifficulyUnlockedPanel 2\nseconds 3\nexpect /texts has \"HARD UNLOCKED\"\nclick OK");
    // On the second visit it is there after two frames, so the delay is not repeated.
    Play("seconds 1\nclick Back\nuntil MainMenu 2\nframes 2\nexpect /buttons has \"BuyObjective\"");
}

TEST_F(MainMenuTest, TheWelcomeCountsUpWithoutOvershootingAndGivesNothing) {
    Driver();
    // Ends the tutorial by hand and moves on one stage, because "veteran" would skip the welcome.
    Profile().FTUE.CompleteTutorial();
    Profile().FTUE.NextStage();
    Play("until WelcomePopup");
    std::vector<int> shown;
    // Returning false keeps the game running for the full 3 seconds, which turns the condition
    // into a sampler of the text.
    Driver().RunUntil(
        [&] {
            // Drops the leading "+ ", so "+ 500" becomes 500.
            for (const std::string& text : TextsOf("SoftGift/Amount"))
                shown.push_back(std::stoi(text.substr(2)));
            return false;
        },
        3);
    // A rising series that ends on 500 cannot have gone above it, and more than ten different
    // values show a count rather than a jump.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 10u);
    EXPECT_EQ(shown.back(), 500);
    // The balance starts at 500, so crediting the gift would make it 1000.
    EXPECT_EQ(Profile().SoftCurrency, 500);
}

TEST_F(MainMenuTest, BuyingTheLastObjectivePaysWhatThePopupShowsOnce) {
    OpenMenu([] {
        Profile().SoftCurrency = 100'000;
        AllStats::Inventory().AddNonConsumable("softx2");
    });
    Play("click BuyObjective\nseconds 1\nclick BuyObjective\nseconds 1");
    // Read before the third and last objective, so the difference is the reward alone.
    const int hardBefore = Profile().HardCurrency;
    Play("click BuyObjective\nuntil ChallengeComplete 1");
    EXPECT_THAT(TextsOf("ChallengeCompletePopup/Level"), ElementsAre("0"));
    // The reward is already in the balance when the popup appears. The same figure after OK shows
    // that neither the counting nor the button pays again.
    const int soft = Profile().SoftCurrency;
    Play("seconds 2\nexpect /texts has \"x2\"");
    EXPECT_THAT(TextsOf("ChallengeCompletePopup/Level"), ElementsAre("1"));
    EXPECT_THAT(TextsOf("HardReward/Amount"), ElementsAre(fmt::format("+ {}", Profile().HardCurrency - hardBefore)));

    Play("click OK\nseconds 1\nexpect /buttons has \"BuyObjective\"");
    EXPECT_EQ(CurrentState(), "MainMenu");
    EXPECT_EQ(Profile().SoftCurrency, soft);
    EXPECT_EQ(Profile().playerLevel.Total(), 1);
}

TEST_F(MainMenuTest, AKeyHeldFromOnePopupPressesNothingOnTheNextAndTheNextPressCounts) {
    Play("veteran");
    Profile().playerLevel[Easy] = 1;
    AllStats::Run()[Easy].levelReward.single = 1;
    // Return goes down on the first popup and comes up on the second, having been held there for
    // 1.5 seconds.
    Play("until ChallengeComplete\nseconds 0.3\nkey down Return\nuntil BonusUnlockedPopup 1\nseconds 1.5\nkey up "
         "Return");
    // MAGNET still being shown proves that the held key closed nothing. A fresh press does close
    // it, and its release over the menu must not start a run.
    Play("frames 2\nexpect /texts has \"MAGNET\"\nbutton down\nuntil MainMenu 1\nseconds 1\nbutton up\nseconds 1");
    EXPECT_EQ(CurrentState(), "MainMenu");
    EXPECT_EQ(Profile().BonusLevels[BonusType::Magnet].Value(), 0);
    EXPECT_EQ(Profile().playerLevel[Easy].Value(), 2);
}

TEST_F(MainMenuTest, APopupTakesAPressThatBeginsSoonAfterItAppears) {
    OpenMenu();
    // Key and button take different routes, so both are tried 0.3 seconds after the panel appears.
    for (const char* press : {"key press Return", "button down\nframes 3\nbutton up"}) {
        Play(fmt::format("click Help\nuntil HelpPanel 1\nseconds 0.3\n{}\nframes 2", press));
        EXPECT_EQ(CurrentState(), "MainMenu") << press;
        Play("seconds 1");
    }
}

TEST_F(MainMenuTest, RandomInputNeverBreaksTheMenuNorTrapsThePlayer) {
    OpenMenuOnNormal([] {
        Profile().SoftCurrency = 6000;
        Profile().HardCurrency = 150;
    });
    // A fixed seed, so that a failing run can be repeated.
    RandomGenerator chance(7);
    const auto anywhere = [&] { return fmt::format("{} {}", chance.Range(0.0f, 0.66f), chance.Range(0.0f, 1.0f)); };
    for (int step = 0; step < 3000; ++step) {
        auto buttons = Inspection::ReachableButtons();
        // Play would leave the menu, Quit would end the game and Version sends logs.
        std::erase_if(buttons, [](Object* button) {
            return button->name == "Play" || button->name == "Quit" || button->name == "Version";
        });
        // Range leaves out its upper end for integers: of ten values, 0 is Escape, 1 a drag
        // released in a corner and the other eight a button.
        const int action = chance.Range(0, 10);
        if (action == 0 || buttons.empty()) {
            Play("key press Escape");
        } else if (action == 1) {
            Play(fmt::format("mouse down {}\nframes 1\nmouse move {}\nframes 1\nmouse up 0 0", anywhere(), anywhere()));
        } else {
            Object& button = *buttons[static_cast<std::size_t>(chance.Range(0, static_cast<int>(buttons.size())))];
            const Vec2 at = *Inspection::ClickPoint(button) / Canvas::ScreenSize();
            Play(fmt::format("mouse down {0} {1}\nmouse up {0} {1}", at.x, 1 - at.y));
        }
        // Short, uneven waits let some inputs fall in the middle of a transition.
        Driver().Frames(chance.Range(1, 12));
        ASSERT_GE(std::min({Profile().SoftCurrency.Value(), Profile().HardCurrency.Value(), Profile().Energy.Value()}),
                  0);
    }
    // Backs out of whatever is open, with OK where a panel offers it and Escape elsewhere.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto buttons = Inspection::ReachableButtons();
        const bool asked = std::ranges::any_of(buttons, [](Object* button) { return button->name == "OK"; });
        Play(asked ? "click OK\nseconds 1" : "key press Escape\nseconds 1");
    }
    Play("click Easy\nlaunch");
}

} // namespace

} // namespace Morvale::Halcyn::Testing

/*
 * Checks what the game hands to the services around it: analytics events, adverts, notifications
 * and error reports. The analytics tests read the events back from the file they are written to,
 * and the advert tests share that fixture because an advert leaves its trace in the same events.
 * Notifications are followed by moving the clock and looking at what the device has shown. The
 * reporter tests collect the reports in memory, while the last test sends one the whole way to the
 * test server.
 */
#include "online_test.h"

#include "framework/events/halcyn_object_extensions.h"
#include "online/ads/ads_player.h"
#include "online/analytics/funnel_checker.h"
#include "online/notifications/notification_manager.h"
#include "online/reporting/bug_reporter.h"
#include "platform/desktop/stored_notifications.h"
#include "support/engine_test.h"

#include <sstream>
#include <thread>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using MorvaleTools::BugReporter::BugReporter;

class Analytics : public RunTest {
protected:
    Analytics() { settings.clear(); } // as a player has them, without the developer tools

    // Each line of the file is one JSON object. A missing file reads as no events, so a test can
    // expect that nothing was sent.
    std::vector<Json> Events() {
        std::istringstream lines(Services().files->Read("analytics.jsonl").value_or(""));
        std::vector<Json> events;
        for (std::string line; std::getline(lines, line);)
            events.push_back(Json::parse(line));
        return events;
    }

    /// Without the prefix and the test group.
    Names EventNames() {
        Names names;
        for (const Json& event : Events()) {
            const std::string name = event["event"];
            EXPECT_THAT(name, StartsWith("RELEASE_"));
            // Cuts from "_Group" on, then the 8 characters of "RELEASE_": "RELEASE_Crash_GroupX"
            // becomes "Crash". Without a group find returns npos, and the name is kept to its end.
            names.push_back(name.substr(0, name.find("_Group")).substr(8));
        }
        return names;
    }

    // Leaves the game in the death state with a second gone by, so the offers to revive can be
    // clicked.
    void Die() {
        StartRun();
        HitAnEnemy();
        Play("until DeathState 2\nseconds 1");
    }
};

TEST_F(Analytics, TheFunnelSendsEachStepOnceASecondApart) {
    Play("seconds 3");
    AllStats::Global().playerLevel.AddLevel(DifficultyLevel::Easy, 5);
    InvokeUnmanaged(Event::OnLevelEarned);
    Play("seconds 6\nrestart");
    // The same event as before the restart. The list below still holds five names, so what was
    // sent is remembered across starts.
    InvokeUnmanaged(Event::OnLevelEarned);
    Play("seconds 6");
    EXPECT_THAT(EventNames(), ElementsAre("FirstLoading", "FirstRun", "FirstReward", "FirstChallenge", "UnlockNormal"));
    const auto events = Events();
    // From the second event to the fifth there are three gaps of one second each.
    EXPECT_EQ(events.back()["time"].get<int>() - events.at(1)["time"].get<int>(), 3);
}

TEST_F(Analytics, AnEarlyProfileHasNoGroupInItsFunnelAndAnEarlierOneNoFunnel) {
    options.unixNow = 1'589'000'000; // 9 May 2020
    Play("seconds 2");
    EXPECT_THAT(Events(), IsEmpty());
    // The same profile sends nothing with a first launch on 9 May 2020 and does send with one on
    // 20 May, so the limit lies between the two.
    AllStats::UtilsStats().FirstLaunchDate = Platform::UtcTime(std::chrono::sys_days(2020y / 5 / 20));
    Online::FunnelChecker::SendEvent(Online::eRetentionStep::Loading);
    Play("seconds 1");
    // Compared with the raw name, because EventNames would cut a group off and hide it.
    EXPECT_EQ(Events().at(0)["event"], "RELEASE_FirstLoading");
}

TEST_F(Analytics, FirstTimeStepsAreSentOnlyInOrderWithinOneStart) {
    Play("frames 1");
    AllStats::Global().FTUE.NextStage();
    AllStats::Global().FTUE.NextStage();
    Play("seconds 4\nrestart");
    AllStats::Global().FTUE.NextStage();
    Play("seconds 3");
    EXPECT_THAT(EventNames(), ElementsAre("FirstLoading", "Brand_New", "First_Challenge_Complete"));
}

TEST_F(Analytics, ARunIsReportedFromItsCrashToItsEnd) {
    Die();
    Play("click Revive\nuntil GameState 1\nseconds 4");
    HitAnEnemy();
    // Nobody answers the second death, so these seconds let it run out and the end of the run be
    // reported.
    Play("seconds 12");
    EXPECT_THAT(EventNames(),
                IsSupersetOf({"Crash", "AdOffer_v2", "OnClickReviveWithHard", "Easy_TimedRun", "FirstRun"}));
    // The event is sent for both crashes, while the funnel's own record notes the name once.
    EXPECT_EQ(std::ranges::count(EventNames(), "Crash"), 2);
    EXPECT_EQ(std::ranges::count(AllStats::UtilsStats().funnelSentEvents, "Crash"), 1);
}

TEST_F(Analytics, TheCreditsReportThemselvesWhenTheyOpen) {
    Play("veteran\nuntil MainMenu\nseconds 3");
    // Looked at before the credits open, so that the one event counted below must come from
    // opening them.
    EXPECT_THAT(EventNames(), Not(Contains("CreditsOpened")));
    Play("click Options\nseconds 1\nclick Credits\nseconds 2");
    EXPECT_EQ(std::ranges::count(EventNames(), "CreditsOpened"), 1);
}

using Adverts = Analytics;

TEST_F(Adverts, OneWatchedToItsEndRevivesAndAnInterruptedOneStartsAgain) {
    Die();
    // The pause comes 4 seconds into the advert. After the resume it is still running at 4.5
    // seconds and over by 6.5, so it started again: with the first 4 seconds counted, 4.5 more
    // would have made 8.5 and ended it. Escape must not close it either.
    const int hard = AllStats::Global().HardCurrency;
    Play("click ReviveWithAd\nseconds 4\nexpect /buttons []\nkey press Escape\npause\nresume\nseconds 4.5\n"
         "expect /states has \"DeathState\"\nuntil GameState 2\nseconds 3");
    // The advert pays for this revival, so the hard currency must stay as it was.
    EXPECT_EQ(AllStats::Global().HardCurrency, hard);
    auto names = EventNames();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Ad"); });
    EXPECT_THAT(names, ElementsAre("AdOffer_v2", "AdStart_v2", "AdSkip_v2", "AdStart_v2", "AdComplete_v2"));
}

TEST_F(Adverts, WhenNoneComesThePlayerIsToldAndTheCountdownEndsTheRun) {
    // Claims to be supported and initialized but is never ready, which is the case of no advert
    // being on offer. Show fails the test, since nothing may be shown then.
    struct NoFill : Platform::Adverts {
        bool IsSupported() const override { return true; }
        void Initialize(const std::string&, bool) override {}
        bool IsInitialized() const override { return true; }
        bool IsReady(const std::string&) const override { return false; }
        void Show(const std::string&) override { ADD_FAILURE(); }
        void SetListener(Platform::AdvertListener*) override {}
    };
    Die();
    Services().adverts = std::make_shared<NoFill>();
    Play("click ReviveWithAd\nwithin 6 /texts has \"No advert could be shown.\"\nseconds 1\nclick OK\n"
         "expect /states has \"DeathState\"\nwithin 15 /states lacks \"DeathState\"");
    // The death state was left because the countdown ran out, not through a revival.
    EXPECT_FALSE(Live().HasRevived);
}

class Notifications : public GameTest {
protected:
    void SetUp() override {
        Play("frames 1");
        InvokeUnmanaged(Event::OnSetNotificationActive, true);
    }

    static void Schedule(int seconds, const char* title, NotificationProfile profile) {
        // True is passed for Energy alone: a second energy notification takes the place of the
        // first, while those for items add up.
        NotificationsMediator::SetNotification(seconds, {title, ""}, profile, profile == NotificationProfile::Energy);
    }

    static const std::vector<int>& IDs(NotificationProfile profile) {
        return AllStats::Global().Notifications[profile];
    }

    Names Shown() {
        Names titles;
        for (const auto& notification : *Driver().Device().shownNotifications)
            titles.push_back(notification.title);
        return titles;
    }
};

TEST_F(Notifications, TheyOutliveARestartAndADeliveredOneFreesItsId) {
    using enum NotificationProfile;
    Schedule(900, "late offer", Item);
    Schedule(100, "early offer", Item);
    Schedule(50, "replaced", Energy);
    Schedule(200, "energy", Energy);
    EXPECT_THAT(IDs(Item), ElementsAre(3, 4));
    EXPECT_THAT(IDs(Energy), ElementsAre(1));

    // The clock commands add up. After 150 seconds the offer due at 100 is shown, after 250 the
    // energy due at 200, and the offer due at 900 is still pending.
    Play("restart\nclock 150\nframes 1\nclock 100\nframes 1");
    EXPECT_THAT(Shown(), ElementsAre("early offer", "energy"));
    Schedule(10, "next offer", Item);
    // The delivered offer gave its id back, so the new one gets it instead of a 5.
    EXPECT_THAT(IDs(Item), ElementsAre(3, 4));

    InvokeUnmanaged(Event::OnSetNotificationActive, false);
    Schedule(10, "unwanted", Item);
    EXPECT_THAT(IDs(Item), IsEmpty());
    Play("clock 9000\nframes 1");
    // 9000 seconds pass the late offer's 900 too, so switching notifications off has also
    // withdrawn those already scheduled.
    EXPECT_THAT(Shown(), SizeIs(2));
}

TEST_F(Notifications, AClickWaitsAWhileForItsProfilesAction) {
    struct Clicking : Platform::Desktop::StoredNotifications {
        Clicking() : StoredNotifications(Services().files, Services().clock, {}) {}
        // Hands the clicks over once; the exchange leaves the list empty for the next call.
        std::vector<Platform::Notification> TakeClicked() override { return std::exchange(clicks, {}); }
        std::vector<Platform::Notification> clicks;
    };
    const auto service = std::make_shared<Clicking>();
    Services().notifications = service;
    for (const char* type : {"Item", "Energy", "Shop"})
        service->clicks.push_back({.userData = {{"event_type", type}}});

    Names opened;
    const Tracked owner;
    Play("seconds 19");
    // Subscribed 19 seconds after the start, which is still in time for the waiting click. Energy
    // follows at 21 seconds and gets nothing, so the wait ends between the two.
    NotificationsMediator::Subscribe(owner, NotificationProfile::Item, [&] { opened.push_back("Item"); });
    Play("seconds 2");
    NotificationsMediator::Subscribe(owner, NotificationProfile::Energy, [&] { opened.push_back("Energy"); });
    Play("seconds 1");
    EXPECT_THAT(opened, ElementsAre("Item"));
    EXPECT_EQ(log.Take("Unexpected event_type : Shop"), 1);
}

class Reporter : public EngineTest {
protected:
    struct Collector : BugReporter {
        void SendBugToServer(const std::string& report) override { reports.push_back(report); }
        Names reports;
    };

    ~Reporter() override { log.Take("mishap"); }

    Collector& reporter = NewObject().Add<Collector>();
};

TEST_F(Reporter, ErrorsAreReportedAtMostEveryTenSecondsWithAllThatWasLogged) {
    reporter.blackListConditions = "known;other";
    // Called after the list is set, so that the reporter takes up the two conditions separated by
    // the semicolon.
    reporter.OnRemoteSettingsCompleted();
    Log::Warning(" careful\r\nnow ");
    Log::Error("a known mishap");
    Seconds(2);
    EXPECT_THAT(reporter.reports, IsEmpty());

    // The errors come at 0, 3 and 12 seconds. The second falls within ten seconds of the first
    // report and has to wait, and the third still gets into the same report, which makes two
    // reports for three errors.
    for (const auto& [text, seconds] : {std::pair("mishap 1", 3), {"mishap 2", 9}, {"mishap 3", 2}}) {
        Log::Error("{}", text);
        Seconds(seconds);
    }
    ASSERT_THAT(reporter.reports, SizeIs(2));
    // The first mishap has number 2, right after the warning, so the blacklisted error neither
    // appears nor uses up a number.
    EXPECT_THAT(
        reporter.reports[0],
        AllOf(StartsWith("TYPE:\r\n\tAutomatic send\r\n\r\n\r\nERRORS:\r\n\t2\t\t[LOG ERROR] mishap 1\r\n\t\t\t   "),
              HasSubstr("LOGS:\r\n- 1\t[12:00:00.0000][0]\t\t[Warning] careful\r\n\t\t\t          now\r\n- 2"),
              Not(HasSubstr("known"))));
    EXPECT_THAT(reporter.reports[1], AllOf(HasSubstr("mishap 1"), HasSubstr("mishap 2"), HasSubstr("mishap 3")));
}

using ReporterThread = Reporter;

TEST_F(ReporterThread, OtherThreadsAreRecordedInABoundedTailAndTriggerNothing) {
    const auto chatter = [] {
        // Each line is padded to 100 characters, so the two threads log about 400,000 characters,
        // far more than one report may hold.
        for (int line = 0; line < 2000; ++line)
            Log::Message("{:-<100}", line);
        Log::Error("a mishap elsewhere");
    };
    std::jthread first(chatter), second(chatter);
    for (int frame = 0; frame < 200; ++frame) {
        reporter.OnRemoteSettingsCompleted();
        Frames();
    }
    // Joined here rather than at the end of the scope, so that both errors are in before the
    // reporter gets its two seconds.
    first.join();
    second.join();
    Seconds(2);
    EXPECT_THAT(reporter.reports, IsEmpty());

    Log::Error("a mishap here");
    Seconds(2);
    // The error of this thread triggers the report, which then also carries what the other threads
    // logged.
    ASSERT_THAT(reporter.reports, ElementsAre(HasSubstr("a mishap elsewhere")));
    EXPECT_LT(reporter.reports[0].size(), 3 * BugReporter::longestText);
}

using ErrorReport = OnlineTest;

TEST_F(ErrorReport, ReachesTheServerUnderASafeNameAndWithoutTheCredentialOrTheDataFolder) {
    StartPlayed();
    ConnectWell();
    AllStats::Global().PlayerName = "../../etc/x y";
    // A folder in the place of the temporary file makes the save fail with a message about a path.
    // It has something in it, so a plain remove cannot clear it away.
    std::filesystem::create_directories(*options.dataFolder / "mySave.txt.tmp" / "in the way");
    AllStats::RequestSave();
    ASSERT_TRUE(Driver().RunUntil([&] { return log.Contains("Could not write the save file"); }, 5));
    Log::Error("a mishap");
    AwaitRequest("ReportBug");
    const Json report = LastRequest("ReportBug");
    // The dots, slashes and the space of the name are dropped.
    EXPECT_EQ(report["fileName"], "etcxy_" + Network::PlayerID());
    // Skips the 8 characters of "android_" and looks for the rest of the player's id.
    EXPECT_THAT(report["fileContent"].get<std::string>(),
                AllOf(HasSubstr("[LOG ERROR] a mishap"), Not(HasSubstr(Network::PlayerID().substr(8))),
                      HasSubstr("Cannot create mySave.txt.tmp: Is a directory"),
                      Not(HasSubstr(options.dataFolder->string()))));
    log.Take("a mishap");
    std::filesystem::remove_all(*options.dataFolder / "mySave.txt.tmp");
    log.Take("Could not write the save file");
}

} // namespace
} // namespace Morvale::Halcyn::Testing

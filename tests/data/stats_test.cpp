/*
 * Checks the saved profile, the tallies of a run, the timed refills and the records kept per
 * difficulty. The state sits behind static accessors on AllStats and Difficulty, so a test changes
 * it through one call and sees the effect through another. Time moves only when a test moves it:
 * Step and Frames run the engine, and device.clock shifts the clock the refills read.
 */
#include "data/difficulty/difficulty.h"
#include "data/profile/refills.h"
#include "data/profile/score_in_game.h"
#include "data/profile/stats_names_list.h"
#include "data/profile_test.h"
#include "data/stats/converted_speed.h"
#include "engine/assets/asset_node.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/date_and_time.h"

#include <climits>
#include <fstream>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace std::chrono_literals;
using enum DifficultyLevel;
using StatsTest = ProfileTest;

TEST_F(StatsTest, ANewProfileHasItsDefaults) {
    GlobalStats& global = AllStats::Global();
    EXPECT_EQ(global.PlayerName.Value(), "Player");
    EXPECT_EQ(global.SocialID.Value(), "default");
    EXPECT_EQ(global.SoftCurrency.Value(), 500);
    EXPECT_EQ(global.HardCurrency.Value(), 12);
    EXPECT_EQ(global.Brake.type, PilotStat::Type::Brake);
    // Ship names match whatever their case, so this spelling still finds the starting ship.
    EXPECT_TRUE(global.UnlockedShip.ContainShipName("cORVEL"));
    EXPECT_EQ(global.UnlockedShip.ShipCount(), 1);
    EXPECT_EQ(global.BonusLevels[BonusType::MultiplicatedSoft].Value(), -1);
    EXPECT_FALSE(global.CurrentChallenges[Hard].HasValidData(3));
    EXPECT_EQ(AllStats::RecordStats().highestRank[Extreme].Value(), -1);
    EXPECT_FALSE(SaveMarker::IsMarked());
}

TEST_F(StatsTest, TheEnergyGroupIsDrawnOnceAndOnlyTheFirstGetsMore) {
    std::map<std::string, int> tanks;
    // Each pass wipes the profile and draws again. The map keeps the last maximum seen per group,
    // and the comparison holds only if both groups turn up within twenty draws.
    for (int i = 0; i < 20; ++i) {
        AllStats::saveData().ReinitData();
        ABTestAttribution::AttributeGroups();
        const GlobalStats& global = AllStats::Global();
        EXPECT_EQ(global.Energy.Value(), global.EnergyMax.Value());
        tanks[global.energyTestGroup.GroupName()] = global.EnergyMax;
    }
    EXPECT_EQ(tanks, (std::map<std::string, int>{{"Group1", 10}, {"Group2", 5}}));
}

TEST_F(StatsTest, OnlyRealChangesRequestASave) {
    GlobalStats& global = AllStats::Global();
    ChallengeObjectiveStats& challenge = global.CurrentChallenges[Hard] = ChallengeObjectiveStats(3);
    // Every entry runs twice, and only the first run may ask for a save. Spending 12 uses up the
    // whole starting balance, so the second attempt changes nothing. InputMode() is a read, yet
    // its first call requests a save too.
    const std::function<void()> requestOnlyTheFirstTime[] = {
        [&] { global.UnlockedThings.Unlock("garage"); },
        [&] { global.timeLimitedItems.CheckItem("offer"); },
        [&] { global.SaveBonusSlots[6].isUnlocked = true; },
        [&] { EXPECT_EQ(global.OptionControl.InputMode(), InputMode::analog); },
        [&] { challenge.SetCompleted(1, true); },
        [&] { global.HardCurrency.Spend(12); },
        [&] { Difficulty::SetCurrent(Hard); },
    };
    for (const auto& change : requestOnlyTheFirstTime) {
        SCOPED_TRACE(&change - requestOnlyTheFirstTime);
        EXPECT_TRUE(RequestsSave(change));
        EXPECT_FALSE(RequestsSave(change));
    }
    EXPECT_FALSE(RequestsSave([] { AllStats::saveData().Clone(); }));
}

TEST_F(StatsTest, AShipIsPaidForBeforeItIsOwned) {
    GlobalStats& global = AllStats::Global();
    std::string calls;
    const auto enough = [&] {
        calls += fmt::format("left {}, ships {};", global.SoftCurrency.Value(), global.UnlockedShip.ShipCount());
    };
    // With 500 in hand, 501 is refused and 500 accepted. The expected text fixes the order inside
    // BuyShip: at the success callback the money is gone but the ship count is still 1.
    for (const int price : {501, 500})
        global.UnlockedShip.BuyShip("Vesper", price, global.SoftCurrency, enough, [&] { calls += "short;"; });
    EXPECT_EQ(calls, "short;left 0, ships 1;");

    global.UnlockedShip.GetShipStat("VESPER", ShipStatTier::ShipStatType::Brake)->Upgrade();
    // Unlocking an owned ship must keep its entry; a fresh one would lose the brake upgrade just
    // made.
    global.UnlockedShip.UnlockShip("Vesper");
    EXPECT_EQ(global.UnlockedShip.listUnlockedShips().At("vesper").brake.Value(), 1);
}

TEST_F(StatsTest, LevelsAndTextForms) {
    UpgradableStat level(-1);
    level.Downgrade();
    EXPECT_EQ(level.Value(), 0);
    EXPECT_FALSE(level.CanUpgrade(0));
    EXPECT_TRUE(PilotStat().CanUpgrade(0));
    EXPECT_EQ(log.Take("Maximum level is reached"), 1);

    EXPECT_TRUE(EditableStat<float>(NAN) == EditableStat<float>(NAN));
    EXPECT_EQ(EditableStat<float>(1.0f / 3).ToString(), "0.3333333");
    EXPECT_EQ(EditableStat<std::string>().ToString(), "null");

    ModifiableInt modded = 3;
    modded.Mod = [](int base) { return base * 2; };
    EXPECT_EQ(modded.ToString(), "3 modded to 6");
    modded.Reset();
    EXPECT_EQ(modded.Get(), 3);
}

TEST_F(StatsTest, AConvertedSpeedAddsTheGroundSpeedOnceWhenRead) {
    // The arithmetic works on the bare number: (-2 + 10) / 4 = 2. The ground speed is set
    // afterwards and still counts, once, when the value is read: 2 + 10 = 12.
    const ConvertedSpeed speed = (ConvertedSpeed(-2) + 10) / 4;
    AllStats::Temporary().GroundSpeed = 10;
    EXPECT_EQ(static_cast<float>(speed), 12);
}

TEST_F(StatsTest, CountersFlushIntoEarlierRunsAndLeaveTheRewardsAlone) {
    RunStats& run = AllStats::CurrentRun();
    run.tutorialAvoidEnemy.single = 5;
    run.softReward.single = 9;
    // The flush moves the 5 into the total of earlier runs, so the later 3 stands for this run
    // alone. Progress with false gives 3 / 4; with true it uses 3 + 5 = 8, giving 8 / 4 capped at
    // 1, and 8 / 16. A target of 0 is reached once anything has been counted.
    run.FlushValues();
    run.tutorialAvoidEnemy.single = 3;

    const IRunStat& counter = *run.FindByLabel(StatsNamesList::TUTORIAL_AVOID_ENEMY);
    EXPECT_EQ(counter.Progress(4, false), 0.75f);
    EXPECT_EQ(counter.Progress(4, true), 1);
    EXPECT_EQ(counter.Progress(16, true), 0.5f);
    EXPECT_EQ(counter.Progress(0, true), 1);

    run.ResetValues();
    EXPECT_EQ(counter.Progress(0, true), 0);
    EXPECT_EQ(run.softReward.single, 9);

    run.timeElapsed.single = 2.5f;
    run.timeElapsed.multi = 10;
    EXPECT_EQ(run.timeElapsed.ToString(), "single: 2.50 ; total:12.50");
}

TEST_F(StatsTest, RewardsArePaidOnceAndSaturate) {
    GlobalStats& global = AllStats::Global();
    RunStats& run = AllStats::Run()[Normal];
    AllStats::Inventory().AddNonConsumable("softx2");
    run.compoundCollectedSoft.single = 7;
    run.softReward.single = 20;
    run.hardReward.single = 3;
    run.levelReward.single = 2;
    EXPECT_EQ(global.playerLevel.GetAnticipated(Normal), 2);
    run.GiveRewards(Normal, 1.5f);
    run.GiveRewards(Normal, 1.5f);
    // The soft gain is 20 * 1.5 * 2 = 60, the last factor coming from the owned softx2. The hard
    // reward ignores the multiplier: 12 + 3 = 15. The second call adds nothing, because the first
    // used the rewards up.
    EXPECT_EQ(global.SoftCurrency.Value(), 560);
    EXPECT_EQ(global.HardCurrency.Value(), 15);
    EXPECT_EQ(global.playerLevel.ToString(), "[0, 2, 0, 0]");

    run.softReward.single = run.hardReward.single = run.compoundCollectedSoft.single = INT_MAX;
    run.GiveRewards(Normal, 2);
    EXPECT_EQ(global.SoftCurrency.Value(), INT_MAX);
    EXPECT_EQ(global.HardCurrency.Value(), INT_MAX);
}

TEST_F(StatsTest, AnEnergyRewardIsCappedButNeverLowersTheBalance) {
    GlobalStats& global = AllStats::Global();
    global.EnergyMax = 5;
    // The cap of 5 limits the gain, not the balance: 4 + 3 stops at 5, but 7 is already above the
    // cap and stays 7.
    for (const auto& [before, reward, after] : {std::array{1, 2, 3}, {4, 3, 5}, {7, 0, 7}, {7, 2, 7}}) {
        global.Energy = before;
        AllStats::CurrentRun().energyReward.single = reward;
        AllStats::CurrentRun().GiveRewards(Easy, 1);
        EXPECT_EQ(global.Energy.Value(), after) << before << " + " << reward;
    }
}

TEST_F(StatsTest, RecordsKeepTheBestRunAndSumTheRest) {
    RecordStats& records = AllStats::RecordStats();
    const RecordPlayTimeByShip& times = records.recordPlayTimeShipPerDifficulty[Hard];
    // An empty run sets no record and no favourite, but it counts as played and makes Vesper the
    // earlier ship for the tie below.
    records.UpdateEndOfRun(Hard, 0, 0, 0, "Vesper", 0);
    EXPECT_FALSE(AllStats::UtilsStats().hasBeatenHighScore);
    EXPECT_EQ(times.GetFavouriteShip(), "-");
    EXPECT_EQ(RecordStats::GetRunData(Hard).averageSpeed, 0);

    TemporaryStats& run = AllStats::Temporary();
    run.compoundDistance = 300;
    run.compoundTime = 10;
    records.UpdateEndOfRun(Hard, 4, 90, 300, "Corvel", 10);
    // This time would make the average 300 / 4 = 75. The score of 90 only equals the record, so
    // the stored data keeps 300 / 10 = 30.
    run.compoundTime = 4;
    records.UpdateEndOfRun(Hard, 5, 90, 50, "Vesper", 4);
    records.UpdateEndOfRun(Hard, 0, 1, 0, "Vesper", 6);
    records.UpdateEndOfRun(Easy, 1, 1, 1, "Corvel", 1);

    EXPECT_TRUE(AllStats::UtilsStats().hasBeatenHighScore);
    EXPECT_EQ(records.runData.GetRunData(Hard).averageSpeed, 30) << "an equal score is no new record";
    EXPECT_EQ(records.runsPlayed[Hard].Value(), 4);
    EXPECT_EQ(records.longestRun[Hard].Value(), 10);
    EXPECT_EQ(times.GetFavouriteShip(), "Vesper") << "the earlier ship wins a tie";
    EXPECT_EQ(times.GetBestPlayTime(), 10);
    EXPECT_EQ(records.GetGlobalPlayTime(), 21);
    EXPECT_EQ(records.GetGlobalSoftCollected(), 10);
    EXPECT_EQ(records.GetGlobalDistance(), 351);
}

TEST_F(StatsTest, EachDifficultyIsOpenedByTheOneBelowAlone) {
    // Each row holds the Easy, Normal and Hard levels and the highest tier they open. Normal takes
    // 5 Easy levels, Hard 20 Normal ones, Extreme 30 Hard ones. The third row opens Hard while
    // Normal stays locked.
    const std::pair<std::array<int, 3>, int> tiers[] = {
        {{4, 0, 0}, 0}, {{5, 19, 0}, 1}, {{0, 20, 29}, 2}, {{0, 0, 30}, 3}};
    for (const auto& [levels, tier] : tiers) {
        PlayerLevelStat stat;
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_TRUE(stat.AddLevel(i, levels[i]));
        EXPECT_EQ(stat.MaxLevelTier(), tier) << stat.ToString();
        EXPECT_EQ(stat.Locked(Normal), levels[0] < 5);
        EXPECT_TRUE(stat.Locked(4));
    }
}

TEST_F(StatsTest, TheFirstTimeStageStopsAtItsEnd) {
    FTUE& ftue = AllStats::Global().FTUE;
    std::string due;
    FTUE::OnNextStage().Connect(NewObject(), [&] {
        due += ftue.shouldShowWelcomePanel() ? 'w' : ftue.shouldShowNotificationPanel() ? 'n' : '-';
    });
    // Five calls leave four letters: the last finds the stage at 4 already and raises no event.
    for (int i = 0; i < 5; ++i)
        ftue.NextStage();
    EXPECT_EQ(due, "w-n-");
    EXPECT_EQ(ftue.stage(), 4);
}

TEST_F(StatsTest, TheRunsRecapGroupsObjectivesInThreesUntilTheNextRun) {
    TemporaryStats& run = AllStats::Temporary();
    for (int i = 0; i < 7; ++i)
        run.CompletedChallenges.AddObjective("key", i);
    run.CompletedChallenges.SetRewardValue(40, 1);
    EXPECT_EQ(run.CompletedChallenges.ToString(), "3, 3, 1, ");
    EXPECT_EQ(run.CompletedChallenges.GetValue()[2].softReward, 40);

    run.PlayerSpeedDifficultyMultiplicator = 2;
    run.runTimescale.Mod = [](float) { return 0.0f; };
    // The reset empties the recap and drops the timescale's Mod, which would otherwise hold it at
    // 0, but leaves the difficulty multiplier alone.
    run.ResetValues();
    EXPECT_TRUE(run.CompletedChallenges.GetValue().empty());
    EXPECT_EQ(run.runTimescale.Get(), 1);
    EXPECT_EQ(run.PlayerSpeedDifficultyMultiplicator, 2);
}

TEST_F(StatsTest, PlayTimeCountsAtMostASecondAFrame) {
    // The 2.5-second frame counts as 1 and carries 1.5 over. The next frame takes a second from
    // that, and the half second left is too little for the two after it.
    Step(2.5);
    EXPECT_EQ(AllStats::UtilsStats().secondsInGame, 1);
    Frames(3);
    EXPECT_EQ(AllStats::UtilsStats().secondsInGame, 2);
}

TEST_F(StatsTest, OnlyARisingCounterScores) {
    NewObject().Add<ScoreInGame>();
    Frames();
    RunStats& counters = AllStats::CurrentRun();
    const auto tick = [&] {
        HalcynEvents::InvokeGameUpdate();
        return std::pair(AllStats::Temporary().compoundScore, counters.score.single);
    };
    AllStats::Temporary().compoundDistance = counters.totalDistance.single = 123.9f;
    EXPECT_EQ(tick(), std::pair(123, 123));

    counters.coinsCollected.single = 4;
    counters.enemiesGrazed.single = 2;
    EXPECT_EQ(tick(), std::pair(228, 228));
    EXPECT_EQ(tick(), std::pair(228, 228));

    InvokeUnmanaged(Event::OnChallengeCompleted);
    counters.ResetValues();
    // Falling counters take nothing from the compound score. This tick also lowers the remembered
    // counts; a coin count still remembered as 4 would hide the single coin that follows.
    EXPECT_EQ(tick(), std::pair(228, 0));
    counters.coinsCollected.single = 1;
    EXPECT_EQ(tick(), std::pair(233, 5));
}

using RefillTest = ProfileTest;

AssetNode Tuning(std::string_view json) {
    return AssetNode::Parse(json, "refills.json");
}

TEST_F(RefillTest, EnergyComesBackByTheDevicesClockAndKeepsThePartPeriod) {
    NewObject().Add<EnergyIncrementer>(Tuning(R"({"secondsBeforeEachGain": 600})"));
    // The network time is put 100 hours ahead to show that it plays no part in the refill.
    DateAndTime::SetNetworkedNow(Time::UtcNow() + 100h);
    GlobalStats& global = AllStats::Global();
    global.EnergyMax = 5;
    global.Energy = 5;
    const auto after = [&](int seconds) {
        device.clock->Shift(seconds);
        Frames();
        return std::pair(global.Energy.Value(), EnergyIncrementer::GetCountDownBeforeNextEnergyInSeconds());
    };
    // Four points go, 100 seconds apart, under a 600-second period that starts with the first.
    // After 400 seconds, 200 remain. The shift of 850 passes that gain and another 600 later, then
    // eats 50 of the next period: 3 points, 550 to wait.
    for (int run = 0; run < 4; ++run) {
        global.Energy.Spend(1);
        EnergyIncrementer::OnSpentEnergy();
        after(100);
    }
    EXPECT_EQ(after(0), std::pair(1, 200)) << "only the first point spent starts the clock";
    EXPECT_EQ(after(850), std::pair(3, 550));
    EXPECT_EQ(after(-150), std::pair(3, 700));
    EXPECT_EQ(after(100'000).first, 5);
    global.Energy = 8;
    EXPECT_EQ(after(100'000).first, 8);
}

TEST_F(RefillTest, TheAdvertCreditIsSetOnceForEachListedHour) {
    const auto& refill =
        NewObject().Add<AdCurrencyIncrementer>(Tuning(R"({"maxNumberOfEnergy": 3, "hoursOfReinit": [12, 6]})"));
    const LocalTime day = std::chrono::local_days(2026y / 3 / 1);
    // The hours are listed out of order, yet the latest one not after the given time is found.
    // Before 6 the answer is noon of the day before.
    EXPECT_EQ(refill.GetLastShouldRefillDate(day + 11h + 59min), day + 6h);
    EXPECT_EQ(refill.GetLastShouldRefillDate(day + 12h), day + 12h);
    EXPECT_EQ(refill.GetLastShouldRefillDate(day + 5h), day - 12h);

    const auto creditAfter = [&](int days) {
        AllStats::Global().AdCurrency = 9;
        device.clock->Shift(days * 86'400);
        Frames();
        return AllStats::Global().AdCurrency.Value();
    };
    EXPECT_EQ(creditAfter(0), 3);
    EXPECT_EQ(creditAfter(0), 9);
    // Going back brings no credit, as the refill already recorded is later. Five days forward ends
    // three days past the start, and the credit is set to 3 again.
    EXPECT_EQ(creditAfter(-2), 9);
    EXPECT_EQ(creditAfter(5), 3);
}

TEST_F(RefillTest, TuningThatWouldHangOrDivideByZeroIsRefused) {
    // The constructor throws, so no component can exist with a period of 0, no hours or an hour
    // past 23.
    EXPECT_THROW(EnergyIncrementer(Tuning(R"({"secondsBeforeEachGain": 0})")), AssetError);
    EXPECT_THROW(AdCurrencyIncrementer(Tuning(R"({"maxNumberOfEnergy": 3, "hoursOfReinit": []})")), AssetError);
    EXPECT_THROW(AdCurrencyIncrementer(Tuning(R"({"maxNumberOfEnergy": 3, "hoursOfReinit": [24]})")), AssetError);
}

struct SpeedTuning : DifficultyData {
    int speed = 0;
    int inits = 0;

    static SpeedTuning Read(const AssetNode& node) {
        SpeedTuning tuning;
        tuning.speed = node.Get<int>("speed");
        return tuning;
    }
    void Init() override { ++inits; }
};

class DifficultyTest : public ProfileTest {
protected:
    DifficultyTest() {
        auto& folders = Services().assetFolders;
        folders.insert(folders.begin(), dataFolder.Path());
        std::ofstream(dataFolder.Path() / "speeds.json") << R"({"Hard": {"speed": 30}, "speed": 1})";
        // The two Hard entries compete: 2 is given inline, 30 comes from speeds.json under its
        // Hard key. That file has no Easy key, so the Easy entry reads the top-level speed of 1.
        std::ofstream(dataFolder.Path() / "DifficultyData.json") << R"({
            "colors": [{"diff": "Hard", "color": "#FF0000"}],
            "blackboardsList": [
                {"type": "SpeedTuning", "difficultyLevel": "Hard", "speed": 2},
                {"type": "SpeedTuning", "difficultyLevel": "Easy", "asset": "speeds.json"},
                {"type": "SpeedTuning", "difficultyLevel": "Hard", "asset": "speeds.json"}]})";
    }
};

TEST_F(DifficultyTest, RecordsAreFoundByExactTypeAndLevelOnceTheSplashScreenEnds) {
    Signal<> splashScreenFinished;
    // Registration has to come before the load, because the file refers to the type by name only.
    Difficulty::RegisterType<SpeedTuning>();
    Difficulty::Initialize(splashScreenFinished);
    splashScreenFinished();
    EXPECT_EQ(Difficulty::GetData<SpeedTuning>().speed, 1);
    EXPECT_EQ(Difficulty::Color(), Colors::clear);

    int changes = 0;
    Subscribe(NewObject(), Event::OnDifficultyChanged, [&] { ++changes; });
    Difficulty::SetCurrent(Hard);
    Difficulty::SetCurrent(Hard);
    SpeedTuning& hard = Difficulty::GetData<SpeedTuning>();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(hard.speed, 30) << "the later entry replaces the earlier";
    EXPECT_EQ(hard.inits, 1);
    EXPECT_EQ(Difficulty::Color(), Color::Hex(0xFF0000));
    EXPECT_THROW(Difficulty::GetData<SpeedTuning>(Normal), std::out_of_range);
    EXPECT_THROW(Difficulty::GetData<DifficultyData>(), std::out_of_range);

    const auto easy = std::make_shared<SpeedTuning>();
    // The new record replaces the loaded Easy one, since the list still has two entries. Removing
    // it leaves Hard alone; the replaced record does not come back.
    Difficulty::AddData(easy);
    EXPECT_EQ(Difficulty::GetAllData<SpeedTuning>(), (std::vector{easy.get(), &hard}));
    EXPECT_EQ(Difficulty::GetDataNames(), std::vector<std::string>{"SpeedTuning"});
    Difficulty::RemoveData(*easy);
    EXPECT_EQ(Difficulty::GetAllData<SpeedTuning>(), std::vector{&hard});
}

TEST_F(DifficultyTest, ARecordOfAnUnknownTypeIsABadAsset) {
    EXPECT_THROW(Difficulty::Load(), AssetError);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

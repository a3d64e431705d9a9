/*
 * Plays a profile's career through the menus and the autopilot and checks how fast it opens the
 * next difficulty, and that ordinary flying can advance the objectives. The two career tests share
 * one cycle: buy past an objective that has held the pilot up too long, fly a run, go back to the
 * menu through recap and popups, and compare the total level with the one before. Flights must end
 * in EndRunState before ReturnToMenu is called, because it starts from the recap.
 */
#include "challenge_fixture.h"

#include "enemies/enemy_spawner.h"
#include "enemies/families/enemy_classic.h"
#include "game/challenges/challenge_completion_checker.h"

#include "engine/assets/assets.h"
#include "framework/utils/date_and_time.h"
#include "game/bonuses/bonus_values.h"
#include "game/ship/ship_blackboard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <random>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

class CareerTest : public ChallengeFixture {
protected:
    bool Offered(const char* button) {
        // One copy of the state is kept, so that both iterators come from the same array and it
        // outlives the search.
        const auto buttons = Driver().State()["buttons"];
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    }

    /// Through the recap and the popups that follow a run.
    void ReturnToMenu() {
        Play("within 30 /buttons lacks \"Skip\"\nseconds 3\nclick Close\nwithin 10 /scene \"MainMenu\"");
        DismissPopups();
    }

    void DismissPopups() {
        // The wait comes before each look at the buttons, since a popup may take a moment to cover
        // the menu. An offer is declined with No, and Close is the last resort; the loop ends when
        // Play can be clicked.
        for (Play("seconds 4"); !Offered("Play"); Play("seconds 4"))
            Play(Offered("OK") ? "click OK" : Offered("No") ? "click No" : "click Close");
    }

    /// One touch of the brake, and 45 seconds of flight.
    void FlyAShortRun() {
        Play("launch\nautopilot on\nwithin 10 /run/stage 1\nkey down Space\nseconds 2\nkey up Space");
        Driver().RunUntil([] { return !Live().GameActive; }, 45);
        Play("autopilot off");
        // A ship still flying is taken out through the pause menu, while one that has crashed only
        // needs time to reach the end of its run. Both ways lead to the recap.
        if (Live().GameActive)
            EndRun();
        else
            Play("until EndRunState 15");
        ReturnToMenu();
    }
};

// This pilot heeds no objective and fires no bonus: it buys its way past what four runs have not met.
TEST_F(CareerTest, ANewProfileOpensNormalInAboutHalfAnHour) {
    constexpr int mostRuns = 28, patience = 4;
    // The new profile starts in a flight, not in the menu, so this first run is over before the
    // counting begins.
    Play("until GameState\nautopilot on\nuntil EndRunState 90\nautopilot off");
    ReturnToMenu();

    const auto& levels = Profile().playerLevel;
    int runs = 0;
    for (int runsAtLevel = 0; levels.Locked(DifficultyLevel::Normal);) {
        const int level = levels.Total();
        // If the coins do not suffice, the level stays as it was and another run is flown. The
        // count then goes on to 5, and the purchase is tried again on the next pass.
        if (runsAtLevel >= patience) {
            Play("click BuyObjective");
            DismissPopups();
        }
        if (levels.Total() == level) {
            // The limit stops a career that makes no progress, which would otherwise loop without
            // end.
            ASSERT_LE(++runs, mostRuns) << "at level " << level;
            FlyAShortRun();
        }
        // A level gained by flight or by purchase starts the count again, so the patience applies
        // to each level separately.
        runsAtLevel = levels.Total() == level ? runsAtLevel + 1 : 0;
    }
    // The lower bound catches an economy that has become too generous, as mostRuns catches one too
    // slow.
    EXPECT_GE(runs, 8);
    RecordProperty("runs", runs);

    Play("click Normal\nseconds 1\nlaunch\nexpect /errors 0");
    EXPECT_EQ(Difficulty::Current(), DifficultyLevel::Normal);
}

// The pace of a whole career, as docs/economy.md gives it; too long for every build, so it runs by name, with
// --gtest_also_run_disabled_tests and CAREER_SEED set to tell one career from another. The newcomer lets the autopilot
// go after 25 to 65 seconds, up to twice that with practice and less on the faster roads, fires a bonus every eight
// seconds from slots bought each half hour, skips an objective only after six runs at one level, and buys Brakka,
// then Vesper, as soon as the coins allow, and Aurion with crystals. Waiting for energy is not counted as play.
TEST_F(CareerTest, DISABLED_ANewcomersWayToExtreme) {
    constexpr int mostRuns = 400, patience = 6;
    constexpr double practiceRuns = 60;
    constexpr std::array roadPace{1.0, 0.9, 0.8, 0.7};
    // Without the variable the pilot's own draws use 7 and the options keep their seed. With it,
    // both take the given number.
    const char* seed = std::getenv("CAREER_SEED");
    std::mt19937 random(seed ? static_cast<unsigned>(std::atoi(seed)) : 7);
    if (seed)
        options.seed = static_cast<std::uint64_t>(std::atoi(seed));
    auto& device = Driver().Device();
    // Whole minutes, rounded down, the same unit as equippedUntil.
    const auto minutes = [&] { return static_cast<int>(device.clock->Monotonic() / 60); };

    Play("until GameState\nautopilot on\nuntil EndRunState 90\nautopilot off");
    ReturnToMenu();

    const auto& levels = Profile().playerLevel;
    int runs = 0, runsAtLevel = 0, skips = 0, dryRuns = 0;
    const auto note = [&](const std::string& what) {
        std::printf("%-40s runs %3d  minutes %3d  levels %s  coins %d  crystals %d  skips %d\n", what.c_str(), runs,
                    minutes(), levels.ToString().c_str(), Profile().SoftCurrency.Value(),
                    Profile().HardCurrency.Value(), skips);
        std::fflush(stdout);
    };
    const ShipBlackboard& ships = ShipBlackboard::Shipped();
    std::vector<std::string> wanted{"Brakka", "Vesper"};
    bool aurion = false;
    int opened = 0, equippedUntil = 0;
    while (levels.Locked(DifficultyLevel::Extreme)) {
        ASSERT_LE(runs, mostRuns);
        // While only the first difficulty is open, opened is 0 and opened + 1 is the next one to
        // look at. Each newly opened one is selected at once, and the count of runs at this level
        // starts again.
        for (; opened < 3 && !levels.Locked(opened + 1); ++opened) {
            const std::string_view name = NameOf(allDifficultyLevels[static_cast<std::size_t>(opened + 1)]);
            note(fmt::format("{} opens", name));
            Play(fmt::format("click {}\nseconds 1", name));
            DismissPopups();
            runsAtLevel = 0;
        }
        if (opened == 3)
            break;
        for (int index = 0; index < std::ssize(ships.shipDatas); ++index) {
            const auto& ship = ships.GetShipData(index);
            // Only the first name left in the list can be bought with coins, so Vesper waits for
            // Brakka even when there are enough coins for it.
            const bool next = !wanted.empty() && ship.objectName == wanted.front();
            const bool flagship = ship.objectName == "Aurion" && !aurion;
            if (!next && !flagship)
                continue;
            auto& wallet = flagship ? Profile().HardCurrency : Profile().SoftCurrency;
            if (wallet.Value() < ship.price)
                continue;
            Profile().UnlockedShip.BuyShip(
                ship.objectName, ship.price, wallet, [] {}, [] {});
            // The ship bought last is the one flown from now on, whichever currency paid for it.
            Profile().SelectedShipName = ship.objectName;
            note(ship.objectName);
            if (flagship)
                aurion = true;
            else
                wanted.erase(wanted.begin());
        }

        const int level = levels.Total();
        if (runsAtLevel >= patience) {
            Play("click BuyObjective");
            DismissPopups();
            ++skips;
        }
        if (levels.Total() != level) {
            std::printf("  level %d: minute %d, run %d\n", levels.Total(), minutes(), runs);
            runsAtLevel = 0;
            // Back to the top without a flight, because the bought level may have opened a
            // difficulty, and that has to be selected first.
            continue;
        }
        if (Profile().Energy.Value() < 1) {
            ++dryRuns;
            Play("clock 1800\nseconds 2");
        }
        // Whenever the slots have run out, a slot for each bonus that is open to it, at the shipped prices.
        if (minutes() >= equippedUntil) {
            const std::vector<AssetNode> slots = Assets::Json("menus/bonus_selector.json")["slots"].Items();
            std::size_t slot = 0;
            // Spend stands last in the condition because it takes the coins: it is reached only
            // when a slot is left and the bonus is unlocked. A slot that was not paid for is tried
            // with the next bonus.
            for (const BonusObject& bonus : BonusValues::Data().bonusList)
                if (slot < slots.size() && bonus.IsUnlocked() &&
                    Profile().SoftCurrency.Spend(slots[slot].Get<int>("price")))
                    Profile().SaveBonusSlots[static_cast<int>(slot++)] = {true, bonus.type,
                                                                          DateAndTime::GetTimeStamp()};
            // If nothing could be bought, the time stays as it was and the next pass tries again.
            // A duration of 1800 seconds would give 30 minutes.
            if (slot > 0)
                equippedUntil = minutes() + slots.front().Get<int>("durationTime") / 60;
        }
        const int difficulty = static_cast<int>(Difficulty::Current());
        const double practice = 1 + std::min(1.0, runs / practiceRuns);
        // For example, after 30 runs practice is 1.5, so a draw of 40 seconds on the third road,
        // at 0.8, gives 48. From 60 runs on, practice stays at 2.
        const double letGo = std::uniform_real_distribution(25.0, 65.0)(random) * practice *
                             roadPace.at(static_cast<std::size_t>(difficulty));
        Play("launch\nautopilot on");
        for (double flown = 0; flown < letGo && Live().GameActive; flown += 8) {
            // The last slice is cut short so that the flight ends at letGo and not at the next
            // multiple of eight.
            Driver().RunUntil([] { return !Live().GameActive; }, std::min(8.0, letGo - flown));
            // The keys go round the five slots: key 1 after the first slice, key 5 after the
            // fifth, then key 1 again.
            if (Live().GameActive)
                Play(fmt::format("key press {}", 1 + static_cast<int>(flown / 8) % 5));
        }
        Play("autopilot off");
        // With the autopilot off the ship has 20 seconds to crash by itself before the run is
        // ended from the menu.
        Driver().RunUntil([] { return !Live().GameActive; }, 20);
        if (Live().GameActive)
            EndRun();
        else
            Play("until EndRunState 15");
        ReturnToMenu();
        ++runs;
        if (levels.Total() != level)
            std::printf("  level %d: minute %d, run %d\n", levels.Total(), minutes(), runs);
        runsAtLevel = levels.Total() == level ? runsAtLevel + 1 : 0;
    }
    note("Extreme opens");
    std::printf("runs without energy: %d, of a tank of %d\n", dryRuns, Profile().EnergyMax.Value());
}

TEST_F(CareerTest, EveryObjectiveAdvancesByPlay) {
    StartSafeStage("equip");
    // Goals out of reach keep the challenge from being met and replaced while the flight goes on.
    Restore({{distance, unreachable, false}, {coins, unreachable, false}, {bounces, unreachable, false}});
    Play("key down Left\nseconds 2\nkey up Left\nkey down Down\nwithin 5 /run/deadZone above 0.1\nkey up Down");
    Play("autopilot on\nkey press 1\nkey press 3\nseconds 10\nautopilot off\nseconds 1");

    Play("key press 4\nframes 2");
    // Slightly to the side of the ship, so that the enemy passes close by without a hit.
    const Vec3 justBesideTheHull{ShipX() + 0.8f, 0.5f, 4};
    The<Enemies::EnemySpawner>().MakeCubeEnemy(typeid(Enemies::EnemyClassic), 0, justBesideTheHull);
    Play("seconds 2\nkey press 2\nframes 2");
    // The shield has to be used up by a real hit, so god mode is off just for this wall.
    Profile().godMode = false;
    LayWallAhead();
    Play("within 2 /run/bonuses lacks \"Shield\"");
    Profile().godMode = true;
    Play("seconds 1\nkey press 5\nframes 2");
    LayWallAhead(20);
    Play("within 30 /run/stage 2\nexpect /states has \"GameState\"");

    for (ChallengeObjectives* list : Difficulty::GetAllData<ChallengeObjectives>())
        for (ChallengeObjective& objective : list->objectives) {
            objective.Goal = unreachable;
            // An objective whose statistic this flight has not moved stays at 0 and is named in
            // the failure. A new objective in any difficulty's list may therefore need another
            // manoeuvre above.
            EXPECT_GT(ChallengeCompletionChecker::ProgressOf(objective), 0) << objective.name;
        }
}

} // namespace
} // namespace Morvale::Halcyn::Testing

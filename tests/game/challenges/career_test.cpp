#include "challenge_fixture.h"

#include "enemies/enemy_spawner.h"
#include "enemies/families/enemy_classic.h"
#include "game/challenges/challenge_completion_checker.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;

class CareerTest : public ChallengeFixture {
protected:
    bool Offered(const char* button) {
        const auto buttons = Driver().State()["buttons"];
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    }

    /// Through the recap and the popups that follow a run.
    void ReturnToMenu() {
        Play("within 30 /buttons lacks \"Skip\"\nseconds 3\nclick Close\nwithin 10 /scene \"MainMenu\"");
        DismissPopups();
    }

    void DismissPopups() {
        for (Play("seconds 4"); !Offered("Play"); Play("seconds 4"))
            Play(Offered("OK") ? "click OK" : Offered("No") ? "click No" : "click Close");
    }

    /// One touch of the brake, and 45 seconds of flight.
    void FlyAShortRun() {
        Play("launch\nautopilot on\nwithin 10 /run/stage 1\nkey down Space\nseconds 2\nkey up Space");
        Driver().RunUntil([] { return !Live().GameActive; }, 45);
        Play("autopilot off");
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
    Play("until GameState\nautopilot on\nuntil EndRunState 90\nautopilot off");
    ReturnToMenu();

    const auto& levels = Profile().playerLevel;
    int runs = 0;
    for (int runsAtLevel = 0; levels.Locked(DifficultyLevel::Normal);) {
        const int level = levels.Total();
        if (runsAtLevel >= patience) {
            Play("click BuyObjective");
            DismissPopups();
        }
        if (levels.Total() == level) {
            ASSERT_LE(++runs, mostRuns) << "at level " << level;
            FlyAShortRun();
        }
        runsAtLevel = levels.Total() == level ? runsAtLevel + 1 : 0;
    }
    EXPECT_GE(runs, 8);
    RecordProperty("runs", runs);

    Play("click Normal\nseconds 1\nlaunch\nexpect /errors 0");
    EXPECT_EQ(Difficulty::Current(), DifficultyLevel::Normal);
}

TEST_F(CareerTest, EveryObjectiveAdvancesByPlay) {
    StartSafeStage("equip");
    Restore({{distance, unreachable, false}, {coins, unreachable, false}, {bounces, unreachable, false}});
    Play("key down Left\nseconds 2\nkey up Left\nkey down Down\nwithin 5 /run/deadZone above 0.1\nkey up Down");
    Play("autopilot on\nkey press 1\nkey press 3\nseconds 10\nautopilot off\nseconds 1");

    Play("key press 4\nframes 2");
    const Vec3 justBesideTheHull{ShipX() + 0.8f, 0.5f, 4};
    The<Enemies::EnemySpawner>().MakeCubeEnemy(typeid(Enemies::EnemyClassic), 0, justBesideTheHull);
    Play("seconds 2\nkey press 2\nframes 2");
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
            EXPECT_GT(ChallengeCompletionChecker::ProgressOf(objective), 0) << objective.name;
        }
}

} // namespace
} // namespace Morvale::Halcyn::Testing

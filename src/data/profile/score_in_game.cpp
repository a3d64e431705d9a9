/*
 * On each game update, compares the coin and graze counters of the current run with those of the
 * previous tick, turns a rise into extra points and adds them to the points for distance. Both
 * scores receive the same extra points, but a completed challenge clears only those of the
 * challenge score.
 */
#include "data/profile/score_in_game.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Data {
namespace {

int Score(float metres, int extraPoints) {
    // The distance is cut to whole points before the extras are added: 12.9 metres and 105 extra
    // points make 117.
    return SaturatingAdd(TruncateToInt(metres * ScoreInGame::POINT_PER_METER), extraPoints);
}

} // namespace

void ScoreInGame::OnFirstFrame() {
    Restart();
    Subscribe(*this, Event::OnChallengeCompleted, [this] { scoreExtra = 0; });
    SubscribeToGameUpdate(*this, &ScoreInGame::GameUpdate);
}

void ScoreInGame::OnDestroy() {
    Unsubscribe(*this, Event::OnChallengeCompleted);
    UnsubscribeFromGameUpdate(*this);
}

void ScoreInGame::Restart() {
    coinsTaken = enemiesGrazed = scoreExtra = compoundScoreExtra = 0;
    AllStats::Temporary().compoundScore = 0;
}

void ScoreInGame::GameUpdate() {
    RunStats& counters = AllStats::CurrentRun();
    // The extra points come before the scores, so that a coin counts in the tick that sees it.
    CheckExtraScoring(coinsTaken, counters.coinsCollected.single, POINT_PER_SOFT);
    CheckExtraScoring(enemiesGrazed, counters.enemiesGrazed.single, POINT_PER_ENEMY);

    TemporaryStats& run = AllStats::Temporary();
    run.compoundScore = Score(run.compoundDistance, compoundScoreExtra);
    counters.score.single = Score(counters.totalDistance.single, scoreExtra);
}

void ScoreInGame::CheckExtraScoring(int& lastSeen, int counter, int points) {
    // A new challenge clears the counters in mid-run, and that fall is worth nothing.
    if (counter > lastSeen)
        IncreaseExtraScoring(points);
    // Follows a fall as well as a rise. If it stayed at 40 after the counter fell to 0, the next
    // 40 coins would earn nothing.
    lastSeen = counter;
}

void ScoreInGame::IncreaseExtraScoring(int points) {
    scoreExtra = SaturatingAdd(scoreExtra, points);
    compoundScoreExtra = SaturatingAdd(compoundScoreExtra, points);
}

} // namespace Morvale::Halcyn::Data

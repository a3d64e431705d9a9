#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Data {

/// Keeps two scores on every game tick: the run's, and the current challenge's, which starts again with each challenge.
class ScoreInGame : public Component {
public:
    static constexpr int POINT_PER_SOFT = 5;
    static constexpr int POINT_PER_ENEMY = 100;
    static constexpr int POINT_PER_METER = 1;

    void Restart();
    void GameUpdate();
    void IncreaseExtraScoring(int points);

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// The points are for each tick in which the counter rose, by however much.
    void CheckExtraScoring(int& lastSeen, int counter, int points);

    int scoreExtra = 0;         ///< since the last completed challenge
    int compoundScoreExtra = 0; ///< of the whole run
    int coinsTaken = 0;
    int enemiesGrazed = 0;
};

} // namespace Morvale::Halcyn::Data

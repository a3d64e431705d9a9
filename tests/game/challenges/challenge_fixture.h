#pragma once

#include "data/difficulty/difficulty.h"
#include "game/challenges/challenge.h"
#include "game/challenges/challenge_maker.h"
#include "support/run_test.h"

namespace Morvale::Halcyn::Testing {

class ChallengeFixture : public RunTest {
protected:
    // Places in the shipped lists.
    static constexpr int distance = 0, seconds = 2, coins = 6, totalCoins = 7, bounces = 12;
    static constexpr int unreachable = 1'000'000;

    static GlobalStats& Profile() { return AllStats::Global(); }
    static Game::Challenge& Current() { return *Game::Challenge::current(); }

    /// As if the profile had been saved with that challenge.
    static void Restore(const std::vector<ObjectiveSummary>& summaries) {
        Game::ChallengeMaker::savedChallenge().SetValue(summaries);
        The<Game::ChallengeMaker>().MakeOrLoadChallenge(false);
    }

    /// Meets the three objectives, in the next frame.
    void CompleteChallenge() {
        for (Game::ChallengeObjective* objective : Current())
            objective->Goal = 0;
        Play("frames 2");
    }

    void EndRun() { Play("key press Escape\nuntil PauseState 1\nframes 2\nclick EndRun\nuntil EndRunState 1"); }
};

} // namespace Morvale::Halcyn::Testing

#pragma once

#include "framework/expressions/math_expression.h"

namespace Morvale::Halcyn::Game {

class ChallengeMaker;
struct ChallengeObjective;

/// Decides in every frame which objectives of the current challenge are met, and announces them.
class ChallengeCompletionChecker final : public Component {
public:
    Ref<ChallengeMaker> challengeMaker;
    bool objectivesCanBeBought = false;
    bool recordObjectives = false;         ///< for the recap at the end of the run
    MathExpression objectivesPriceFormula; ///< of the challenge's soft reward
    bool regenerateOnCompletion = false;   ///< at the next stage transition

    // Those of the checker that woke last.
    static bool ObjectivesCanBeBought();
    static const MathExpression& ObjectivesPriceFormula();

    /// The objective that completed the last challenge was bought.
    static bool lastObjectiveHasBeenBought();

    /// Objectives may name any run counter but the rewards and the number of brakings.
    static bool IsNamedStat(std::string_view name);
    /// 0 to 1.
    static float ProgressOf(ChallengeObjective& objective);

    void MakeNewChallenge();
    /// Drops the current challenge when it is completed.
    void PollCurrentChallengeComplete();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override { CheckCompletion(); }

private:
    void CheckCompletion();
    void CheckSlot(int slot);
    void FireEvents(bool bought);

    bool waitingForNextStageTransition = false;
};

} // namespace Morvale::Halcyn::Game

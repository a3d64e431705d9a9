/*
 * Reads a difficulty's objectives and rewards from asset nodes and works out what they come to at
 * a given level. Statistic names and the length of the list are checked while reading, so the code
 * that draws challenges can rely on them. Goals and rewards all pass through WholeValueAt and
 * therefore round alike. Objectives are handed out by reference from the list, and operator[]
 * notes the position in each one it returns, which is what saves refer to.
 */
#include "game/challenges/challenge_objectives.h"

#include "engine/math/random.h"
#include "framework/global_constants.h"
#include "game/bonuses/bonus_values.h"
#include "game/challenges/challenge_completion_checker.h"

namespace Morvale::Halcyn::Game {
namespace {

// Names combine by OR, so their order and any repeats make no difference. AllBonus sets five bits
// at once.
ChallengeFlags ReadFlags(const AssetNode& names) {
    using enum ChallengeFlags;
    ChallengeFlags flags{};
    for (const AssetNode& name : names.Items())
        flags = flags | name.OneOf<ChallengeFlags>({{"MultiRun", MultiRun},
                                                    {"Distance", Distance},
                                                    {"Time", ChallengeFlags::Time},
                                                    {"SoftCurrency", SoftCurrency},
                                                    {"Enemies", ChallengeFlags::Enemies},
                                                    {"Score", Score},
                                                    {"Bonus", Bonus},
                                                    {"Bounce", Bounce},
                                                    {"Stage", Stage},
                                                    {"Brake", Brake},
                                                    {"NotBrake", NotBrake},
                                                    {"MiddleLanes", MiddleLanes},
                                                    {"EdgeLanes", EdgeLanes},
                                                    {"Magnet", Magnet},
                                                    {"Multiplicator", Multiplicator},
                                                    {"Shield", Shield},
                                                    {"SlowMo", SlowMo},
                                                    {"Shockwave", Shockwave},
                                                    {"AllBonus", AllBonus},
                                                    {"DeadZone", DeadZone}});
    return flags;
}

int WholeValueAt(const MathExpression& formula, int level) {
    // Rounds to the nearest whole number: a formula that gives 12.6 yields 13, not 12.
    return RoundToInt(MathExpressionSolver::Parse(formula, static_cast<float>(level)));
}

} // namespace

ChallengeObjective ChallengeObjective::Read(const AssetNode& node) {
    ChallengeObjective objective;
    objective.name = node.Get<std::string>("name");
    objective.key = node.Get<std::string>("key");
    objective.goalUnit = node.Get<std::string>("goalUnit", {});
    objective.goalFormula = node.Get<MathExpression>("goalFormula");
    objective.statListenedTo = node.Get<std::string>("statListenedTo");
    // Checked here so that a misspelt statistic is reported at its own node on reading, and not
    // when its progress is first asked for.
    node["statListenedTo"].Require(ChallengeCompletionChecker::IsNamedStat(objective.statListenedTo),
                                   "no such statistic");
    if (const auto flags = node.Find("flags"))
        objective.flags = ReadFlags(*flags);
    // Bounds left out become 0 and 0, which AvailableAt takes as open from level 0 upwards.
    objective.levelBounds = IVec2(node.Get("levelBounds", Vec2(0)));
    if (const auto bonus = node.Find("bonusNeeded"))
        objective.bonusNeeded = BonusValues::Data()[ReadBonusType(*bonus)];
    return objective;
}

bool ChallengeObjective::AvailableAt(int level) const {
    // A needed bonus decides alone; the level bounds are not looked at. Otherwise bounds of 3 and
    // 8 admit levels 3 to 8, and 5 and 0 admit every level from 5.
    if (bonusNeeded)
        return bonusNeeded->IsUnlocked();
    return level >= minLevel() && (maxLevel() == 0 || level <= maxLevel());
}

int ChallengeObjective::GoalAt(int level) const {
    return WholeValueAt(goalFormula, level);
}

std::string ChallengeObjective::GetDescription() const {
    return fmt::format("{}: reach {} {}", name, Goal, goalUnit);
}

bool ChallengeObjective::CheckCompletion(bool& bought) {
    // The purchase is cleared as it is read, so it counts for one call; later calls go by progress
    // again. Completed is left for the caller to set. The exact comparison with 1 relies on
    // ProgressOf ending at 1 itself.
    bought = std::exchange(Bought, false);
    return bought || ChallengeCompletionChecker::ProgressOf(*this) == 1;
}

ChallengeReward ChallengeReward::Read(const AssetNode& node) {
    // The order follows the declaration of the members, as this is aggregate initialization; the
    // three formulas have the same type, so the compiler would not notice a swap.
    return {node.Get<MathExpression>("softRewardFormula"), node.Get<MathExpression>("hardRewardFormula"),
            node.Get<MathExpression>("energyRewardFormula"), node["softMultiplier"].Positive()};
}

int ChallengeReward::GetSoftReward(int level) const {
    return WholeValueAt(softRewardFormula, level);
}

int ChallengeReward::GetHardReward(int level) const {
    return WholeValueAt(hardRewardFormula, level);
}

int ChallengeReward::GetEnergyReward(int level) const {
    return WholeValueAt(energyRewardFormula, level);
}

ChallengeObjectives ChallengeObjectives::Read(const AssetNode& node) {
    ChallengeObjectives list;
    list.objectives = node.Get<std::vector<ChallengeObjective>>("objectives");
    // With at least as many objectives as slots, even ChallengeMaker's fallback finds an unused
    // one for each slot.
    node["objectives"].Require(list.Count() >= GlobalConstants::NUMBER_OF_CHALLENGE_OBJECTIVES,
                               "too few for one challenge");
    list.rewards = node.Get<ChallengeReward>("rewards");
    return list;
}

ChallengeObjective& ChallengeObjectives::operator[](int index) {
    // An index outside the list, a negative one included, makes at() throw; saved positions are
    // therefore tested with Has before they are used.
    ChallengeObjective& objective = objectives.at(static_cast<std::size_t>(index));
    objective.index = index;
    return objective;
}

ChallengeObjective& ChallengeObjectives::Random() {
    // Goes through operator[] so that the index is set before the maker compares it with the
    // previous challenge's.
    return (*this)[Engine::Random::Range(0, Count())];
}

} // namespace Morvale::Halcyn::Game

/*
 * Defines the texts that stand for run counters, tutorial steps and rewards, as constants that
 * every file including this header shares. They are views of string literals, so they need no
 * construction at startup and stay valid for the whole program. Comparing two views is exact:
 * case, blanks and spelling are all part of a label.
 */
#pragma once

#include <string_view>

/// The labels by which challenge objectives name the run counters.
namespace Morvale::Halcyn::Data::StatsNamesList {

inline constexpr std::string_view STAT_DISTANCE_BRAKING = "distance braking";
inline constexpr std::string_view STAT_DISTANCE_NORMAL = "distance not braking";
// The text cannot be derived from the constant's name: this one says "total" in its name but not
// in its label.
inline constexpr std::string_view STAT_TOTAL_DISTANCE_EDGE_LANES = "distance on the edges";
inline constexpr std::string_view STAT_TOTAL_DISTANCE_MIDDLE_LANES = "distance in the middle";
inline constexpr std::string_view STAT_TOTAL_DISTANCE = "total distance";
inline constexpr std::string_view STAT_TIME_EDGE_LANES = "time spend on the edges";
inline constexpr std::string_view STAT_TIME_MIDDLE_LANES = "time spend in the middle";
inline constexpr std::string_view STAT_TIME_BRAKING = "time spend whilst braking";
inline constexpr std::string_view STAT_TIME_WITHOUT_BRAKING = "time spend without braking";
inline constexpr std::string_view STAT_TIME_ELAPSED = "total time elapsed";
inline constexpr std::string_view STAT_TIME_DEAD_ZONE = "time under the influence of the Dead Zone";
inline constexpr std::string_view STAT_COINS_COLLECTED = "coins collected";
// Begins with the whole of the "coins collected" label, so only a comparison of the full text
// tells the two apart.
inline constexpr std::string_view STAT_COINS_MAGNETED = "coins collected with the magnet";
inline constexpr std::string_view STAT_ENEMIES_GRAZED = "number of enemies grazed";
inline constexpr std::string_view STAT_ENEMIES_SHIELDBUMPED = "number of shields broken on enemies";
inline constexpr std::string_view STAT_ENEMIES_SHOCKBUMPED = "number of enemies bumped with the shockwave";
// Extends the label of `STAT_ENEMIES_GRAZED` in the same way; a search by prefix would find both.
inline constexpr std::string_view STAT_ENEMIES_SLOWGRAZED = "number of enemies grazed whilst in slow-mo";
inline constexpr std::string_view STAT_SCORE = "score";
inline constexpr std::string_view STAT_BONUS_COLLECTED = "bonus collected";
inline constexpr std::string_view STAT_MAGNET_COLLECTED = "magnets collected";
inline constexpr std::string_view STAT_MULTIPLICATOR_COLLECTED = "multiplicators collected";
inline constexpr std::string_view STAT_SHIELD_COLLECTED = "shields collected";
inline constexpr std::string_view STAT_SHOCKWAVE_COLLECTED = "shockwave collected";
inline constexpr std::string_view STAT_SLOWMO_COLLECTED = "slowmo collected";
inline constexpr std::string_view STAT_TIMES_BOUNCED = "times bounced";
inline constexpr std::string_view STAT_TIMES_BRAKED = "times braked";
inline constexpr std::string_view STAT_STAGES_COMPLETED = "stages completed";
// The tutorial labels share the prefix "TUTO", which keeps them distinct from the counters above.
inline constexpr std::string_view TUTORIAL_TURN_LEFT = "TUTO turn left";
inline constexpr std::string_view TUTORIAL_TURN_RIGHT = "TUTO turn right";
inline constexpr std::string_view TUTORIAL_BRAKE = "TUTO brake";
inline constexpr std::string_view TUTORIAL_AVOID_ENEMY = "TUTO avoid enemy";
inline constexpr std::string_view REWARDS_SOFT = "REWARD soft earned";
// Differs from `REWARDS_SOFT` in its last word alone, and from "coins collected" by the "REWARD"
// prefix. The three are separate labels.
inline constexpr std::string_view REWARDS_SOFT_COLLECTED = "REWARD soft collected";
inline constexpr std::string_view REWARDS_HARD = "REWARD hard earned";
inline constexpr std::string_view REWARDS_ENERGY = "REWARD energy earned";
inline constexpr std::string_view REWARDS_LEVEL = "REWARD levels earned";

} // namespace Morvale::Halcyn::Data::StatsNamesList

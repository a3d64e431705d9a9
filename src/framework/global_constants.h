#pragma once

namespace Morvale::Halcyn::Framework::GlobalConstants {

inline constexpr int NUMBER_OF_DIFFICULTY_LEVELS = 4;
inline constexpr int NUMBER_OF_CHALLENGE_OBJECTIVES = 3;
inline constexpr int COLLECTABLE_SOFT_VALUE = 1;

// World units.
inline constexpr float EDGE_ROAD_LEFT = -2;
inline constexpr float EDGE_ROAD_RIGHT = 2;
inline constexpr float BEHIND_THE_PLAYER = -5;

// A new profile.
inline constexpr int MAX_ENERGY_START = 5;
inline constexpr int ENERGY_MAX_INCREMENT = 5; ///< added for the first energy test group
inline constexpr int SOFT_START = 500;
inline constexpr int HARD_START = 12;
inline constexpr const char* DEFAULT_NICKNAME = "Player";
inline constexpr const char* DEFAULT_SOCIALID = "default"; ///< until the platform's user id is known

// Inventory keys.
inline constexpr const char* SOFT_X2 = "softx2";
inline constexpr const char* STARTER_PACK = "starterpack";
inline constexpr const char* STARTER_PACK_SHIP = "Tiravo";

inline constexpr float GROUND_SPEED_MULTIPLIER = 0.1f;
inline constexpr int MAX_STAGE_SPEED_MULTIPLIKATOR = 5;
inline constexpr float UPGRADE_VALUE = 2;
inline constexpr float BALANCING_MANEUVERABILITY = 2;

} // namespace Morvale::Halcyn::Framework::GlobalConstants

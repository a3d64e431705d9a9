#pragma once

/// The game's values of `Object::layer`, each with the layers that its colliders meet.
namespace Morvale::Halcyn::Layers {

inline constexpr int standard = 0;    ///< meets nothing
inline constexpr int unreflected = 1; ///< meets nothing, and the road does not mirror it
inline constexpr int ship = 8;        ///< the hull: enemies, walls
inline constexpr int collector = 9;   ///< the ship's reach for pickups: pickups
inline constexpr int nearMiss = 10;   ///< the zones beside the ship: enemies
inline constexpr int enemies = 11;    ///< enemies, ship, nearMiss, pickups, shockwave
inline constexpr int pickups = 12;    ///< collector, enemies
inline constexpr int walls = 13;      ///< ship
inline constexpr int shockwave = 14;  ///< enemies

/// Tells the physics the pairs above; once, at start-up.
void ApplyCollisionRules();

} // namespace Morvale::Halcyn::Layers

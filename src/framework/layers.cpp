/*
 * Sets which layers collide by first switching off every pair and then enabling the listed ones,
 * so the result does not depend on earlier settings of those pairs.
 */
#include "framework/layers.h"

#include "engine/physics/physics.h"

#include <utility>

namespace Morvale::Halcyn::Layers {

void ApplyCollisionRules() {
    // Starting b at a visits each unordered pair once, including a layer with itself.
    for (int a = 0; a < Engine::layerCount; ++a)
        for (int b = a; b < Engine::layerCount; ++b)
            Engine::Physics::SetLayersMeet(a, b, false);

    constexpr std::pair<int, int> meeting[] = {{enemies, enemies},  {enemies, ship},      {enemies, nearMiss},
                                               {enemies, pickups},  {enemies, shockwave}, {ship, walls},
                                               {collector, pickups}};
    for (const auto& [a, b] : meeting)
        Engine::Physics::SetLayersMeet(a, b, true);
}

} // namespace Morvale::Halcyn::Layers

#pragma once

#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"

#include <optional>
#include <vector>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

inline const Vec3 gravity{0, -9.81f, 0};

/// Whether colliders on those two layers notice each other. At first every pair does.
void SetLayersMeet(int a, int b, bool meet);

/// The nearest running collider of those layers, trigger or not. One that holds the origin is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = allLayers);

/// The running colliders of those layers.
std::vector<Collider*> Colliders(LayerMask layers = allLayers);

} // namespace Physics

} // namespace Engine

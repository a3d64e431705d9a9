/*
 * Changes and queries go to the one global `ContactFinder`; a raycast drops colliders by their
 * bounds before it runs the exact test.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact_finder.h"
#include "engine/scene/global.h"

namespace Engine::Physics {

namespace {

LayerMask& MetBy(int layer) {
    return Global<ContactFinder>().layersMet.at(static_cast<std::size_t>(layer));
}

} // namespace

void SetLayersMeet(int a, int b, bool meet) {
    // Both orders are written, so the table stays symmetric.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)})
        MetBy(layer) = meet ? MetBy(layer) | MaskOf(other) : MetBy(layer) & ~MaskOf(other);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    direction = Normalized(direction);
    const Vec3 end = origin + direction * maxDistance;
    // Sorted on each axis, since a ray may run backwards: from x = 0 along -x for 5, the box spans
    // -5 to 0.
    const Bounds reach{glm::min(origin, end), glm::max(origin, end)};

    std::optional<RaycastHit> nearest;
    for (Collider* collider : Colliders(layers)) {
        const Shape shape = collider->WorldShape();
        if (!shape.Enclosure().Overlaps(reach))
            continue;
        const auto distance = RayEntry(shape, origin, direction, maxDistance);
        // The strict comparison keeps the collider listed first when two are equally far.
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, origin + direction * *distance, *distance};
    }
    return nearest;
}

std::vector<Collider*> Colliders(LayerMask layers) {
    return Global<ContactFinder>().Colliders(layers);
}

} // namespace Engine::Physics

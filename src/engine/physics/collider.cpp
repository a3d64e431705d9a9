/*
 * Enters colliders in the contact finder while they are active, and works out the world shapes of
 * boxes and spheres afresh from the object at each call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/contact_finder.h"
#include "engine/scene/global.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace Engine {

void Collider::OnActivate() {
    Global<ContactFinder>().Add(*this);
}

void Collider::OnDeactivate() {
    Global<ContactFinder>().Remove(*this);
}

Shape BoxCollider::WorldShape() const {
    const Object& owner = GetObject();
    // A mirroring scale must not give a negative extent: an edge of 3 scaled by -2 has a half
    // extent of 3.
    return {.center = owner.TransformPoint(center),
            .rotation = owner.Rotation(),
            .halfExtents = glm::abs(size * owner.WorldScale()) * 0.5f};
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return {.center = GetObject().TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

} // namespace Engine

#include "driver/autopilot/enemy_sight.h"

#include "data/all_stats.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"

namespace Morvale::Halcyn::Drive {

namespace {

/// A piece that has shifted further than this along the road since the last frame has been pooled and used again.
constexpr float longestShift = 3;

} // namespace

void EnemySight::Look() {
    odometer += AllStats::Temporary().GroundSpeed * Time::Delta();
    pending.push_back(TakeGlimpse());
    if (pending.size() > reactionFrames) {
        Understand(pending.front());
        pending.pop_front();
    }
}

EnemySight::Glimpse EnemySight::TakeGlimpse() const {
    Glimpse glimpse{.time = Time::Elapsed(), .pieces = {}};
    const Vec3 road{0, 0, odometer};
    for (const Collider* collider : Physics::Colliders(MaskOf(Layers::enemies))) {
        if (collider->ignoredLayers & MaskOf(Layers::ship))
            continue;
        const Bounds bounds = collider->WorldShape().Enclosure();
        if (bounds.max.z > 0 && bounds.min.z < viewDistance)
            glimpse.pieces.emplace_back(collider, Bounds{bounds.min + road, bounds.max + road});
    }
    std::ranges::sort(glimpse.pieces, {}, [](const auto& piece) { return piece.first; });
    return glimpse;
}

void EnemySight::Understand(const Glimpse& glimpse) {
    const auto earlierIdentities = std::exchange(identities, {});
    const auto earlier = std::exchange(obstacles, {});
    for (const auto& [identity, bounds] : glimpse.pieces) {
        Obstacle obstacle{.bounds = bounds, .velocity = {}, .range = bounds, .seenAt = glimpse.time};
        const auto known = std::ranges::lower_bound(earlierIdentities, identity);
        if (known != earlierIdentities.end() && *known == identity) {
            const Obstacle& before = earlier[static_cast<std::size_t>(known - earlierIdentities.begin())];
            const float seconds = glimpse.time - before.seenAt;
            if (std::abs(bounds.min.z - before.bounds.min.z) < longestShift) {
                obstacle.range = before.range.Joined(bounds);
                obstacle.velocity = seconds > 0 ? Bounds{(bounds.min - before.bounds.min) / seconds,
                                                         (bounds.max - before.bounds.max) / seconds}
                                                : before.velocity;
            }
        }
        identities.push_back(identity);
        obstacles.push_back(obstacle);
    }
}

} // namespace Morvale::Halcyn::Drive

#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/physics/shape.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Collider;

/// Knows the running colliders, and once a frame tells those that have begun to overlap.
class ContactFinder {
public:
    ContactFinder();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::vector<Collider*> Colliders(LayerMask layers) const;

    std::array<LayerMask, layerCount> layersMet;

private:
    /// Names one stretch of a collider's life, from being switched on to being switched off.
    using Ticket = std::uint64_t;
    using TicketPair = std::pair<Ticket, Ticket>;

    struct Entry {
        Collider* collider = nullptr;
        Ticket ticket = 0;
        bool placed = false; ///< `shape` is where it stood a frame ago
        Shape shape{};
        Vec3 travel{0};
        Bounds bounds{};
        LayerMask layer = 0;
        LayerMask meets = 0;
        bool listens = false;
    };
    /// The stretch of z that an entry covered in this frame.
    struct Span {
        float from;
        float to;
        const Entry* entry;
    };
    struct Meeting {
        float time;
        TicketPair tickets;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void Step();
    void Place(Entry& entry) const;
    void Test(const Entry& a, const Entry& b);
    void Tell(const Meeting& meeting) const;
    bool Holds(const Ref<Collider>& collider, Ticket ticket) const;

    std::vector<Entry> entries;
    std::vector<Span> spans;
    std::vector<TicketPair> touching;
    std::vector<TicketPair> touchedBefore; ///< sorted
    std::vector<Meeting> meetings;
    Ticket nextTicket = 0;
};

} // namespace Engine

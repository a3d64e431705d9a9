/*
 * Finds pairs of colliders that began to overlap during the frame and raises their signals. Each
 * step places the entries, sorts the stretches of z that they swept, and tests only pairs whose
 * stretches overlap. Pairs that did not touch in the step before become meetings, told in order of
 * time once the search is done. Tickets identify pairs across frames, since entries change their
 * slots.
 */
#include "engine/physics/contact_finder.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

/// A longer move within one frame is a jump to a new place, which touches nothing on the way.
constexpr float longestTravel = 16;

// `end` is where the move finished, so the box is stretched backwards along the travel.
Bounds Swept(const Bounds& end, Vec3 travel) {
    return end.Joined({end.min - travel, end.max - travel});
}

} // namespace

ContactFinder::ContactFinder() {
    layersMet.fill(allLayers);
    Runtime::Current().AddStep(Phase::Physics, [this] { Step(); });
}

void ContactFinder::Add(Collider& collider) {
    collider.slot = static_cast<int>(entries.size());
    entries.push_back({.collider = &collider, .ticket = nextTicket++});
}

void ContactFinder::Remove(Collider& collider) {
    if (collider.slot < 0)
        return;
    Entry& freed = entries[static_cast<std::size_t>(collider.slot)];
    // The last entry fills the gap and learns its new slot. Clearing the removed collider's slot
    // has to come last, because it may itself be the last entry.
    freed = entries.back();
    freed.collider->slot = collider.slot;
    entries.pop_back();
    collider.slot = -1;
}

std::vector<Collider*> ContactFinder::Colliders(LayerMask layers) const {
    std::vector<Collider*> found;
    for (const Entry& entry : entries)
        if (layers & MaskOf(entry.collider->GetObject().layer))
            found.push_back(entry.collider);
    return found;
}

void ContactFinder::Step() {
    spans.clear();
    for (Entry& entry : entries) {
        Place(entry);
        const Bounds swept = Swept(entry.bounds, entry.travel);
        // A place that is not a number meets nothing, and would break the sorting.
        if (entry.meets != 0 && swept.min.z <= swept.max.z)
            spans.push_back({swept.min.z, swept.max.z, &entry});
    }
    // In this order, the inner loop can stop at the first span that starts beyond the end of `a`.
    std::ranges::sort(spans, {}, &Span::from);

    touching.clear();
    meetings.clear();
    for (auto a = spans.begin(); a != spans.end(); ++a)
        for (auto b = a + 1; b != spans.end() && b->from <= a->to; ++b)
            if (a->entry->listens || b->entry->listens)
                Test(*a->entry, *b->entry);
    std::ranges::sort(touching);
    // Kept sorted for the binary search in the next step; the old list's storage is reused.
    std::swap(touching, touchedBefore);

    std::ranges::sort(meetings, {}, [](const Meeting& meeting) { return std::tuple(meeting.time, meeting.tickets); });
    // Callbacks may add or remove colliders, which moves entries, so they run only when the
    // pointers in `spans` are no longer needed.
    for (const Meeting& meeting : meetings)
        Tell(meeting);
}

void ContactFinder::Place(Entry& entry) const {
    const Collider& collider = *entry.collider;
    const int layer = collider.GetObject().layer;
    entry.layer = MaskOf(layer);
    entry.meets = layersMet.at(static_cast<std::size_t>(layer)) & ~collider.ignoredLayers;
    entry.listens = !collider.onTriggerEnter.Empty() || !collider.onContactBegin.Empty();

    const Shape shape = collider.WorldShape();
    const Vec3 travel = shape.center - entry.shape.center;
    // A newly added entry has no earlier place, so it counts as standing still.
    const bool travelled = entry.placed && glm::dot(travel, travel) <= longestTravel * longestTravel;
    entry.travel = travelled ? travel : Vec3(0);
    entry.shape = shape;
    entry.bounds = shape.Enclosure();
    entry.placed = true;
}

void ContactFinder::Test(const Entry& a, const Entry& b) {
    // Both sides must accept the other's layer. Only the relative travel matters: two colliders
    // moving side by side sweep nothing towards each other.
    if (!(a.meets & b.layer) || !(b.meets & a.layer) || !Swept(a.bounds, a.travel - b.travel).Overlaps(b.bounds))
        return;
    // The older ticket goes first, so a pair has the same key whichever of the two comes first
    // along z.
    const auto& [first, second] = a.ticket < b.ticket ? std::tie(a, b) : std::tie(b, a);
    const auto time = FirstTouch(first.shape, first.travel, second.shape, second.travel);
    if (!time)
        return;
    const TicketPair tickets{first.ticket, second.ticket};
    touching.push_back(tickets);
    if (!std::ranges::binary_search(touchedBefore, tickets))
        meetings.push_back({*time, tickets, first.collider, second.collider});
}

void ContactFinder::Tell(const Meeting& meeting) const {
    // An earlier callback in this step may have switched off or destroyed either one.
    if (!Holds(meeting.first, meeting.tickets.first) || !Holds(meeting.second, meeting.tickets.second))
        return;
    const bool trigger = meeting.first->isTrigger || meeting.second->isTrigger;
    const auto signal = trigger ? &Collider::onTriggerEnter : &Collider::onContactBegin;
    Guarded([&] { (*meeting.first.*signal)(*meeting.second); });
    // The first callback may have destroyed its own collider or switched off the other, so both
    // are looked at again.
    if (meeting.first && Holds(meeting.second, meeting.tickets.second))
        Guarded([&] { (*meeting.second.*signal)(*meeting.first); });
}

bool ContactFinder::Holds(const Ref<Collider>& collider, Ticket ticket) const {
    // The ticket tells a collider that was switched off and on again from the stretch of its life
    // that met.
    return collider && collider->slot >= 0 && entries[static_cast<std::size_t>(collider->slot)].ticket == ticket;
}

} // namespace Engine

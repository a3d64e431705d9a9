#include "framework/events/halcyn_events.h"

#include "framework/events/events.h"
#include "framework/events/halcyn_event.h"

#include <map>

namespace Morvale::Halcyn::Framework {
namespace {

namespace Events = MorvaleTools::Events;

struct Registry : std::map<HalcynEventType, HalcynEvent> {};

struct GameTick {
    struct Subscriber {
        Owner owner;
        std::function<void()> callback;
        std::any tag;
    };

    std::vector<std::shared_ptr<Subscriber>> subscribers;
    std::vector<GameEventHandle> gameEvents; ///< newest last
};

HalcynEvent* FindEntry(HalcynEventType type) {
    auto& registry = Global<Registry>();
    const auto found = registry.find(type);
    return found == registry.end() ? nullptr : &found->second;
}

/// An entry that exists keeps its kind.
HalcynEvent& EnsureEntry(HalcynEventType type, const std::type_info& kind) {
    return Global<Registry>().try_emplace(type, kind).first->second;
}

void RemoveIfEmpty(HalcynEventType type, const HalcynEvent& entry) {
    if (entry.Empty())
        Global<Registry>().erase(type);
}

/// A reference that is already empty stands for no owner at all.
Events::OptionalOwner OwnerIfLive(const Owner& invocator) {
    return invocator ? Events::OptionalOwner(*invocator) : Events::OptionalOwner();
}

} // namespace

void HalcynEvents::RegisterKind(const Tracked& invocator, HalcynEventType type, const std::type_info& kind) {
    HalcynEvent& entry = EnsureEntry(type, kind);
    if (entry.Initialized())
        throw std::logic_error(fmt::format(
            "An invocator has already been set for the event {}. Please call Register() only once per event type",
            ToString(type)));
    entry.SetInvocator(invocator);
}

void HalcynEvents::SubscribeKind(const Tracked& subscriber, HalcynEventType type, const std::type_info& kind,
                                 std::function<void(const void*)> handler) {
    HalcynEvent& entry = EnsureEntry(type, kind);
    if (entry.IsOfKind(kind))
        entry.AddSubscriber(subscriber, std::move(handler));
}

void HalcynEvents::Raise(const Tracked* invocator, HalcynEventType type, const std::type_info& kind,
                         const void* payload) {
    const HalcynEvent* entry = FindEntry(type);
    if (!entry)
        return;
    const bool kindMatches = entry->IsOfKind(kind);
    // A raise without payload answers for its ownership even when it reaches nobody.
    if (invocator && (kindMatches || kind == typeid(EventKey<>)))
        entry->CanInvoke(*invocator);
    if (!kindMatches)
        return;
    if (!invocator && entry->Initialized())
        throw std::logic_error("Can't invoke unmanaged an event that has been registered. Please do not register the "
                               "event or use plain old Invoke.");
    entry->CallSubscribers(payload);
}

void HalcynEvents::Unregister(const Tracked& invocator, HalcynEventType type) {
    HalcynEvent* entry = FindEntry(type);
    if (!entry)
        return;
    if (!entry->IsOwnedBy(invocator))
        throw std::logic_error(fmt::format("Only the class managing the event {} can unregister it", ToString(type)));
    entry->SetInvocator(nullptr);
    RemoveIfEmpty(type, *entry);
}

void HalcynEvents::Unsubscribe(const Tracked& unsubscriber, HalcynEventType type) {
    if (HalcynEvent* entry = FindEntry(type)) {
        entry->RemoveSubscriber(unsubscriber);
        RemoveIfEmpty(type, *entry);
    }
}

int HalcynEvents::SubscriberCount(HalcynEventType type) {
    const HalcynEvent* entry = FindEntry(type);
    return entry ? entry->SubscriberCount() : 0;
}

void HalcynEvents::InvokeGameUpdate() {
    auto& tick = Global<GameTick>();

    std::erase_if(tick.subscribers, [](const auto& subscriber) { return !subscriber->owner; });
    const auto subscribers = tick.subscribers;
    for (const auto& subscriber : subscribers)
        if (subscriber->owner)
            subscriber->callback();

    const auto gameEvents = tick.gameEvents;
    for (const GameEventHandle& event : gameEvents | std::views::reverse)
        if (event->Step())
            std::erase(tick.gameEvents, event);
}

void HalcynEvents::SubscribeToGameUpdate(const Tracked& owner, Action callback, std::any tag) {
    Global<GameTick>().subscribers.push_back(
        std::make_shared<GameTick::Subscriber>(GameTick::Subscriber{owner, std::move(callback), std::move(tag)}));
}

void HalcynEvents::UnsubscribeFromGameUpdate(const Tracked& owner,
                                             const std::function<bool(const std::any&)>& matches) {
    for (const auto& subscriber : Global<GameTick>().subscribers | std::views::reverse) {
        if (subscriber->owner == &owner && (!matches || matches(subscriber->tag))) {
            subscriber->owner = nullptr;
            return;
        }
    }
}

GameEventHandle HalcynEvents::StartCountdown(GameEventHandle event, const Tracked& invocator, Action action,
                                             CountdownAmount amount, bool repeatable, bool triggerNow) {
    event->invocator = invocator;
    if (triggerNow)
        action();
    event->action = std::move(action);
    event->getDelay = std::move(amount.get);
    event->repeatable = repeatable;
    event->Begin();
    Global<GameTick>().gameEvents.push_back(event);
    return event;
}

void HalcynEvents::TimeEvent(const Tracked& invocator, Action action, float delay) {
    Events::TimeEvent(std::move(action), delay, invocator);
}

HalcynEvents::Action HalcynEvents::AbortableTimeEvent(const Tracked& invocator, Action onTime, Action onAbort,
                                                      float delay) {
    return Events::AbortableTimeEvent(std::move(onTime), std::move(onAbort), delay, invocator);
}

void HalcynEvents::PredicatedEvent(Owner invocator, Condition condition, Action action) {
    Events::PredicatedEvent(std::move(condition), std::move(action), OwnerIfLive(invocator));
}

HalcynEvents::Action HalcynEvents::AbortablePredicatedEvent(Owner invocator, Condition condition, Action onMatch,
                                                            Action onAbort, float autoAbortDelay) {
    return Events::AbortablePredicatedEvent(std::move(condition), std::move(onMatch), std::move(onAbort),
                                            autoAbortDelay, OwnerIfLive(invocator));
}

void HalcynEvents::OnFrame() {
    Events::OnFrame();
}

} // namespace Morvale::Halcyn::Framework

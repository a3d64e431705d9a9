#pragma once

#include "framework/events/game_event.h"
#include "framework/events/halcyn_event_type.h"
#include "framework/singleton.h"

#include <any>
#include <tuple>

namespace Morvale::Halcyn::Framework {

/// The event bus, the game tick and the scheduled callbacks. Components call it through the short forms of
/// "framework/events/halcyn_object_extensions.h".
///
/// An event type has at most one live owner, who alone raises it, and one subscription for each object: a second is
/// ignored, as is a subscription or raise with another payload than the type was first used with. Misuse of ownership
/// throws `std::logic_error`. A handler may change anything; one subscribed during a raise is first heard in the next.
///
/// Only timed and predicated events need the component itself: its frame runs them.
class HalcynEvents : public Singleton<HalcynEvents> {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    template <class... Payload>
    static void Register(const Tracked& invocator, EventKey<Payload...> event) {
        RegisterKind(invocator, event, typeid(event));
    }

    template <class... Payload>
    static void Subscribe(const Tracked& subscriber, EventKey<Payload...> event,
                          std::type_identity_t<std::function<void(Payload...)>> handler) {
        SubscribeKind(subscriber, event, typeid(event), [handler = std::move(handler)](const void* payload) {
            std::apply(handler, *static_cast<const std::tuple<Payload...>*>(payload));
        });
    }

    template <class... Payload>
    static void Invoke(const Tracked& invocator, EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
        const std::tuple<Payload...> payload{values...};
        Raise(&invocator, event, typeid(event), &payload);
    }

    /// Raises an event type that nobody owns.
    template <class... Payload>
    static void InvokeUnmanaged(EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
        const std::tuple<Payload...> payload{values...};
        Raise(nullptr, event, typeid(event), &payload);
    }

    static void Unregister(const Tracked& invocator, HalcynEventType type);
    static void Unsubscribe(const Tracked& unsubscriber, HalcynEventType type);
    /// Destroyed subscribers count until the next change of that type's entry.
    static int SubscriberCount(HalcynEventType type);

    /// One game tick: its subscribers in order, then the countdowns, newest first. What they throw ends it.
    static void InvokeGameUpdate();
    /// The tag tells apart the callbacks of one owner.
    static void SubscribeToGameUpdate(const Tracked& owner, Action callback, std::any tag = {});
    /// Removes that owner's latest callback, among those whose tag matches if a test is given.
    static void UnsubscribeFromGameUpdate(const Tracked& owner,
                                          const std::function<bool(const std::any&)>& matches = {});

    /// Starts a countdown of the game tick; `T` is `GameEvent` or derives from it. It ends with its invocator.
    template <class T>
    static GameEventHandle SpecialEvent(const Tracked& invocator, Action action, CountdownAmount amount,
                                        bool repeatable, bool triggerNow) {
        return StartCountdown(std::make_shared<T>(), invocator, std::move(action), std::move(amount), repeatable,
                              triggerNow);
    }

    /// Runs the action after that many wall-clock seconds, whatever the time scale.
    static void TimeEvent(const Tracked& invocator, Action action, float delay);
    /// Returns what aborts it; after expiry that does nothing.
    static Action AbortableTimeEvent(const Tracked& invocator, Action onTime, Action onAbort, float delay);
    /// Runs the action once the condition holds: at once if it does now. Without a live invocator it waits for good.
    static void PredicatedEvent(Owner invocator, Condition condition, Action action);
    /// Returns what aborts it. It also aborts itself after `autoAbortDelay` wall-clock seconds, unless that is 0.
    static Action AbortablePredicatedEvent(Owner invocator, Condition condition, Action onMatch, Action onAbort,
                                           float autoAbortDelay);

    void OnFrame() override;

private:
    static void RegisterKind(const Tracked& invocator, HalcynEventType type, const std::type_info& kind);
    static void SubscribeKind(const Tracked& subscriber, HalcynEventType type, const std::type_info& kind,
                              std::function<void(const void*)> handler);
    /// Unmanaged without an invocator.
    static void Raise(const Tracked* invocator, HalcynEventType type, const std::type_info& kind, const void* payload);
    static GameEventHandle StartCountdown(GameEventHandle event, const Tracked& invocator, Action action,
                                          CountdownAmount amount, bool repeatable, bool triggerNow);
};

} // namespace Morvale::Halcyn::Framework

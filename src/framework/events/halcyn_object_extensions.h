#pragma once

#include "framework/events/halcyn_events.h"

/// How an object uses the bus on its own behalf. It passes itself first, and whatever it starts ends with it. A handler
/// or action is one of its methods or any callable, and a handler may leave the payload out.
///
///     Register(*this, Event::OnPause);
///     Invoke(*this, Event::OnPause, true);
///     InvokeUnmanaged(Event::OnSoftCollected, BonusType::Soft, GetObject());
///     Subscribe(*this, Event::OnPause, &HUD::OnPause);
///     Subscribe(*this, Event::OnPrewarmStage, [this](SpawnerType spawner, float distance) { ... });
///     SubscribeToGameUpdate(*this, &Ship::OnGameUpdate);
///     TimeEvent(*this, &CrashState::OnSlowMoEnd, crashDuration);
///     spawning = StartDistanceEvent(*this, &Spawner::Spawn, meters, true);
namespace Morvale::Halcyn::Framework {
inline namespace HalcynObjectExtensions {

/// The handler as a plain function of the payload. It must not be called once `self` is gone.
template <class... Payload, class Self, class Handler>
std::function<void(Payload...)> BindHandler(Self& self, Handler handler) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::invocable<Handler&, Payload...>)
            return handler;
        else
            return [handler](Payload...) mutable { handler(); };
    } else if constexpr (std::invocable<Handler, Self&, Payload...>) {
        return [&self, handler](Payload... values) { (self.*handler)(values...); };
    } else {
        return [&self, handler](Payload...) { (self.*handler)(); };
    }
}

template <class... Payload>
void Register(const Tracked& self, EventKey<Payload...> event) {
    HalcynEvents::Register(self, event);
}

inline void Unregister(const Tracked& self, HalcynEventType type) {
    HalcynEvents::Unregister(self, type);
}

template <class Self, class Handler, class... Payload>
void Subscribe(Self& self, EventKey<Payload...> event, Handler handler) {
    HalcynEvents::Subscribe(self, event, BindHandler<Payload...>(self, std::move(handler)));
}

inline void Unsubscribe(const Tracked& self, HalcynEventType type) {
    HalcynEvents::Unsubscribe(self, type);
}

template <class... Payload>
void Invoke(const Tracked& self, EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
    HalcynEvents::Invoke(self, event, values...);
}

template <class... Payload>
void InvokeUnmanaged(EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
    HalcynEvents::InvokeUnmanaged(event, values...);
}

template <class Self, class Action>
void SubscribeToGameUpdate(Self& self, Action action) {
    HalcynEvents::SubscribeToGameUpdate(self, BindHandler(self, action), action);
}

/// Removes the latest callback of `self`, whichever it is.
inline void UnsubscribeFromGameUpdate(const Tracked& self) {
    HalcynEvents::UnsubscribeFromGameUpdate(self);
}

template <class Method>
void UnsubscribeFromGameUpdate(const Tracked& self, Method method) {
    HalcynEvents::UnsubscribeFromGameUpdate(self, [method](const std::any& tag) {
        const auto* subscribed = std::any_cast<Method>(&tag);
        return subscribed && *subscribed == method;
    });
}

// Countdowns of the game tick. `triggerNow` also runs the action at once.

template <class Self, class Action>
GameEventHandle StartGameEvent(Self& self, Action action, CountdownAmount seconds, bool repeatable = false,
                               bool triggerNow = false) {
    return HalcynEvents::SpecialEvent<GameEvent>(self, BindHandler(self, action), seconds, repeatable, triggerNow);
}

template <class Self, class Action>
GameEventHandle StartDistanceEvent(Self& self, Action action, CountdownAmount meters, bool repeatable = false,
                                   bool triggerNow = false) {
    return HalcynEvents::SpecialEvent<DistanceEvent>(self, BindHandler(self, action), meters, repeatable, triggerNow);
}

template <class Self, class Action>
GameEventHandle StartBrakableTimeEvent(Self& self, Action action, CountdownAmount seconds, bool repeatable = false,
                                       bool triggerNow = false) {
    return HalcynEvents::SpecialEvent<BrakableTimeEvent>(self, BindHandler(self, action), seconds, repeatable,
                                                         triggerNow);
}

// Wall-clock timers and conditions, which also run while the game is paused. The abortable ones return their abort.

template <class Self, class Action>
void TimeEvent(Self& self, Action action, float seconds) {
    HalcynEvents::TimeEvent(self, BindHandler(self, action), seconds);
}

template <class Self, class Action>
std::function<void()> AbortableTimeEvent(Self& self, Action action, float seconds, std::function<void()> onAbort = {}) {
    return HalcynEvents::AbortableTimeEvent(self, BindHandler(self, action), std::move(onAbort), seconds);
}

template <class Self, class Action>
void PredicatedEvent(Self& self, std::function<bool()> condition, Action action) {
    HalcynEvents::PredicatedEvent(self, std::move(condition), BindHandler(self, action));
}

template <class Self, class Action>
std::function<void()> AbortablePredicatedEvent(Self& self, std::function<bool()> condition, Action onMatch,
                                               std::function<void()> onAbort = {}, float autoAbortSeconds = 0) {
    return HalcynEvents::AbortablePredicatedEvent(self, std::move(condition), BindHandler(self, onMatch),
                                                  std::move(onAbort), autoAbortSeconds);
}

} // namespace HalcynObjectExtensions
} // namespace Morvale::Halcyn::Framework

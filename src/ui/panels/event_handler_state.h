#pragma once

#include "framework/events/halcyn_object_extensions.h"
#include "framework/states/state.h"

namespace Morvale::Halcyn::UI {

/// A state that is on the event bus only while it is active: leaving undoes every request. A derived state calls the
/// base's `OnStateEnter` first; a request made while the state is not active throws.
class EventHandlerState : public State {
protected:
    template <class Handler, class... Payload>
    void RequestSubscription(EventKey<Payload...> event, Handler handler) {
        Lists().subscribedEvents.push_back({event});
        Subscribe(SelfFor(handler), event, std::move(handler));
    }

    void RequestRegister(EventKey<> event, bool invokeAfterRegistering, bool invokeBeforeUnregistering);

    template <class T>
    void RequestRegister(EventKey<T> event) {
        Handle(event, {}, {});
    }

    template <class T>
    void RequestRegister(EventKey<T> event, std::type_identity_t<T> invokeValueOnRegister) {
        Handle(event, Raising(event, invokeValueOnRegister), {});
    }

    template <class T>
    void RequestRegister(EventKey<T> event, std::type_identity_t<T> invokeValueOnRegister,
                         std::type_identity_t<T> invokeValueOnUnregister, bool invokeAfterRegistering = true,
                         bool invokeBeforeUnregistering = true) {
        Handle(event, invokeAfterRegistering ? Raising(event, invokeValueOnRegister) : Action(),
               invokeBeforeUnregistering ? Raising(event, invokeValueOnUnregister) : Action());
    }

    template <class... Payload>
    void RequestInvoke(EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
        Invoke(*this, event, values...);
    }

    void OnStateEnter() override { requests.emplace(); }
    /// Every owned event raises its last value and is unregistered before any subscription is dropped.
    void OnStateExit() override;

private:
    using Action = std::function<void()>;

    struct SubscribedEvent {
        HalcynEventType type;
    };
    struct HandledEvent : SubscribedEvent {
        Action onUnregister;
    };
    struct Requests {
        std::vector<HandledEvent> handledEvents;
        std::vector<SubscribedEvent> subscribedEvents;
    };

    Requests& Lists();

    /// The state as the class that the handler is a method of.
    template <class Self, class Method>
    Self& SelfFor(Method Self::*) {
        return static_cast<Self&>(*this);
    }
    EventHandlerState& SelfFor(const auto&) { return *this; }

    template <class... Payload>
    Action Raising(EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
        return [this, event, payload = std::tuple<Payload...>(values...)] {
            std::apply([&](Payload... held) { RequestInvoke(event, held...); }, payload);
        };
    }

    template <class... Payload>
    void Handle(EventKey<Payload...> event, const Action& onRegister, Action onUnregister) {
        auto& handledEvents = Lists().handledEvents;
        Register(*this, event);
        handledEvents.push_back({{event}, std::move(onUnregister)});
        if (onRegister)
            onRegister();
    }

    std::optional<Requests> requests;
};

} // namespace Morvale::Halcyn::UI

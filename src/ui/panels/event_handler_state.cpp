/*
 * Records what an active state asks of the event bus, so that leaving can undo it all. The
 * optional list doubles as the mark of being active.
 */
#include "ui/panels/event_handler_state.h"

namespace Morvale::Halcyn::UI {

void EventHandlerState::RequestRegister(EventKey<> event, bool invokeAfterRegistering, bool invokeBeforeUnregistering) {
    Handle(event, invokeAfterRegistering ? Raising(event) : Action(),
           invokeBeforeUnregistering ? Raising(event) : Action());
}

void EventHandlerState::OnStateExit() {
    if (!requests)
        return;
    // A copy: what the last values set off may make further requests.
    for (const HandledEvent& handled : std::vector(requests->handledEvents)) {
        // Raised while the state still owns the event, and before the loop below, so its own
        // subscriptions also receive these last values.
        if (handled.onUnregister)
            handled.onUnregister();
        Unregister(*this, handled.type);
    }
    for (const SubscribedEvent& subscribed : requests->subscribedEvents)
        Unsubscribe(*this, subscribed.type);
    requests.reset();
}

EventHandlerState::Requests& EventHandlerState::Lists() {
    // Requests come through here before they touch the bus, so a refused one leaves nothing
    // behind.
    if (!requests)
        throw std::logic_error(ClassName(typeid(*this)) + " made a request of the event bus while it was not active.");
    return *requests;
}

} // namespace Morvale::Halcyn::UI

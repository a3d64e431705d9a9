#include "framework/events/halcyn_event.h"

namespace Morvale::Halcyn::Framework {

void HalcynEvent::SetInvocator(Owner newInvocator) {
    if (invocator && newInvocator)
        throw std::logic_error("Trying to set an invocator where there already is one");
    invocator = std::move(newInvocator);
    TestAndRemoveNullSubscribers();
}

void HalcynEvent::AddSubscriber(const Tracked& subscriber, Handler handler) {
    if (!Find(subscriber))
        subscribers.push_back(std::make_shared<EventSubscriber>(EventSubscriber{subscriber, std::move(handler)}));
    TestAndRemoveNullSubscribers();
}

void HalcynEvent::RemoveSubscriber(const Tracked& unsubscriber) {
    // Emptying the reference also hides it from a raise under way.
    if (EventSubscriber* listed = Find(unsubscriber))
        listed->subscriber = nullptr;
    TestAndRemoveNullSubscribers();
}

bool HalcynEvent::CanInvoke(const Tracked& caller) const {
    if (!Initialized())
        throw std::logic_error("Trying to invoke an event which has not been registered");
    if (!IsOwnedBy(caller))
        throw std::logic_error("Can't invoke an halcyn event without the correct invocator");
    return true;
}

void HalcynEvent::CallSubscribers(const void* payload) const {
    const auto snapshot = subscribers;
    for (const auto& listed : snapshot)
        if (listed->subscriber)
            listed->handler(payload);
}

HalcynEvent::EventSubscriber* HalcynEvent::Find(const Tracked& subscriber) const {
    for (const auto& listed : subscribers)
        if (listed->subscriber == &subscriber)
            return listed.get();
    return nullptr;
}

void HalcynEvent::TestAndRemoveNullSubscribers() {
    std::erase_if(subscribers, [](const auto& listed) { return !listed->subscriber; });
}

} // namespace Morvale::Halcyn::Framework

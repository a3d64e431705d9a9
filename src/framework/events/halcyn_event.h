#pragma once

#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

/// The bus's entry for one event type: its owner, and its subscribers in order.
class HalcynEvent {
public:
    /// Takes the address of a tuple of the entry's kind.
    using Handler = std::function<void(const void*)>;

    explicit HalcynEvent(const std::type_info& kind) : kind(&kind) {}

    bool IsOfKind(const std::type_info& other) const { return *kind == other; }
    bool Initialized() const { return static_cast<bool>(invocator); }
    bool IsOwnedBy(const Tracked& object) const { return invocator == Owner(object); }
    int SubscriberCount() const { return static_cast<int>(subscribers.size()); }
    bool Empty() const { return !Initialized() && subscribers.empty(); }

    void SetInvocator(Owner newInvocator);
    void AddSubscriber(const Tracked& subscriber, Handler handler);
    void RemoveSubscriber(const Tracked& unsubscriber);

    /// Never false: it throws unless that is the live owner.
    bool CanInvoke(const Tracked& caller) const;
    /// A handler may destroy this entry.
    void CallSubscribers(const void* payload) const;

private:
    struct EventSubscriber {
        Owner subscriber;
        Handler handler;
    };

    EventSubscriber* Find(const Tracked& subscriber) const;
    void TestAndRemoveNullSubscribers();

    const std::type_info* kind;
    Owner invocator;
    std::vector<std::shared_ptr<EventSubscriber>> subscribers;
};

} // namespace Morvale::Halcyn::Framework

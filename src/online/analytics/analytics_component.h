#pragma once

#include "online/analytics/analytics_tracker.h"

namespace Morvale::Halcyn::Online {

/// Sends one event that a scene's builder chose.
class AnalyticsComponent final : public Component {
public:
    enum class EventType { OnAwake, OnStart, Extern };

    std::string eventName;
    Ref<Object> data; ///< its name is the event's value
    EventType triggerType = EventType::OnAwake;

    void TriggerEvent() {
        AnalyticsTracker::SendCustomEvent(eventName, data ? std::optional<AnalyticsValue>(data->name) : std::nullopt);
    }

    void OnWake() override { TriggerOn(EventType::OnAwake); }
    void OnFirstFrame() override { TriggerOn(EventType::OnStart); }

private:
    void TriggerOn(EventType moment) {
        if (triggerType == moment)
            TriggerEvent();
    }
};

} // namespace Morvale::Halcyn::Online

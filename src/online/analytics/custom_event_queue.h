#pragma once

#include "framework/prelude.h"
#include "platform/analytics.h"

#include <deque>

namespace Morvale::Halcyn::Online {

/// Hands events to the analytics service in order, at most one a second.
class CustomEventQueue {
public:
    static constexpr float sendDelay = 1; ///< seconds

    struct CustomEventData {
        std::string eventName; ///< without the build's prefix
        Platform::AnalyticsFields eventData;
    };

    void AddEvent(std::string eventName, Platform::AnalyticsFields datas);
    /// Once a frame. `sender` owns the timers.
    void Update(const Tracked& sender);

private:
    void SendEvent(const Tracked& sender);
    static void DoSendEvent(const CustomEventData& event);

    std::deque<CustomEventData> customEventQueue;
    float eventDelayCount = 0; ///< seconds that the next event will wait
};

} // namespace Morvale::Halcyn::Online

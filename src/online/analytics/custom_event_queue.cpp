/*
 * Spaces events out by giving each its own timer. Every Update with events waiting moves one from
 * the queue to a timer; the delay for the next grows with each event and runs down only in frames
 * that find the queue empty.
 */
#include "online/analytics/custom_event_queue.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "online/analytics/analytics_tracker.h"

namespace Morvale::Halcyn::Online {

void CustomEventQueue::AddEvent(std::string eventName, AnalyticsFields datas) {
    customEventQueue.push_back({std::move(eventName), std::move(datas)});
}

void CustomEventQueue::Update(const Tracked& sender) {
    if (customEventQueue.empty())
        eventDelayCount = std::max(eventDelayCount - Time::UnscaledDelta(), 0.0f);
    else
        SendEvent(sender);
}

void CustomEventQueue::SendEvent(const Tracked& sender) {
    // Moved into the lambda, as the queue's entry is gone when the timer fires.
    const auto send = [event = std::move(customEventQueue.front())] { DoSendEvent(event); };
    customEventQueue.pop_front();
    TimeEvent(sender, send, eventDelayCount);
    // From a count of 0, three waiting events leave on successive frames with delays of 0, 1 and 2
    // seconds.
    eventDelayCount += sendDelay;
}

void CustomEventQueue::DoSendEvent(const CustomEventData& event) {
    AnalyticsTracker::DoSendCustomEvent(event.eventName, event.eventData);
    // FunnelChecker reads this list to leave out steps already sent; each name is kept once.
    auto& sent = AllStats::UtilsStats().funnelSentEvents;
    if (std::ranges::count(sent, event.eventName) == 0)
        sent.push_back(event.eventName);
}

} // namespace Morvale::Halcyn::Online

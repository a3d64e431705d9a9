#pragma once

#include "framework/shared_types.h"
#include "framework/singleton.h"

namespace Morvale::Halcyn::Framework {

struct NotificationTexts {
    std::string title;
    std::string body;
};

/// Lets the menus ask for local notifications without knowing the online layer, which connects to the signals.
/// A request that nobody hears does nothing.
class NotificationsMediator : public Singleton<NotificationsMediator> {
public:
    /// With `sameID` the notification replaces the group's previous one.
    static void SetNotification(int triggerInSecond, const NotificationTexts& texts, NotificationProfile type,
                                bool sameID);
    static void CancelNotification(NotificationProfile profile, int id);
    static void CancelNotification(NotificationProfile profile);
    static void CancelAllNotifications();
    /// The action runs when the player opens a notification of that group, if its owner still lives.
    static void Subscribe(const Tracked& owner, NotificationProfile profile, std::function<void()> action);

    Signal<int, const NotificationTexts&, NotificationProfile, bool> simpleNotificationEvent;
    Signal<NotificationProfile, int> cancelNotificationEvent;
    Signal<NotificationProfile> cancelNotificationByTypeEvent;
    Signal<> cancelAllNotitificationsEvent;
    Signal<NotificationProfile, std::function<void()>> subscribeEvent;
};

} // namespace Morvale::Halcyn::Framework

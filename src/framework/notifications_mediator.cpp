/*
 * Turns static calls into signals raised on the one live instance, so callers need no reference to
 * it. Each call checks HasInstance first, because Instance throws while there is none; a request
 * made then is dropped, not kept for later.
 */
#include "framework/notifications_mediator.h"

namespace Morvale::Halcyn::Framework {

void NotificationsMediator::SetNotification(int triggerInSecond, const NotificationTexts& texts,
                                            NotificationProfile type, bool sameID) {
    if (HasInstance())
        Instance().simpleNotificationEvent(triggerInSecond, texts, type, sameID);
}

void NotificationsMediator::CancelNotification(NotificationProfile profile, int id) {
    if (HasInstance())
        Instance().cancelNotificationEvent(profile, id);
}

void NotificationsMediator::CancelNotification(NotificationProfile profile) {
    if (HasInstance())
        Instance().cancelNotificationByTypeEvent(profile);
}

void NotificationsMediator::CancelAllNotifications() {
    if (HasInstance())
        Instance().cancelAllNotitificationsEvent();
}

void NotificationsMediator::Subscribe(const Tracked& owner, NotificationProfile profile, std::function<void()> action) {
    if (!HasInstance())
        return;
    // The owner is tested each time the action is about to run, not just on subscribing, so an
    // action that uses its owner is not called once the owner is gone.
    Instance().subscribeEvent(profile, [owner = Owner(owner), action = std::move(action)] {
        if (owner)
            action();
    });
}

} // namespace Morvale::Halcyn::Framework

/*
 * On the first frame it cancels the item notifications set earlier, then schedules new ones from
 * the time that each offer has left. The cancelling has to come first, or it would drop the new
 * ones too.
 */
#include "menus/shop/time_limited_items_handler.h"

#include "framework/localization/localization_manager.h"
#include "framework/notifications_mediator.h"

namespace Morvale::Halcyn::Menus {

namespace {

void Schedule(const ItemNotification& notification, int secondsRemaining) {
    // With 7200 seconds left and a notice of 30 minutes, the delay is 7200 - 1800 = 5400 seconds.
    // A notice whose moment is now or already past is skipped.
    const int delay = SaturatingAdd(secondsRemaining, -notification.TimeLimitInSeconds());
    if (delay <= 0)
        return;
    const NotificationTexts texts{LocalizationManager::GetLocalizedText(notification.titleKey, false, false),
                                  LocalizationManager::GetLocalizedText(notification.descriptionKey, false, false,
                                                                        MakeTextArguments(notification.timeLimit))};
    NotificationsMediator::SetNotification(delay, texts, NotificationProfile::Item, false);
}

} // namespace

void TimeLimitedItemsHandler::OnFirstFrame() {
    NotificationsMediator::CancelNotification(NotificationProfile::Item);
    for (const auto& item : timeLimitedItems) {
        if (!item->hasTimeLimit)
            continue;
        const int secondsRemaining = item->SecondsRemaining();
        for (const ItemNotification& notification : item->notifications)
            Schedule(notification, secondsRemaining);
    }
}

} // namespace Morvale::Halcyn::Menus

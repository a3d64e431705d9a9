#pragma once

#include "platform/desktop/stored_notifications.h"
#include "platform/services.h"

namespace Platform::Desktop {

/// Adds HTTP, and the desktop's stand-ins for a phone's sign-in, analytics, notifications and social kit, all of which
/// keep to the data folder. They use the files and the clock that `services` has now.
void AddOnlineServices(Services& services, StoredNotifications::Notifier notifier);

/// Through the desktop's notifier, when it has one.
void ShowOnDesktop(const Notification& notification);

} // namespace Platform::Desktop

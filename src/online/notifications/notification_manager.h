#pragma once

#include "framework/notifications_mediator.h"
#include "platform/notifications.h"

namespace Morvale::Halcyn::Online {

/// Stands between the game and the platform's local notifications: it gives each an id, and keeps the ids of the
/// scheduled ones in the profile. Scheduling and cancelling do nothing while the player has notifications off.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    static constexpr int MAX_ID = 100; ///< ids stay below it
    static constexpr float DELAY = 20; ///< seconds that a click waits for its profile's action

    /// Has the mediator's requests come here.
    void Serve(NotificationsMediator& mediator);

    /// With `sameID` it replaces the profile's previous notification.
    void SetNotification(int triggerInSecond, const NotificationTexts& texts, NotificationProfile profile, bool sameID);
    void CancelNotification(NotificationProfile profile, int id);
    void CancelNotification(NotificationProfile profile);
    void CancelAllNotifications();
    /// What a click on a notification of that profile does, in place of the previous action.
    void Subscribe(NotificationProfile profile, std::function<void()> action);

    /// The player's choice. Switching on what is already on drops everything that is scheduled.
    void OnActiveNotification(bool value);

    static void ShowIDs();
    static bool ContainID(int id);
    static std::map<std::string, std::string> GetUserData(NotificationProfile profile);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override { inBackground = paused; }

private:
    void OnProfileLoaded();
    void DoIfInitialized(const std::function<void()>& action) const;
    static int FreeID();
    void OnClicked(const Platform::Notification& notification);
    void OnReceived(const Platform::Notification& notification);

    bool isInitialized = false;
    bool inBackground = false;
    std::map<NotificationProfile, std::function<void()>> notifAction;
};

} // namespace Morvale::Halcyn::Online

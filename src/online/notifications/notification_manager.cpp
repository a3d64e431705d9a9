/*
 * Turns the game's notification requests into calls on the platform service, and records the id of
 * each scheduled one under its profile in the global save. Serve connects the mediator's events to
 * the public methods, and OnFrame passes clicks to the subscribed actions and arrivals to the
 * clean-up of ids. Whatever schedules or cancels goes through DoIfInitialized, and changes the
 * saved ids and the service's schedule together.
 */
#include "online/notifications/notification_manager.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Online {
namespace {

// FreeID starts at this array's size, and cancelling, id checks and click lookups go through its
// entries, so a new profile has to be listed here too.
constexpr std::array allProfiles{NotificationProfile::Default, NotificationProfile::Energy, NotificationProfile::Item};
constexpr const char* eventTypeKey = "event_type";

Platform::Notifications& Service() {
    return *Services().notifications;
}

std::vector<int>& SavedIDs(NotificationProfile profile) {
    return AllStats::Global().Notifications[profile];
}

std::string ProfileName(NotificationProfile profile) {
    return std::string(ToString(profile));
}

std::string ChannelName(NotificationProfile profile) {
    return StringUtils::ToLower(ProfileName(profile));
}

} // namespace

void NotificationManager::Serve(NotificationsMediator& mediator) {
    mediator.simpleNotificationEvent.Connect(*this, &NotificationManager::SetNotification);
    mediator.cancelNotificationEvent.Connect(*this, [this](auto profile, int id) { CancelNotification(profile, id); });
    mediator.cancelNotificationByTypeEvent.Connect(*this, [this](auto profile) { CancelNotification(profile); });
    mediator.cancelAllNotitificationsEvent.Connect(*this, &NotificationManager::CancelAllNotifications);
    mediator.subscribeEvent.Connect(*this, &NotificationManager::Subscribe);
}

void NotificationManager::OnFirstFrame() {
    const auto onLoad = [this] { OnProfileLoaded(); };
    AllStats::AddActionOnLoad(*this, onLoad, true);
}

void NotificationManager::OnProfileLoaded() {
    Framework::Subscribe(*this, Event::OnSetNotificationActive, &NotificationManager::OnActiveNotification);
    // A profile that comes from the server brings its own choice.
    AllStats::AddActionOnLoad(*this, [this] {
        // Acts only on a difference, since OnActiveNotification begins by cancelling everything: a
        // loaded profile with the same choice keeps what is scheduled.
        if (const bool wanted = AllStats::Global().NotificationActive; wanted != isInitialized)
            OnActiveNotification(wanted);
    });
}

void NotificationManager::OnActiveNotification(bool value) {
    // Has to come before `isInitialized` changes: once that is false, DoIfInitialized would skip
    // the cancelling and the scheduled notifications would still appear.
    CancelAllNotifications();
    // Initialize is called only when going from off to on. If it fails, the choice is still saved
    // as on, so the next check after a profile load sees a difference and tries again.
    isInitialized = value && (isInitialized || Service().Initialize());
    AllStats::Global().NotificationActive = value;
}

void NotificationManager::DoIfInitialized(const std::function<void()>& action) const {
    if (isInitialized)
        action();
}

void NotificationManager::SetNotification(int triggerInSecond, const NotificationTexts& texts,
                                          NotificationProfile profile, bool sameID) {
    DoIfInitialized([&] {
        const int id = sameID ? static_cast<int>(profile) : FreeID();
        // Erasing first keeps an id in the list once, however often the profile's own id is
        // scheduled again.
        std::erase(SavedIDs(profile), id);
        SavedIDs(profile).push_back(id);
        Service().Schedule(std::chrono::seconds(triggerInSecond),
                           {id, texts.title, texts.body, ChannelName(profile), GetUserData(profile)});
    });
}

// With three profiles the search covers 3 to 99, so 97 ids; 0 comes back when all of them are
// taken.
int NotificationManager::FreeID() {
    // The lowest ids are those of the profiles themselves.
    for (int id = allProfiles.size(); id < MAX_ID; ++id)
        if (!ContainID(id))
            return id;
    return 0;
}

void NotificationManager::CancelNotification(NotificationProfile profile, int id) {
    DoIfInitialized([&] {
        // Only an id recorded under this very profile reaches the service; an unknown one, or one
        // that another profile holds, is ignored.
        if (std::erase(SavedIDs(profile), id) > 0)
            Service().Cancel(id);
    });
}

void NotificationManager::CancelNotification(NotificationProfile profile) {
    DoIfInitialized([&] {
        for (const int id : std::exchange(SavedIDs(profile), {}))
            Service().Cancel(id);
    });
}

void NotificationManager::CancelAllNotifications() {
    DoIfInitialized([] {
        Service().CancelAll();
        for (const NotificationProfile profile : allProfiles)
            SavedIDs(profile).clear();
    });
}

void NotificationManager::Subscribe(NotificationProfile profile, std::function<void()> action) {
    notifAction[profile] = std::move(action);
}

void NotificationManager::ShowIDs() {
    for (const NotificationProfile profile : allProfiles) {
        std::string line = ProfileName(profile) + "  IDs:";
        for (const int id : SavedIDs(profile))
            line += fmt::format(" {},", id);
        Log::Message("{}", line);
    }
}

// Looks through all profiles, not just one, because the service cancels by id alone: two profiles
// sharing an id would cancel each other's notifications.
bool NotificationManager::ContainID(int id) {
    return std::ranges::any_of(allProfiles, [id](auto profile) { return std::ranges::count(SavedIDs(profile), id); });
}

std::map<std::string, std::string> NotificationManager::GetUserData(NotificationProfile profile) {
    return {{eventTypeKey, ProfileName(profile)}};
}

void NotificationManager::OnFrame() {
    Service().Update();
    for (const Platform::Notification& notification : Service().TakeClicked())
        OnClicked(notification);
    for (const Platform::Notification& notification : Service().TakeReceived())
        OnReceived(notification);
}

void NotificationManager::OnClicked(const Platform::Notification& notification) {
    const auto eventType = notification.userData.find(eventTypeKey);
    // A click that is taken while the application is paused is dropped, not kept for later, as is
    // one whose data has no event type.
    if (inBackground || eventType == notification.userData.end())
        return;
    const auto found = std::ranges::find(allProfiles, eventType->second, ProfileName);
    if (found == allProfiles.end()) {
        Log::Warning("Unexpected event_type : {}", eventType->second);
        return;
    }
    // Both lambdas may run long after this call has returned, so they capture the profile by
    // value. An empty action counts as none, and the click goes on waiting.
    const auto hasAction = [this, profile = *found] { return notifAction[profile] != nullptr; };
    const auto runAction = [this, profile = *found] {
        const auto action = notifAction[profile]; // a copy, since it may subscribe another
        action();
    };
    AbortablePredicatedEvent(*this, hasAction, runAction, {}, DELAY);
}

// A notification that has arrived no longer needs its id, so it is removed from the profile's list
// and FreeID can give it out again. The profile is found by its channel name, the same lower-case
// form that SetNotification passed to the service.
void NotificationManager::OnReceived(const Platform::Notification& notification) {
    if (const auto found = std::ranges::find(allProfiles, notification.profile, ChannelName);
        found != allProfiles.end())
        CancelNotification(*found, notification.id);
}

} // namespace Morvale::Halcyn::Online

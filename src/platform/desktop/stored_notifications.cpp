/*
 * Keeps pending notifications in a map that mirrors a JSON file, and hands each one to the
 * notifier once its time has come. Initialize fills the map and belongs before the other calls,
 * since it discards what is scheduled. Changes to the map rewrite the whole file, and delivered
 * entries wait in a list until they are taken.
 */
#include "platform/desktop/stored_notifications.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace Platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, title, text, profile, userData)

namespace Desktop {
namespace {
const std::string fileName = "notifications.json";
}

using Json = nlohmann::json;

// A missing file reads as an empty list. Entries read before a malformed one are kept, and the
// answer is true even then.
bool StoredNotifications::Initialize() {
    scheduled.clear();
    try {
        for (const Json& entry : Json::parse(files->Read(fileName).value_or("[]"))) {
            const UtcTime due(std::chrono::milliseconds(entry.at("due").get<std::int64_t>()));
            scheduled[entry.at("id")] = {due, entry.get<Notification>()};
        }
    } catch (const std::exception& error) {
        Log::Warning("The scheduled notifications cannot be read: {}", error.what());
    }
    return true;
}

void StoredNotifications::Schedule(std::chrono::seconds delay, Notification notification) {
    const int id = notification.id;
    scheduled[id] = {clock->UtcNow() + delay, std::move(notification)};
    Store();
}

void StoredNotifications::Cancel(int id) {
    if (scheduled.erase(id) > 0)
        Store();
}

void StoredNotifications::CancelAll() {
    if (!std::exchange(scheduled, {}).empty())
        Store();
}

void StoredNotifications::Update() {
    // The notifier runs while the map is being walked, so it must not schedule or cancel. An entry
    // due at this very moment is delivered.
    const auto delivered = std::erase_if(scheduled, [this](const auto& entry) {
        const auto& [due, notification] = entry.second;
        if (due > clock->UtcNow())
            return false;
        notifier(notification);
        received.push_back(notification);
        return true;
    });
    if (delivered > 0)
        Store();
}

void StoredNotifications::Store() const {
    Json entries = Json::array();
    for (const auto& [id, entry] : scheduled)
        entries.emplace_back(entry.notification)["due"] = entry.due.time_since_epoch().count();
    try {
        // Invalid UTF-8 becomes a replacement character; in strict mode dump would throw an
        // exception that the handler below does not catch.
        files->Write(fileName, entries.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Warning("The scheduled notifications cannot be stored: {}", error.what());
    }
}

} // namespace Desktop
} // namespace Platform

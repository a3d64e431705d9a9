#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Platform {

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    std::string profile; ///< the channel that it is shown in
    std::map<std::string, std::string> userData;
};

/// Local notifications, which stay scheduled across restarts.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// False when the system refuses.
    virtual bool Initialize() = 0;

    /// Takes the place of the scheduled notification of the same id.
    virtual void Schedule(std::chrono::seconds delay, Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// Delivers what is due, where the system does not do so itself. Call it often, in the background too.
    virtual void Update() {}

    // Since the last call.
    virtual std::vector<Notification> TakeReceived() = 0;
    virtual std::vector<Notification> TakeClicked() = 0;
};

} // namespace Platform

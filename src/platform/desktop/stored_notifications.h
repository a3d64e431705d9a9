#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/notifications.h"

#include <functional>
#include <memory>
#include <utility>

namespace Platform::Desktop {

/// Keeps the schedule in the data folder. What falls due while the game is closed is delivered at its next start.
class StoredNotifications : public Notifications {
public:
    using Notifier = std::function<void(const Notification&)>;

    StoredNotifications(std::shared_ptr<Files> files, std::shared_ptr<Clock> clock, Notifier notifier)
        : files(std::move(files)), clock(std::move(clock)), notifier(std::move(notifier)) {}

    bool Initialize() override;
    void Schedule(std::chrono::seconds delay, Notification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Update() override;

    std::vector<Notification> TakeReceived() override { return std::exchange(received, {}); }
    /// A desktop's notifier does not report clicks.
    std::vector<Notification> TakeClicked() override { return {}; }

private:
    struct Scheduled {
        UtcTime due;
        Notification notification;
    };

    void Store() const;

    std::shared_ptr<Files> files;
    std::shared_ptr<Clock> clock;
    Notifier notifier;
    std::map<int, Scheduled> scheduled; ///< by id
    std::vector<Notification> received;
};

} // namespace Platform::Desktop

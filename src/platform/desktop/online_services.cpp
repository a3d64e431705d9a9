/*
 * Fills in the online services: real HTTP through curl, and local substitutes that answer at once
 * or keep their data in files. The substitutes share the file and clock services already present,
 * so those must be set before AddOnlineServices runs.
 */
#include "platform/desktop/online_services.h"

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/spawn.h"
#include "platform/log.h"
#include "platform/sign_in.h"
#include "platform/social_sdk.h"

namespace Platform::Desktop {
namespace {

/// The account is a random id in the data folder: two folders that hold the same one are one player's two devices.
class LocalSignIn final : public SignIn {
public:
    explicit LocalSignIn(std::shared_ptr<Files> files) : files(std::move(files)) {}

    // Answers before it returns, on the caller's thread. A file error becomes a failed sign-in
    // instead of an exception. The user name is derived from the id, so it stays the same between
    // runs; a remainder of 42 gives "Pilot-0042".
    void Authenticate(Callback onAnswer) override {
        try {
            user.id = StableRandomId(*files, "account-id");
        } catch (const FileError&) {
            onAnswer(false, "the account's file cannot be used");
            return;
        }
        // Not the login name, which the player never chose to put on a leaderboard.
        user.userName = fmt::format("Pilot-{:04}", std::hash<std::string>()(user.id) % 10'000);
        onAnswer(true, {});
    }

    LocalUser User() const override { return user; }

private:
    std::shared_ptr<Files> files;
    LocalUser user;
};

class LoggingSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }

    // Completes before it returns. The second callback is left unnamed because it is not called.
    void Initialize(std::function<void()> onComplete, std::function<void(bool)>) override {
        initialized = true;
        onComplete();
    }

    void ActivateApp() override { Log::Message("Application activated; there is no social network to tell"); }

private:
    bool initialized = false;
};

} // namespace

void AddOnlineServices(Services& services, StoredNotifications::Notifier notifier) {
    services.http = std::make_shared<CurlHttp>();
    services.signIn = std::make_shared<LocalSignIn>(services.files);
    services.analytics = std::make_shared<AnalyticsFile>(services.files, services.clock);
    services.notifications = std::make_shared<StoredNotifications>(services.files, services.clock, std::move(notifier));
    services.socialSdk = std::make_shared<LoggingSocialSdk>();
}

void ShowOnDesktop(const Notification& notification) {
    // After "--" a title that begins with a dash is taken as text, not as an option. The result is
    // ignored, so a desktop without the command simply shows nothing.
    Spawn({"notify-send", "--", notification.title, notification.text});
}

} // namespace Platform::Desktop

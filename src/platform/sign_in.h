#pragma once

#include <functional>
#include <string>

namespace Platform {

struct LocalUser {
    std::string id;
    std::string userName;
    bool underage = false;
};

/// The player's account with the platform's game services.
class SignIn {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    virtual ~SignIn() = default;

    /// The answer comes on the main thread: at once, later or never.
    virtual void Authenticate(Callback onAnswer) = 0;
    /// Empty until a success.
    virtual LocalUser User() const = 0;
};

} // namespace Platform

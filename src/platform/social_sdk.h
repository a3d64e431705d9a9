#pragma once

#include <functional>

namespace Platform {

/// A social network's kit, which counts installs and activations.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` runs on the main thread, whether or not it worked.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool gameIsShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Platform

#pragma once

#include <string>

namespace Platform {

enum class AdvertResult { Failed, Skipped, Finished };

/// Hears what becomes of every placement, on the main thread.
class AdvertListener {
public:
    virtual void OnAdvertReady(const std::string& /*placementId*/) {}
    virtual void OnAdvertStart(const std::string& placementId) = 0;
    virtual void OnAdvertFinish(const std::string& placementId, AdvertResult result) = 0;
    virtual void OnAdvertError(const std::string& message) = 0;

protected:
    ~AdvertListener() = default;
};

/// A provider of rewarded adverts.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;

    /// Null for none.
    virtual void SetListener(AdvertListener* listener) = 0;
};

} // namespace Platform

/*
 * Keeps a few flags and the last player ID in the device's key-value store, where they outlive the
 * session. A flag is set by writing "1", and a missing entry reads as false. From the first frame
 * on, the hooks of the derived class keep the last ID in step with the profile.
 */
#pragma once

#include "online/network/middle_level/network_manager.h"

namespace MorvaleTools::Network {

/// What the client remembers of this device, in the platform's key-value store.
class NetworkKeyValueHandlerMiddleLevel : public Singleton<NetworkKeyValueHandlerMiddleLevel> {
public:
    static bool HasBeenConnectedOnce() { return Store().Get(hasBeenConnectedKey) == set; }
    static void MarkConnection() { Store().Set(hasBeenConnectedKey, set); }
    static void MarkSignIn() { Store().Set(hasSignedInKey, set); }

    // `SetLastID` stores whatever `PlayerID` gives, so `DEFAULT_ID` can come from the store as
    // well as from a missing entry.
    static std::string GetLastID() { return Store().Get(lastIdKey).value_or(NetworkManagerMiddleLevel::DEFAULT_ID); }
    static void SetLastID() { Store().Set(lastIdKey, NetworkManagerMiddleLevel::PlayerID()); }

    static bool HasSeenFirstConnectionMessage() { return Store().Get(hasSeenFirstConnectionMesssageKey) == set; }
    static void SeeFirstConnectionMessage() { Store().Set(hasSeenFirstConnectionMesssageKey, set); }

    void OnFirstFrame() override {
        SetIdOnLoad();
        SetIdOnSave();
    }

protected:
    // Have `SetLastID` run at every load, and at every save, of the profile.
    virtual void SetIdOnLoad() = 0;
    virtual void SetIdOnSave() = 0;

private:
    // These names are already in use on devices: renaming one loses what was stored under it.
    static constexpr const char* hasBeenConnectedKey = "Network_hasBeenConnectedOnce";
    static constexpr const char* hasSeenFirstConnectionMesssageKey = "Network_hasSeenFirstConnectionMessage";
    static constexpr const char* lastIdKey = "Network_lastSaveID";
    static constexpr const char* hasSignedInKey = "hasBeenConnectedOnce";
    static constexpr const char* set = "1";

    static Platform::KeyValueStore& Store() { return *Services().store; }
};

} // namespace MorvaleTools::Network

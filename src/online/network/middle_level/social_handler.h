#pragma once

#include "online/network/high_level/network_definition.h"

namespace MorvaleTools::Network {

/// The platform sign-in, which gives the player id, and the waiting dialog of the connection process.
class NetworkSocialHandlerMiddleLevel : public Singleton<NetworkSocialHandlerMiddleLevel> {
public:
    bool realSocialConnection = true;
    std::string customID; ///< the player id while `realSocialConnection` is off

    static bool SocialAuthenticated() { return HasInstance() && Instance().socialAuthenticated; }
    static std::string GetKeyStringConnexion() { return "NETWORK_SOCIALCONNECTION_GENERAL"; }

    /// A success goes on with the connection process; a failure gives it up, without running `onFail`.
    void AuthenticateSocial(bool silentConnection, const Action& onSuccess, const Action& onFail);

    /// In place of the previous waiting dialog.
    virtual void DisplayWaiting(const std::string& key) = 0;
    virtual void UndisplayWaiting() = 0;

    void OnFirstFrame() override;

protected:
    /// Whether the profile belongs to that account, or to none yet.
    virtual bool IDsAreConcordant(const std::string& socialID) const = 0;
    virtual void SetSocialIdIntoSave(const std::string& socialID) = 0;
    /// Replaces the profile by a new one. False, with nothing changed, when it could not be kept aside first.
    virtual bool ReinitSave() = 0;

private:
    Routine SecondMessageCR();
    Routine GiveUpCR(int token);
    void OnAuthenticated(bool success, std::string errorInfo, const Action& onSuccess, const Action& onFail);
    Routine AdoptAccountCR(std::string id, Action onSuccess, Action onFail);
    void Fail(const std::string& errorInfo);

    bool socialAuthenticated = false;
    int attempts = 0;
    int currentAuthenticationTimeStamp = 0; ///< the token of the attempt that is running; 0 for none
    RoutineHandle secondMessage;
};

} // namespace MorvaleTools::Network

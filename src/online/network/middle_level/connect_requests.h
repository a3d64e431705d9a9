#pragma once

#include "online/network/middle_level/network_request.h"

namespace MorvaleTools::Network {

/// After a failure it finds out, and tells the player, whether the server or the connection is down.
class PreconnectOrConnectRequestMiddleLevel : public ConnectionProcessRequestMiddleLevel {
public:
    static constexpr int nbTimesToSeekConnection = 2;
    static constexpr float secondsBetweenTwoTries = 4;

    std::string internetCheckAddress; ///< any public page; empty counts as reachable

    void CheckInternetConnexion(int times, Action success, Action fail);
    void OnFail(const Parameters& parameters) override;

private:
    Routine CheckInternetConnexionCR(int times, Action success, Action fail);
};

/// Needs no player: it brings the server's time, its availability and the version that it expects.
class PreconnectRequestMiddleLevel : public PreconnectOrConnectRequestMiddleLevel {
protected:
    /// Ends in `NextStep` or `StopThere`, at once or when the player has answered.
    virtual void CheckVersion(const std::string& version, const Parameters& parameters) = 0;
    virtual void HandleNonAvailableServer() { StopThere(); }

    /// A server that is not available need send neither a version nor a key.
    static bool IsAvailable(const Fields& response);
    static void NextStep(const Parameters& parameters);
    static void StopThere();

    std::vector<std::string> AnswerKeys() const override { return {"now", "serverAvailable"}; }
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
};

/// Names the player and the device; its answer starts the save synchronisation.
class ConnectRequestMiddleLevel : public PreconnectOrConnectRequestMiddleLevel {
public:
    static eDeviceConnectionType GetDeviceConnectionType(const Fields& response);

protected:
    virtual int GetLocalTimeStamp() const = 0;
    /// By the device's clock.
    virtual std::optional<Platform::UtcTime> GetLastFileSave() const = 0;

    Fields GetDefaultPostParams() const override;
    std::vector<std::string> AnswerKeys() const override {
        return {"device", "saveTimeStamp", "lastSendData", "forceServerData"};
    }
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
};

} // namespace MorvaleTools::Network

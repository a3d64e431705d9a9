#pragma once

#include "online/network/middle_level/network_request.h"

namespace MorvaleTools::Network {

/// Keeps the server's clock running between answers, and has the authentication lapse at each of its hours.
class NetworkTimeHandlerMiddleLevel : public Singleton<NetworkTimeHandlerMiddleLevel> {
public:
    /// Nothing while the server's time is unknown.
    virtual std::optional<Platform::UtcTime> GetGameNow() const = 0;
    virtual void SetNetworkedNow(std::optional<Platform::UtcTime> now, bool log);

    /// Gives up after a short while.
    Routine WaitForTimeToBeSetCR(std::string requestName) const;

    void OnFrame() override { UpdateNow(); }
    void OnApplicationPause(bool paused) override;

private:
    void UpdateNow();

    std::optional<int> lastHourDeconnexion;     ///< of the first time received, then of the latest lapse
    std::chrono::duration<double> uncounted{0}; ///< too little for the clock's whole milliseconds
};

class GetNowRequestMiddleLevel final : public NetworkRequestMiddleLevel {
    std::vector<std::string> AnswerKeys() const override { return {"now"}; }
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters&) override;
};

} // namespace MorvaleTools::Network

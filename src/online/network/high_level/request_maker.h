#pragma once

#include "online/network/high_level/network_request.h"
#include "platform/http.h"

namespace MorvaleTools::Network {

/// One sending of a request, through all its attempts.
struct Exchange {
    Ref<NetworkRequestHighLevel> request;
    Fields postParams;
    Parameters successParams;
    Parameters failParams;
    int timeoutRemainingAttempts = 0;
    int clockCorrections = 0;

    const RequestData& Data() const { return request->requestData; }
    void Fail() const { request->OnFail(failParams); }
};

/// Where a request becomes HTTP traffic; docs/protocol.md gives the format. Any number may be under way at once, and
/// each ends in exactly one of its request's `OnSuccess` and `OnFail`.
class NetworkRequestMakerHighLevel : public Singleton<NetworkRequestMakerHighLevel> {
public:
    /// Further attempts after a first one that timed out.
    static constexpr int BasicTimeoutRemainingAttemptsValue = 3;
    /// Scaled seconds, so that nothing times out while the game is paused.
    static constexpr float TimeToTimeout = 5;

    bool verbose = false;
    std::string requestURL;

    static const std::string& RequestURL() { return Instance().requestURL; }

    virtual void MakeRequest(Exchange exchange);

    /// Nothing when the parameters hold the reserved key.
    static std::optional<std::string> CreateJson(const RequestData& request, const Fields& parameters);
    /// Nothing when there is no JSON, or it cannot be enciphered.
    std::optional<Platform::HttpForm> CreateCustomForm(const RequestData& request, const Fields& parameters) const;

protected:
    virtual bool NeedsToWaitForTimeToBeSet(const RequestData& request) const = 0;
    virtual Routine WaitForTimeToBeSetCR(RequestData request);
    /// The server has refused the request's time stamp, and says what time it is.
    virtual void HandleTimeError(Exchange exchange, Platform::UtcTime serverNow);
    /// Nothing while the server's key is unknown.
    virtual std::optional<std::string> GetEncryptedJson(const std::string& json) const = 0;

    void StartAttempt(Exchange exchange) { StartRoutine(AttemptCR(std::move(exchange))); }

private:
    struct Answer : Platform::HttpResponse {
        std::optional<Fields> fields; ///< nothing unless the body is a JSON object
    };

    Routine AttemptCR(Exchange exchange);
    void HandleTimeout(Exchange exchange);
    void HandleAnswer(Exchange exchange, Answer&& answer);
    static bool RequestIsError(const NetworkRequestHighLevel& request, const Answer& answer);
    void LogError(const RequestData& request, const Answer& answer) const;
    static void DisplayError(const RequestData& request, const Answer& answer);
    void LogVerbose(Platform::LogType type, std::string message) const;
};

} // namespace MorvaleTools::Network

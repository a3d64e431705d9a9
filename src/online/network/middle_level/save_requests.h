#pragma once

// The requests of the save synchronisation. Each hands its success parameters on to the next.

#include "online/network/middle_level/network_request.h"

namespace MorvaleTools::Network {

/// A request that may be the last of the connection process.
class GetOrSendDataRequestMiddleLevel : public ConnectionProcessRequestMiddleLevel {
public:
    /// Runs after every connection process that ends well.
    static void AddCommonThingsToDoAfterConnectionProcess(const Tracked& owner, Action action);

protected:
    /// Sends `next` when the flag is set; otherwise ends the process, if the parameters say so.
    static void GoOn(const Parameters& parameters, ParameterKey<bool> willMakeNext, eRequest next);
    static void DisplayFailure();

private:
    static void OnEndOfConnectionProcess(const Action& endProcessAction);
};

class SendDataRequestMiddleLevel : public GetOrSendDataRequestMiddleLevel {
protected:
    virtual std::string CreateSaveContent() const = 0;
    virtual int GetLocalTimeStamp() const = 0;

    Fields GetDefaultPostParams() const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
    void OnFail(const Parameters& parameters) override;
};

class GetDataRequestMiddleLevel : public GetOrSendDataRequestMiddleLevel {
protected:
    /// What `OnSuccess` does once no run is under way.
    virtual void HandleContent(const Fields& response, const Parameters& parameters);

    Fields GetDefaultPostParams() const override;
    std::vector<std::string> AnswerKeys() const override { return {"saveContent", "gifts", "forcedData"}; }
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) final;
    void OnFail(const Parameters& parameters) override;

private:
    /// A copy that is only being read back brings nothing but its gifts and forced data to a profile that has changed.
    static void DefaultGetDataCallback(const ServerContent& content, bool replacesProfile);
    Routine HandleContentCR(Fields response, Parameters parameters);
};

class GetForcedDataRequestMiddleLevel : public ConnectionProcessRequestMiddleLevel {
public:
    /// Of "key:value;key:value". Nothing when an item has no value.
    static std::optional<Fields> BuildForcedDataDictionary(std::string_view serverForcedData);
    virtual void HandleForcedData(const Fields& forcedData) = 0;

private:
    Fields GetDefaultPostParams() const override;
    std::vector<std::string> AnswerKeys() const override { return {"forceServerData"}; }
    bool IsWellFormed(const Fields& response) const override;
    void OnSuccess(const Fields& response, const Parameters& parameters) override;
};

} // namespace MorvaleTools::Network

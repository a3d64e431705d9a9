#pragma once

#include "online/network/high_level/network_definition.h"

#include <optional>

namespace MorvaleTools::Network {

/// One request of the catalogue. It holds nothing between two sendings: what an exchange needs travels in its
/// parameters.
class NetworkRequestHighLevel : public Component {
public:
    RequestData requestData;

    void MakeDefaultRequest();
    void MakeRequestWithOverridenParameters(const Fields& overridenPostParams,
                                            const Parameters& overridenSuccessParameters,
                                            const Parameters& overridenFailParameters);

    /// A replaced key keeps its place, and a new one goes last.
    template <class Value>
    static Dictionary<Value> MergeDefaultAndOverrideParameters(Dictionary<Value> defaults,
                                                               const Dictionary<Value>& overrides) {
        for (const auto& [key, value] : overrides)
            defaults[key] = value;
        return defaults;
    }

    /// Numbers and flags become their texts, and null an empty one. Nothing for what is no JSON object.
    /// Safe on any thread.
    static std::optional<Fields> CreateResponseDictionary(std::string_view jsonResponse);

    // What the request maker calls.

    /// At the start of each attempt.
    virtual void OnBeforeRequest(const Fields& /*postParams*/) {}
    /// When an attempt has its answer, and when the last one has timed out.
    virtual void OnAfterRequest() {}
    /// An answer that lacks one of these is a failure.
    virtual std::vector<std::string> AnswerKeys() const { return {}; }
    /// So is one that this refuses: whatever `OnSuccess` relies on is checked here, before any of it is applied.
    virtual bool IsWellFormed(const Fields& /*response*/) const { return true; }
    /// For a request that keeps a long answer, which a copy would make the frame wait for.
    virtual void OnSuccessGetDictionary(Fields&& response, const Parameters& successParameters) {
        OnSuccess(response, successParameters);
    }
    virtual void OnSuccess(const Fields& response, const Parameters& successParameters) = 0;
    virtual void OnFail(const Parameters& failParameters);

protected:
    virtual Fields GetDefaultPostParams() const { return {}; }
    virtual Parameters GetDefaultSuccessParameters() const { return {}; }
    virtual Parameters GetDefaultFailParameters() const { return {}; }

    virtual void MakeRequest(Fields postParams, Parameters successParameters, Parameters failParameters);
    /// Sends the request when it is run.
    Action GetMakeMyRequestAction(Fields postParams, Parameters successParameters, Parameters failParameters);
};

} // namespace MorvaleTools::Network

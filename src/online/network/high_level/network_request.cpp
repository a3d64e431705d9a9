/*
 * Takes a request from its defaults to the request maker, and turns a JSON answer into flat text
 * fields. Both public ways of sending merge the caller's overrides over the virtual defaults, pack
 * the result into an `Exchange` and run the action that hands it over. Reading an answer uses no
 * state of the component.
 */
#include "online/network/high_level/network_request.h"

#include "online/network/high_level/request_maker.h"

#include <nlohmann/json.hpp>

namespace MorvaleTools::Network {

void NetworkRequestHighLevel::MakeDefaultRequest() {
    MakeRequestWithOverridenParameters({}, {}, {});
}

void NetworkRequestHighLevel::MakeRequestWithOverridenParameters(const Fields& overridenPostParams,
                                                                 const Parameters& overridenSuccessParameters,
                                                                 const Parameters& overridenFailParameters) {
    MakeRequest(MergeDefaultAndOverrideParameters(GetDefaultPostParams(), overridenPostParams),
                MergeDefaultAndOverrideParameters(GetDefaultSuccessParameters(), overridenSuccessParameters),
                MergeDefaultAndOverrideParameters(GetDefaultFailParameters(), overridenFailParameters));
}

// Builds the action and runs it at once. An override can keep the action instead and run it later.
void NetworkRequestHighLevel::MakeRequest(Fields postParams, Parameters successParameters, Parameters failParameters) {
    GetMakeMyRequestAction(std::move(postParams), std::move(successParameters), std::move(failParameters))();
}

Action NetworkRequestHighLevel::GetMakeMyRequestAction(Fields postParams, Parameters successParameters,
                                                       Parameters failParameters) {
    const Exchange exchange{*this, std::move(postParams), std::move(successParameters), std::move(failParameters)};
    // The closure owns a copy of the exchange, so the parameters outlive this call and each run
    // sends the same ones.
    return [exchange] {
        Log::Message("Making request : '{}'", exchange.Data().name);
        NetworkRequestMakerHighLevel::Instance().MakeRequest(exchange);
    };
}

std::optional<Fields> NetworkRequestHighLevel::CreateResponseDictionary(std::string_view jsonResponse) {
    constexpr std::size_t mostKeys = 256; // a `Fields` is searched in order
    // The last argument turns parse exceptions off. Malformed text gives a discarded value, which
    // is not an object and so ends in `nullopt` below.
    auto json = nlohmann::json::parse(jsonResponse, nullptr, false);
    if (!json.is_object() || json.size() > mostKeys)
        return std::nullopt;

    Fields response;
    // Nested arrays and objects are left out: {"a": 5, "b": null, "c": [1]} gives "5" for a, an
    // empty text for b, and no entry for c.
    for (auto& [key, value] : json.items()) {
        if (value.is_string())
            response[key] = std::move(value.get_ref<std::string&>());
        else if (value.is_primitive())
            response[key] = value.is_null() ? "" : value.dump();
    }
    return response;
}

// Only logs, so a request whose failure must reach someone else needs its own override.
void NetworkRequestHighLevel::OnFail(const Parameters&) {
    Log::Warning("Request {} failed. OnFail method has not been overrided. Or you called base.OnFail() (please do not "
                 "call base.OnFail).",
                 requestData.name);
}

} // namespace MorvaleTools::Network

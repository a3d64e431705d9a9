/*
 * Turns a request into a form, posts it, and settles what the reply or the silence means. An
 * `Exchange` is passed by value from step to step and carries its own counters, so the maker keeps
 * no state for a request under way. `MakeRequest` sets the timeout count, `AttemptCR` posts and
 * waits frame by frame, then `HandleTimeout` or `HandleAnswer` takes the exchange over. Whichever
 * step holds it last must start another attempt, call `Fail` or hand the fields to the request.
 */
#include "online/network/high_level/request_maker.h"

#include "online/network/high_level/background_task.h"
#include "online/network/high_level/error_handler.h"
#include "online/network/high_level/network_manager.h"
#include "online/network/high_level/utils_network.h"

#include <nlohmann/json.hpp>

namespace MorvaleTools::Network {
namespace {

using Platform::LogType;
using UtilsNetwork::Masked;
using Error = NetworkErrorHandlerHighLevel::eHighLevelError;

constexpr const char* pathKey = "requestURL";
constexpr std::string_view errorMarker = "@ERROR@:";
constexpr std::string_view clockMarker = "@ERROR@:default|";
constexpr int mostClockCorrections = 3;
constexpr int firstErrorStatus = 400;

/// Real time after which a fetch ends, whether or not its request may time out.
constexpr std::chrono::seconds transportTimeout{60};
/// Bytes from which reading an answer would be felt in a frame.
constexpr std::size_t longAnswer = 128 << 10;

/// What stands between the marker and the next separator; nothing without the marker.
std::optional<std::string_view> After(std::string_view body, std::string_view marker, char separator) {
    const std::size_t start = body.find(marker);
    if (start == std::string_view::npos)
        return std::nullopt;
    body.remove_prefix(start + marker.size());
    // Without a separator `find` gives npos and the whole rest is returned. From
    // "@ERROR@:default|2024-05-01 12:00:00|", `clockMarker` and '|' give "2024-05-01 12:00:00".
    return body.substr(0, body.find(separator));
}

} // namespace

void NetworkRequestMakerHighLevel::MakeRequest(Exchange exchange) {
    if (!NetworkManagerHighLevel::NetworkIsActivated()) {
        exchange.Fail();
        return;
    }
    // Set here and not in `StartAttempt`, which retries also go through: there it would refill the
    // count each time and the retries would have no end.
    exchange.timeoutRemainingAttempts = BasicTimeoutRemainingAttemptsValue;
    StartAttempt(std::move(exchange));
}

std::optional<std::string> NetworkRequestMakerHighLevel::CreateJson(const RequestData& request,
                                                                    const Fields& parameters) {
    if (parameters.Contains(pathKey)) {
        Log::Error("'RequestURL' key is reserved !");
        return std::nullopt;
    }
    nlohmann::ordered_json json;
    for (const auto& [key, value] : parameters)
        json[key] = value;
    // Written after the parameters, so it comes last in the text: `ordered_json` keeps the order
    // of insertion.
    json[pathKey] = request.url;
    // With `replace`, a byte that is not valid UTF-8 becomes U+FFFD; the default handler would
    // throw out of the coroutine.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Platform::HttpForm> NetworkRequestMakerHighLevel::CreateCustomForm(const RequestData& request,
                                                                                 const Fields& parameters) const {
    auto json = CreateJson(request, parameters);
    // The "encrypted" field tells the server how to read "json", so a failed encryption gives no
    // form at all and never falls back to plain text. `AttemptCR` then fails the exchange without
    // posting.
    if (json && request.encrypt)
        json = GetEncryptedJson(*json);
    if (!json)
        return std::nullopt;
    return Platform::HttpForm{{"encrypted", UtilsNetwork::ConvertBoolToString(request.encrypt)}, {"json", *json}};
}

Routine NetworkRequestMakerHighLevel::WaitForTimeToBeSetCR(RequestData) {
    co_return;
}

Routine NetworkRequestMakerHighLevel::AttemptCR(Exchange exchange) {
    // A copy, because the exchange is moved away before this coroutine ends.
    const RequestData request = exchange.Data();
    exchange.request->OnBeforeRequest(exchange.postParams);
    if (NeedsToWaitForTimeToBeSet(request))
        co_await WaitForTimeToBeSetCR(request);

    auto form = CreateCustomForm(request, exchange.postParams);
    if (!form) {
        exchange.Fail();
        co_return;
    }
    const auto transfer = Services().http->Post(requestURL, std::move(*form), transportTimeout);
    // Starts from zero at each attempt and adds the length of the frame just waited for. With 5
    // seconds and 3 further attempts, a silent server is given up after about 20 scaled seconds. A
    // request that may not time out leaves this loop only when the transfer is done.
    for (float elapsedTime = 0; !transfer->Done(); elapsedTime += Time::Delta()) {
        if (request.canTimeout && elapsedTime > TimeToTimeout) {
            HandleTimeout(std::move(exchange));
            co_return;
        }
        co_await NextFrame{};
    }

    Answer answer{transfer->TakeResponse(), std::nullopt};
    const bool isLong = answer.body.size() > longAnswer;
    // A short body is read on this thread, inside `get` below; a long one on another thread while
    // frames go on. The task holds only a view of `answer.body`, so `answer` must not be moved or
    // changed before `get`. `fields` is declared after it and therefore destroyed first, and that
    // destructor waits for a running task.
    auto fields = std::async(isLong ? std::launch::async : std::launch::deferred,
                             NetworkRequestHighLevel::CreateResponseDictionary, std::string_view(answer.body));
    // A deferred task does not start until someone asks for its result, so only the long case may
    // wait for it to be ready.
    if (isLong)
        co_await WhenReady(fields);
    answer.fields = fields.get();
    HandleAnswer(std::move(exchange), std::move(answer));
}

void NetworkRequestMakerHighLevel::HandleTimeout(Exchange exchange) {
    const RequestData& request = exchange.Data();
    if (exchange.timeoutRemainingAttempts > 0) {
        LogVerbose(LogType::Warning, fmt::format("Requête '{}' a timeout. Il reste {} essais", request.name,
                                                 exchange.timeoutRemainingAttempts));
        --exchange.timeoutRemainingAttempts;
        StartAttempt(std::move(exchange));
        return;
    }
    // Reached only when no attempt is left; a timeout that is tried again returns above without
    // this call.
    exchange.request->OnAfterRequest();
    LogVerbose(LogType::Warning, fmt::format("Requête '{}' a définitivement timeout", request.name));
    if (request.errorDisplayer != eErrorDisplayer::None)
        NetworkErrorHandlerHighLevel::DisplayError(
            request.errorDisplayer == eErrorDisplayer::Specific ? Error::RequestTimeout : Error::Default);
    exchange.Fail();
}

void NetworkRequestMakerHighLevel::HandleAnswer(Exchange exchange, Answer&& answer) {
    const RequestData& request = exchange.Data();
    exchange.request->OnAfterRequest();
    LogVerbose(LogType::Message, fmt::format("Response '{}' : {}", request.name, Masked(answer.body)));
    // With 1 attempt remaining out of 3, `retries` is 2.
    if (const int retries = BasicTimeoutRemainingAttemptsValue - exchange.timeoutRemainingAttempts; retries > 0)
        LogVerbose(LogType::Warning, fmt::format("Requête '{}' a réussi après {} essais", request.name, retries));

    if (!RequestIsError(*exchange.request, answer)) {
        // `RequestIsError` has returned false, so `fields` is known to hold a value and can be
        // moved out.
        exchange.request->OnSuccessGetDictionary(std::move(*answer.fields), exchange.successParams);
        return;
    }
    LogError(request, answer);
    const auto serverNow = UtilsNetwork::ParseDate(After(answer.body, clockMarker, '|').value_or(""));
    // The increment comes last in the condition, so only refusals over the clock are counted. The
    // first three go to `HandleTimeError`, and a fourth is shown and failed like any other error.
    // The count travels in the exchange, so it lasts as long as an override passes the same
    // exchange on.
    if (!answer.fields && serverNow && exchange.clockCorrections++ < mostClockCorrections) {
        HandleTimeError(std::move(exchange), *serverNow);
        return;
    }
    DisplayError(request, answer);
    exchange.Fail();
}

bool NetworkRequestMakerHighLevel::RequestIsError(const NetworkRequestHighLevel& request, const Answer& answer) {
    const auto keys = request.AnswerKeys();
    // The status counts only for a request that names no keys. When keys are named, their presence
    // decides, even with a status of 400 or more.
    if (!answer.fields || (keys.empty() && answer.status >= firstErrorStatus))
        return true;
    const auto isThere = [&](const std::string& key) { return answer.fields->Contains(key); };
    // The keys are checked first, so `IsWellFormed` may read each of them without asking whether
    // it is there.
    return !std::ranges::all_of(keys, isThere) || !request.IsWellFormed(*answer.fields);
}

void NetworkRequestMakerHighLevel::HandleTimeError(Exchange exchange, Platform::UtcTime) {
    exchange.Fail();
}

void NetworkRequestMakerHighLevel::LogError(const RequestData& request, const Answer& answer) const {
    Log::Warning("Error request : {}", request.name);
    if (!answer.error.empty())
        LogVerbose(LogType::Error, fmt::format("ERROR FROM SERVER : {}. responseCode : {}. downloadHandler.text : {}",
                                               answer.error, answer.status, Masked(answer.body)));
    else if (answer.body.empty())
        LogVerbose(LogType::Error, "Empty response from server !");
    else
        LogVerbose(LogType::Error, "Error from server. downloadHandler.text : " + Masked(answer.body));
}

void NetworkRequestMakerHighLevel::DisplayError(const RequestData& request, const Answer& answer) {
    if (request.errorDisplayer == eErrorDisplayer::None)
        return;
    // Error markers are looked for only in a body that is not a JSON object. "@ERROR@:Connexion:"
    // gives the code "Connexion", which is used only if the request asks for specific errors; an
    // unresolved host has its own message in either case.
    const auto code = answer.fields ? std::nullopt : After(answer.body, errorMarker, ':');
    if (code && request.errorDisplayer == eErrorDisplayer::Specific)
        NetworkErrorHandlerHighLevel::Instance().DisplayError(*code);
    else if (answer.error == Platform::HttpResponse::unresolvedHost)
        NetworkErrorHandlerHighLevel::DisplayError(Error::CannotResolveDestinationHost);
    else
        NetworkErrorHandlerHighLevel::DisplayDefaultError();
}

void NetworkRequestMakerHighLevel::LogVerbose(LogType type, std::string message) const {
    if (verbose)
        Log::Write(type, std::move(message));
}

} // namespace MorvaleTools::Network

/*
 * Advances the server's time frame by frame between answers and ends the authentication when its
 * hour changes. OnFrame drives UpdateNow, which writes each new time back through SetNetworkedNow,
 * the same entry that GetNow answers use. Returning from a pause discards the time and asks the
 * server again.
 */
#include "online/network/middle_level/time_handler.h"

#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/network_manager.h"

namespace MorvaleTools::Network {
namespace {

using namespace std::chrono;

constexpr float longestWaitForTime = 2; ///< scaled seconds
constexpr int startUpFrames = 4;

int HourOf(Platform::UtcTime moment) {
    return static_cast<int>(floor<hours>(moment - floor<days>(moment)).count());
}

} // namespace

void NetworkTimeHandlerMiddleLevel::SetNetworkedNow(std::optional<Platform::UtcTime> now, bool) {
    // Only the first known time sets this hour; later answers leave it alone, so an hour that
    // changed in between still shows as a difference in UpdateNow.
    if (now && !lastHourDeconnexion)
        lastHourDeconnexion = HourOf(*now);
}

Routine NetworkTimeHandlerMiddleLevel::WaitForTimeToBeSetCR(std::string requestName) const {
    for (float waited = 0; !GetGameNow() && waited < longestWaitForTime; waited += Time::Delta())
        co_await NextFrame{};
    if (!GetGameNow())
        Log::Warning("Now toujours pas set pour la requête '{}'", requestName);
}

void NetworkTimeHandlerMiddleLevel::UpdateNow() {
    if (!GetGameNow())
        return;
    uncounted += duration<double>(Time::UnscaledDelta());
    // The clock holds whole milliseconds, so the rest is carried over: a frame of 16.7 ms adds 16
    // and keeps 0.7, and the next one adds 17 and keeps 0.4. Without the carry the clock would
    // fall behind at every frame.
    const auto step = floor<milliseconds>(uncounted);
    uncounted -= step;
    SetNetworkedNow(*GetGameNow() + step, false);

    const int hour = HourOf(*GetGameNow());
    if (NetworkManagerMiddleLevel::MorvaleAuthenticated() && hour != lastHourDeconnexion) {
        Log::Message("New hour : from {} to {}", *lastHourDeconnexion, hour);
        lastHourDeconnexion = hour;
        NetworkManagerMiddleLevel::SetMorvaleAuthenticated(false);
    }
}

void NetworkTimeHandlerMiddleLevel::OnApplicationPause(bool paused) {
    if (paused || Time::FrameCount() < startUpFrames || !NetworkManagerHighLevel::NetworkIsActivated())
        return;
    Log::Message("After pause");
    SetNetworkedNow(std::nullopt, true);
    NetworkManagerHighLevel::MakeDefaultRequest(eRequest::GetNow);
}

bool GetNowRequestMiddleLevel::IsWellFormed(const Fields& response) const {
    return UtilsNetwork::ConvertStringToDateTime(response.At("now")).has_value();
}

void GetNowRequestMiddleLevel::OnSuccess(const Fields& response, const Parameters&) {
    NetworkTimeHandlerMiddleLevel::Instance().SetNetworkedNow(UtilsNetwork::ParseDate(response.At("now")), true);
}

} // namespace MorvaleTools::Network

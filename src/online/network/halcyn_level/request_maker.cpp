/*
 * Encrypts request bodies with a time stamp and the player's identifier, and sends the profile
 * when the application is left. Pausing and quitting share `SendDataOnLeaving`, which raises
 * `leaving` around its request so that `NeedsToWaitForTimeToBeSet` does not hold it back.
 */
#include "online/network/halcyn_level/request_maker.h"

#include "data/crypto/encryption.h"
#include "data/save/save_manager.h"
#include "framework/utils/date_and_time.h"
#include "online/network/middle_level/network_manager.h"
#include "online/network/middle_level/save_handler.h"

namespace Morvale::Halcyn::Online {
namespace {

using MorvaleTools::Encryption::Encryption;

constexpr std::chrono::seconds longestUploadAtQuit{2};

} // namespace

// While the key is missing the caller gets an empty optional, never the plain JSON.
std::optional<std::string> NetworkRequestMakerHalcynLevel::GetEncryptedJson(const std::string& json) const {
    if (!Encryption::HasRSAKey()) {
        Log::Warning("An enciphered request cannot be sent before the server's key is known");
        return std::nullopt;
    }
    return Encryption::EncryptNetwork(DateAndTime::GetTimeStamp(), NetworkManagerMiddleLevel::PlayerID(), json);
}

bool NetworkRequestMakerHalcynLevel::NeedsToWaitForTimeToBeSet(const RequestData& request) const {
    return !leaving && NetworkRequestMakerMiddleLevel::NeedsToWaitForTimeToBeSet(request);
}

void NetworkRequestMakerHalcynLevel::OnApplicationPause(bool paused) {
    if (paused)
        SendDataOnLeaving();
}

void NetworkRequestMakerHalcynLevel::OnApplicationQuit() {
    // The wait gives the upload time to finish before the process ends, and is skipped when
    // nothing was sent.
    if (SendDataOnLeaving())
        Services().http->WaitUntilIdle(longestUploadAtQuit);
}

bool NetworkRequestMakerHalcynLevel::SendDataOnLeaving() {
    if (!NetworkManagerMiddleLevel::IsAuthenticated() || NetworkSaveHandlerMiddleLevel::Instance().LocalDataAreNew() ||
        MorvaleTools::SaveSystem::SaveManager::SavingStopped())
        return false;
    Log::Warning("SendData on pause");
    // Raised only while this request is being made, so later ones wait for the time as usual.
    leaving = true;
    NetworkManagerHighLevel::MakeDefaultRequest(eRequest::SendData);
    leaving = false;
    return true;
}

} // namespace Morvale::Halcyn::Online

/*
 * Supplies the game's side of the save exchanges: what is uploaded, what an answer must contain,
 * and how values imposed by the server reach the profile. Two purchase flags travel in both
 * directions as text under the same keys, so a key renamed on the sending side must be renamed on
 * the reading side too.
 */
#include "online/network/halcyn_level/save_requests.h"

#include "data/all_stats.h"
#include "data/save/save_manager.h"
#include "framework/utils/conversions.h"
#include "online/network/halcyn_level/gift_handler.h"
#include "online/network/high_level/utils_network.h"

namespace Morvale::Halcyn::Online {

std::string SendDataRequestHalcynLevel::CreateSaveContent() const {
    return MorvaleTools::SaveSystem::SaveManager::CreateFileContent(AllStats::saveData());
}

int SendDataRequestHalcynLevel::GetLocalTimeStamp() const {
    return AllStats::UtilsStats().LocalTimeStamp;
}

Fields SendDataRequestHalcynLevel::GetDefaultPostParams() const {
    Fields fields = SendDataRequestMiddleLevel::GetDefaultPostParams();
    fields["ownsSoftX2"] = UtilsNetwork::ConvertBoolToString(AllStats::Inventory().HasSoftX2());
    fields["ownsStarterPack"] = UtilsNetwork::ConvertBoolToString(AllStats::Inventory().HasStarterPack());
    return fields;
}

void SendDataRequestHalcynLevel::OnSuccess(const Fields& response, const Parameters& parameters) {
    // The base step comes first, so that the save requested after it includes whatever that step
    // changed in the profile.
    SendDataRequestMiddleLevel::OnSuccess(response, parameters);
    AllStats::RequestSave();
}

// Listing both flags here makes an answer without them a failure, which is why `HandleContent`
// reads them without checking that they exist.
std::vector<std::string> GetDataRequestHalcynLevel::AnswerKeys() const {
    auto keys = GetDataRequestMiddleLevel::AnswerKeys();
    keys.insert(keys.end(), {"ownsSoftX2", "ownsStarterPack"});
    return keys;
}

void GetDataRequestHalcynLevel::HandleContent(const Fields& response, const Parameters& parameters) {
    GetDataRequestMiddleLevel::HandleContent(response, parameters);
    NetworkGiftHandlerHalcynLevel::HandleNonConsumable(
        UtilsNetwork::ConvertStringToBool(response.At("ownsSoftX2")),
        UtilsNetwork::ConvertStringToBool(response.At("ownsStarterPack")));
}

// A key that is absent leaves its setting as it was, and an unknown one is logged without stopping
// the loop.
void GetForcedDataRequestHalcynLevel::HandleForcedData(const Fields& forcedData) {
    GlobalStats& global = AllStats::Global();
    for (const auto& [key, value] : forcedData) {
        if (key == "nickname") {
            Log::Warning("Forced nickname : {}", value);
            // The right-hand side is a comparison: "/" gives true and leaves the name alone, while
            // "Rook" gives false and then becomes the nickname.
            global.CanChangeNickName = value == keywordUnforceNickname;
            if (value != keywordUnforceNickname)
                global.ChangePlayerNickname(value);
        } else if (key == "isBanned") {
            const bool banned = Bool::ConvertStringToBool(value);
            if (banned)
                Log::Warning("Forced banned value : {}", value);
            // Assigned for either value, so a false flag lifts an earlier ban.
            global.IsBanned = banned;
        } else {
            Log::Error("Unknown key for forcedData : {}. Value : {}", key, value);
        }
    }
}

} // namespace Morvale::Halcyn::Online

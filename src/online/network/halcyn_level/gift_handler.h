#pragma once

#include "data/profile/save_data.h"
#include "online/network/middle_level/gift_handler.h"

namespace MorvaleTools::Network {
class GetForcedDataRequestMiddleLevel;
}

namespace Morvale::Halcyn::Online {

class NetworkGiftHandlerHalcynLevel final : public NetworkGiftHandlerMiddleLevel {
public:
    static constexpr char giftItemSeparator = ';';
    static constexpr char giftValueSeparator = ':';

    struct Gifts {
        bool softX2 = false;
        bool starterPack = false;
        int moreSoft = 0;
        int moreHard = 0;

        bool operator==(const Gifts&) const = default;
    };

    Ref<GetForcedDataRequestMiddleLevel> getForcedDataRequest;

    /// Of four "name:value" items, read by position. An empty text gives no gifts, and a malformed one nothing.
    static std::optional<Gifts> ConvertStringToConcreteData(std::string_view s);
    /// Nothing when it cannot be read. A server that holds no copy sends an empty text, which stands for the profile.
    static std::optional<SaveData> ReadServerCopy(const std::string& saveContent);

    /// Adds those of the two products that the flags name.
    static void HandleNonConsumable(bool softX2, bool starterPack);

    bool CanHandle(const ServerContent& content) const override;
    std::string OweGifts(const std::string& giftsString) override;
    std::string OweForcedData(const std::string& forcedData) override;
    void HandleGifts(bool loadDistantData, const ServerContent& content) override;

private:
    static Gifts UnpaidGifts();
    static void HandleVirtualMoney(const Gifts& gifts);
};

} // namespace Morvale::Halcyn::Online

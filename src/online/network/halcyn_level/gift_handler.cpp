/*
 * Applies to the profile what the server grants: gifts, forced data and, on request, its copy of
 * the save. What is owed stays enciphered in the key-value store until HandleGifts applies it, and
 * is merged with whatever arrives meanwhile. CanHandle must accept the content first, because the
 * other methods take the parsed results with value(), which throws when there is none.
 */
#include "online/network/halcyn_level/gift_handler.h"

#include "data/all_stats.h"
#include "data/crypto/encryption.h"
#include "data/save/save_manager.h"
#include "framework/global_constants.h"
#include "framework/utils/string_utils.h"
#include "online/network/high_level/utils_network.h"
#include "online/network/middle_level/save_requests.h"

namespace Morvale::Halcyn::Online {
namespace {

using MorvaleTools::Encryption::Encryption;

// In the key-value store; enciphered, as the currencies are in the save.
constexpr const char* unpaidGiftsKey = "Network_unpaidGifts";
// Kept apart from the gifts because the two merge differently: amounts add up, whereas forced data
// is replaced key by key.
constexpr const char* unappliedForcedDataKey = "Network_unappliedForcedData";

/// Empty when absent or unreadable.
std::string Unseal(const char* key) {
    const auto stored = Services().store->Get(key);
    return stored ? Encryption::Instance().DecryptSave(*stored).value_or("") : "";
}

void Seal(const char* key, const std::string& text) {
    Services().store->Set(key, Encryption::Instance().EncryptSave(text));
}

} // namespace

auto NetworkGiftHandlerHalcynLevel::ConvertStringToConcreteData(std::string_view s) -> std::optional<Gifts> {
    using namespace UtilsNetwork;
    if (s.empty())
        return Gifts();

    std::array<std::string, 4> values;
    const auto items = StringUtils::Split(s, giftItemSeparator);
    // Items beyond the fourth are ignored, but fewer than four refuse the whole text.
    // "softX2:1;starterPack:0;moreSoft:500;moreHard:20" gives the first product, 500 soft and 20
    // hard.
    if (items.size() < values.size())
        return std::nullopt;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto pieces = StringUtils::Split(items[i], giftValueSeparator);
        if (pieces.size() < 2)
            return std::nullopt;
        values[i] = pieces[1];
    }

    // The names are bound by position, so their order must follow both the server's text and the
    // members of Gifts.
    const auto& [softX2, starterPack, moreSoft, moreHard] = values;
    if (!ParseInt(moreSoft) || !ParseInt(moreHard))
        return std::nullopt;
    return Gifts{ConvertStringToBool(softX2), ConvertStringToBool(starterPack), *ParseInt(moreSoft),
                 *ParseInt(moreHard)};
}

std::optional<SaveData> NetworkGiftHandlerHalcynLevel::ReadServerCopy(const std::string& saveContent) {
    if (saveContent.empty())
        return AllStats::saveData();
    auto copy = MorvaleTools::SaveSystem::SaveManager::Load<SaveData>(saveContent, false);
    return copy.Usable() ? std::optional(std::move(copy.root)) : std::nullopt;
}

// Runs the parsers that HandleGifts runs, so content accepted here gives a value to each of its
// value() calls.
bool NetworkGiftHandlerHalcynLevel::CanHandle(const ServerContent& content) const {
    return ConvertStringToConcreteData(content.gifts) &&
           GetForcedDataRequestMiddleLevel::BuildForcedDataDictionary(content.forcedData) &&
           ReadServerCopy(content.saveContent);
}

auto NetworkGiftHandlerHalcynLevel::UnpaidGifts() -> Gifts {
    // A stored text that cannot be parsed counts as nothing owed, so it does not stop new gifts
    // from being recorded.
    return ConvertStringToConcreteData(Unseal(unpaidGiftsKey)).value_or(Gifts());
}

std::string NetworkGiftHandlerHalcynLevel::OweGifts(const std::string& giftsString) {
    const Gifts arrived = ConvertStringToConcreteData(giftsString).value();
    const Gifts unpaid = UnpaidGifts();
    // A product is either owned or not, so its flags are combined with "or"; amounts are added and
    // stop at the limit of an int. With 500 soft unpaid and 300 arriving, moreSoft is 800. The
    // items must keep the order that ConvertStringToConcreteData reads.
    const std::string owed =
        fmt::format("softX2:{:d};starterPack:{:d};moreSoft:{};moreHard:{}", arrived.softX2 || unpaid.softX2,
                    arrived.starterPack || unpaid.starterPack, SaturatingAdd(arrived.moreSoft, unpaid.moreSoft),
                    SaturatingAdd(arrived.moreHard, unpaid.moreHard));
    // When no gift arrived, the stored record already amounts to the same total and is left alone.
    if (arrived != Gifts())
        Seal(unpaidGiftsKey, owed);
    return owed;
}

std::string NetworkGiftHandlerHalcynLevel::OweForcedData(const std::string& forcedData) {
    using Forced = GetForcedDataRequestMiddleLevel;
    const Fields arrived = Forced::BuildForcedDataDictionary(forcedData).value();
    Fields owed = Forced::BuildForcedDataDictionary(Unseal(unappliedForcedDataKey)).value_or(Fields());
    // The newest value wins for each key: "a:1;b:2" owed and "b:3" arriving give "a:1;b:3".
    for (const auto& [key, value] : arrived)
        owed[key] = value;

    std::string text;
    for (const auto& [key, value] : owed)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ";", key, value);
    if (!Forced::BuildForcedDataDictionary(text))
        text = forcedData; // more keys than one answer may hold: the newest answer holds
    if (arrived.Count() > 0)
        Seal(unappliedForcedDataKey, text);
    return text;
}

void NetworkGiftHandlerHalcynLevel::HandleGifts(bool loadDistantData, const ServerContent& content) {
    Log::Message("HandleGifts");
    // Everything is parsed before the profile is touched, so a text that makes value() throw
    // leaves it unchanged.
    const Gifts gifts = ConvertStringToConcreteData(content.gifts).value();
    const Fields forcedData = GetForcedDataRequestMiddleLevel::BuildForcedDataDictionary(content.forcedData).value();
    const SaveData distant = ReadServerCopy(content.saveContent).value();

    // Must precede the gifts: installing the copy afterwards would replace the profile that had
    // just received them.
    if (loadDistantData)
        AllStats::Install(distant);
    // Products found in the server's copy are granted even when that copy is not loaded, so
    // choosing the local profile does not lose them.
    HandleNonConsumable(gifts.softX2 || distant.inventory.HasSoftX2(),
                        gifts.starterPack || distant.inventory.HasStarterPack());
    HandleVirtualMoney(gifts);
    // Without this, the next OweGifts would add the amounts already given to those that arrive.
    Services().store->Delete(unpaidGiftsKey);
    getForcedDataRequest->HandleForcedData(forcedData);
    Services().store->Delete(unappliedForcedDataKey);

    // Either way the profile goes through a load, which hands over the starter pack's ship and refreshes the screens.
    if (AllStats::Save(false))
        AllStats::Load();
    else
        AllStats::Install(AllStats::saveData());
}

void NetworkGiftHandlerHalcynLevel::HandleNonConsumable(bool softX2, bool starterPack) {
    if (softX2)
        AllStats::Inventory().AddNonConsumable(GlobalConstants::SOFT_X2);
    if (starterPack)
        AllStats::Inventory().AddNonConsumable(GlobalConstants::STARTER_PACK);
}

void NetworkGiftHandlerHalcynLevel::HandleVirtualMoney(const Gifts& gifts) {
    const auto give = [](ConsumableStat& currency, int amount) {
        // A negative amount takes money away, but the balance stops at zero: 100 with -250 gives
        // 0.
        currency = std::max(SaturatingAdd(currency.Value(), amount), 0);
    };
    give(AllStats::Global().SoftCurrency, gifts.moreSoft);
    give(AllStats::Global().HardCurrency, gifts.moreHard);
}

} // namespace Morvale::Halcyn::Online

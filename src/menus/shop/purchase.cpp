/*
 * Turns a shop item into a payment and a grant. Buy asks GrantOf for a callable that hands over
 * the content; an empty one means there is nothing to give, and the sale stops before the wallet
 * is touched. Otherwise the callable goes to the wallet's Spend with the price, and the purchase
 * is recorded only after Spend has returned true.
 */
#include "menus/shop/purchase.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "game/ship/ship_blackboard.h"
#include "menus/shop/energy_advert.h"

namespace Morvale::Halcyn::Menus::Purchase {

namespace {

using Currency = HalcynShopItemData::Currency;
using ContentType = HalcynShopItemData::ContentType;
using Grant = std::function<void()>;

void GiveStarterPack() {
    AllStats::Inventory().AddNonConsumable(GlobalConstants::STARTER_PACK);
    AllStats::Global().UnlockedShip.AddUnlockedShip(GlobalConstants::STARTER_PACK_SHIP);
    const auto& ships = Game::ShipBlackboard::Shipped();
    InvokeUnmanaged(Event::OnShipBought, ships.GetShipData(ships.GetShipIndex(GlobalConstants::STARTER_PACK_SHIP)));
}

void GiveSoftMultiplier() {
    AllStats::Inventory().AddNonConsumable(GlobalConstants::SOFT_X2);
}

/// Empty when there is nothing to give.
Grant GrantOf(ContentType content, int amount) {
    GlobalStats& profile = AllStats::Global();
    switch (content) {
    case ContentType::soft:
        return [&profile, amount] { profile.SoftCurrency.Gain(amount); };
    case ContentType::hard:
        return [&profile, amount] { profile.HardCurrency.Gain(amount); };
    case ContentType::energy:
        return [&profile, amount] { profile.Energy.Gain(amount); };
    case ContentType::energyMax:
        return [&profile, amount] {
            // The maximum goes up first, because the refill below reads it: with a maximum of 10
            // and an amount of 5, both end at 15.
            profile.EnergyMax = SaturatingAdd(profile.EnergyMax, amount);
            profile.Energy = profile.EnergyMax.Value();
        };
    case ContentType::energyRefill:
        return [&profile] { profile.Energy = profile.EnergyMax.Value(); };
    case ContentType::starterPack:
        // Ownership is checked before payment, so a second purchase gets an empty callable and
        // costs nothing.
        return AllStats::Inventory().HasStarterPack() ? Grant() : GiveStarterPack;
    case ContentType::softMultiplier:
        return AllStats::Inventory().HasSoftX2() ? Grant() : GiveSoftMultiplier;
    case ContentType::watchAdForEnergy:
        return EnergyAdvert::Pending() ? Grant() : EnergyAdvert::ShowEnergyAd;
    // The contents skin and adBlocker end up here, so Buy refuses them.
    default:
        return {};
    }
}

void NotEnoughCurrency() {
    Log::Warning("[TODO] Nothing for now. If in the main menu scene yet not in the shop, should redirect to it.");
}

} // namespace

ConsumableStat& Wallet(Currency currency) {
    GlobalStats& profile = AllStats::Global();
    switch (currency) {
    case Currency::soft:
        return profile.SoftCurrency;
    case Currency::hard:
        return profile.HardCurrency;
    case Currency::energy:
        return profile.Energy;
    default:
        return profile.AdCurrency;
    }
}

bool Buy(const HalcynShopItemData& item) {
    // Amount and price are both read before this purchase is recorded, so they are worked out for
    // the same number of earlier purchases.
    const Grant grant = GrantOf(item.content, item.amount());
    // Spend has to come last, as it takes the money. The empty grant is tested before Expired, so
    // an item refused for it does not have its clock started by this call.
    if (!grant || item.Expired() || !Wallet(item.currency).Spend(item.price(), grant, NotEnoughCurrency))
        return false;
    AllStats::Inventory().AddConsumable(item.productId);
    return true;
}

} // namespace Morvale::Halcyn::Menus::Purchase

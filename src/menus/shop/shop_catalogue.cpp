/*
 * Loads the shop's items and looks them up by the currency they give or by their content. Read
 * accepts a list only when its product ids are unique, and the lookups then work on that list in
 * its own order.
 */
#include "menus/shop/shop_catalogue.h"

#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Menus {

namespace {

using Currency = HalcynShopItemData::Currency;
using ContentType = HalcynShopItemData::ContentType;

// An empty result stands for skin, adBlocker, starterPack and softMultiplier. It equals no
// currency, so ItemsGiving leaves them out; asking for Currency::ad gives an empty list, as no
// content maps to it.
std::optional<Currency> CurrencyGivenBy(ContentType content) {
    switch (content) {
    case ContentType::soft:
        return Currency::soft;
    case ContentType::hard:
        return Currency::hard;
    case ContentType::energy:
    case ContentType::energyMax:
    case ContentType::energyRefill:
    case ContentType::watchAdForEnergy:
        return Currency::energy;
    default:
        return std::nullopt;
    }
}

} // namespace

ShopCatalogue& ShopCatalogue::Shipped() {
    return Assets::Load<ShopCatalogue>("menus/shop.json");
}

ShopCatalogue ShopCatalogue::Read(const AssetNode& node) {
    ShopCatalogue catalogue{node.Get<std::vector<HalcynShopItemData>>("items")};
    // The count includes the item itself, so a unique id gives 1 and a repeated one 2 or more. Two
    // empty ids clash as well.
    for (const auto& item : catalogue.items)
        node["items"].Require(std::ranges::count(catalogue.items, item.productId, &HalcynShopItemData::productId) == 1,
                              item.productId + " is listed twice");
    return catalogue;
}

ShopCatalogue::Items ShopCatalogue::ItemsGiving(Currency currency) const {
    Items giving;
    for (const auto& item : items)
        if (CurrencyGivenBy(item.content) == currency)
            giving.emplace_back(item);
    return giving;
}

HalcynShopItemData& ShopCatalogue::ItemOf(ContentType content) {
    const auto found = std::ranges::find(items, content, &HalcynShopItemData::content);
    if (found == items.end())
        throw AssetError(fmt::format("The shop has no item of content {}", static_cast<int>(content)));
    // The reference points into items, so adding or removing elements can leave it dangling.
    return *found;
}

} // namespace Morvale::Halcyn::Menus

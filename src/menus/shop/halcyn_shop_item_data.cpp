/*
 * Reads shop items from asset nodes and works out price, amount and time left on request. Price
 * and amount are formulas solved with the inventory's count of the product, so they can change
 * after a purchase while the item's data stays the same. Time limits are stored as a number and a
 * unit, and are converted to seconds before they are measured against the start stamp in the
 * profile.
 */
#include "menus/shop/halcyn_shop_item_data.h"

#include "data/all_stats.h"
#include "engine/assets/asset_node.h"
#include "menus/shop/countdown.h"

namespace Morvale::Halcyn::Menus {

namespace {

using Item = HalcynShopItemData;

// The unit's number picks the factor, so the factors must keep the enum's order. 2 hours give 2 *
// 3600 = 7200.
int InSeconds(int count, Item::TimeLimit unit) {
    constexpr std::array<double, 3> secondsPerUnit{60, 60 * 60, 24 * 60 * 60};
    return TruncateToInt(count * secondsPerUnit.at(static_cast<std::size_t>(unit)));
}

// Solves a formula for the current count and rounds to a whole number. If it is worth 100 plus 50
// for each one bought, two bought give 200; a result of 12.6 becomes 13.
int ForBoughtCount(const MathExpression& formula, const std::string& productId) {
    const auto bought = static_cast<float>(AllStats::Inventory().NumberOf(productId));
    return RoundToInt(MathExpressionSolver::ParseSafely(formula, bought));
}

Item::TimeLimit ReadUnit(const AssetNode& node) {
    using enum Item::TimeLimit;
    return node["timeLimitUnit"].OneOf<Item::TimeLimit>({{"minutes", minutes}, {"hours", hours}, {"days", days}});
}

Item::Currency ReadCurrency(const AssetNode& node) {
    using enum Item::Currency;
    return node.OneOf<Item::Currency>({{"soft", soft}, {"hard", hard}, {"energy", energy}, {"ad", ad}});
}

Item::ContentType ReadContent(const AssetNode& node) {
    using enum Item::ContentType;
    return node.OneOf<Item::ContentType>({{"soft", soft},
                                          {"hard", hard},
                                          {"energy", energy},
                                          {"energyMax", energyMax},
                                          {"energyRefill", energyRefill},
                                          {"skin", skin},
                                          {"adBlocker", adBlocker},
                                          {"starterPack", starterPack},
                                          {"softMultiplier", softMultiplier},
                                          {"watchAdForEnergy", watchAdForEnergy}});
}

// Fills in what the card shows. Passing the item's present value as the fallback keeps its default
// when the node says nothing.
void ReadLook(const AssetNode& node, Item& item) {
    using enum Item::Style;
    using enum Item::Layout;
    using enum Item::BannerColor;
    item.itemSprite = node.Get("itemSprite", Sprite());
    item.iconColor = node.Get("iconColor", Colors::white);
    item.highlighted = node.Get("highlighted", item.highlighted);
    if (const auto style = node.Find("style"))
        item.style = style->OneOf<Item::Style>({{"style1", style1}, {"style2", style2}});
    // Unlike the style and the banner's color, the layout is read without a check for its
    // presence.
    item.layout =
        node["layout"].OneOf<Item::Layout>({{"vertical", vertical}, {"horizontal", horizontal}, {"compact", compact}});

    if (const auto color = node.Find("bannerColor"))
        item.bannerColor = color->OneOf<Item::BannerColor>({{"green", green}, {"purple", purple}});
    item.bannerSize = node.Get("bannerSize", item.bannerSize);
    item.bannerTextScale = node.Get("bannerTextScale", item.bannerTextScale);
    item.bannerMessage = node.Get<std::string>("bannerMessage", {});
    item.localizeBanner = node.Get("localizeBanner", item.localizeBanner);

    item.descriptionKey = node.Get<std::string>("descriptionKey", {});
    item.moreInfosKey = node.Get<std::string>("moreInfosKey", {});
    item.costOverrideKey = node.Get<std::string>("costOverrideKey", {});
    item.localizeContent = node.Get("localizeContent", item.localizeContent);
}

} // namespace

Item Item::Read(const AssetNode& node) {
    Item item;
    item.objectName = item.productId = node.Get<std::string>("productId");
    item.cost = node.Get<MathExpression>("cost");
    // Zero passes, so an item may cost nothing.
    node["cost"].Require(item.cost.Solve() >= 0, "must not be negative");
    item.currency = ReadCurrency(node["currency"]);
    item.content = ReadContent(node["content"]);
    // Without an entry the amount is 1, whatever the count.
    item.contentAmount = node.Get("contentAmount", MathExpression("1"));
    item.contentString = node.Get<std::string>("contentString", {});
    item.updateOnPurchase = node.Get("updateOnPurchase", item.updateOnPurchase);
    ReadLook(node, item);

    // The presence of a limit decides alone: a unit or notifications without one are not read.
    item.hasTimeLimit = node.Has("timeLimit");
    if (item.hasTimeLimit) {
        item.timeLimit = node.Get<int>("timeLimit");
        item.timeLimitUnit = ReadUnit(node);
        item.notifications = node.Get<std::vector<ItemNotification>>("notifications", {});
    }
    return item;
}

// Solved at each call, so a price read before a purchase can be out of date after it.
int Item::price() const {
    return ForBoughtCount(cost, productId);
}

int Item::amount() const {
    return ForBoughtCount(contentAmount, productId);
}

std::string Item::buttonText() const {
    // For a localized button this is a key, not a text, so the caller must pass localizeButton on
    // to the button as well.
    return localizeButton() ? costOverrideKey : std::to_string(price());
}

int Item::TimeLimitInSeconds() const {
    return InSeconds(timeLimit, timeLimitUnit);
}

// Check hasTimeLimit first, since only then was a limit read. An item started at 1000 with 2 hours
// ends at 8200, so at 8000 it has 200 seconds left.
int Item::SecondsRemaining() const {
    return Countdown::SecondsLeft(AllStats::Global().timeLimitedItems.CheckItem(productId), TimeLimitInSeconds());
}

// Here the time and its unit are read unconditionally, while an item may do without them.
ItemNotification ItemNotification::Read(const AssetNode& node) {
    return {node.Get<std::string>("titleKey"), node.Get<std::string>("descriptionKey"), node.Get<int>("timeLimit"),
            ReadUnit(node)};
}

int ItemNotification::TimeLimitInSeconds() const {
    // Uses the same conversion as the item's limit, so the two can be compared in seconds: 1 day
    // is 86400.
    return InSeconds(timeLimit, timeLimitUnit);
}

} // namespace Morvale::Halcyn::Menus

#pragma once

#include "engine/canvas/sprite.h"
#include "framework/expressions/math_expression.h"
#include "framework/utils/data_asset.h"
#include "menus/shop/shop_currency.h"

namespace Morvale::Halcyn::Menus {

struct ItemNotification;

/// One thing that the shop sells. In both formulas, x is the number of times that it has been bought.
struct HalcynShopItemData : DataAsset {
    using Currency = ShopCurrency;
    enum class ContentType {
        soft,
        hard,
        energy,
        energyMax,
        energyRefill,
        skin,
        adBlocker,
        starterPack,
        softMultiplier,
        watchAdForEnergy,
    };
    enum class TimeLimit { minutes, hours, days };
    enum class Layout { vertical, horizontal, compact };
    enum class Style { style1, style2 };
    enum class BannerColor { green, purple };

    static HalcynShopItemData Read(const AssetNode& node);

    Sprite itemSprite;
    Color iconColor;
    Template customContent; ///< shown in place of the icon
    bool highlighted = false;
    Style style = Style::style1;
    Layout layout = Layout::vertical;

    BannerColor bannerColor = BannerColor::green;
    float bannerSize = 0.1f;
    float bannerTextScale = 1;
    std::string bannerMessage; ///< empty hides the banner
    bool localizeBanner = false;

    bool updateOnPurchase = true;
    std::string productId;
    std::string descriptionKey;  ///< as keys, these two get the amount as {0}
    std::string moreInfosKey;    ///< empty hides the second line
    std::string costOverrideKey; ///< shown on the button in place of the price
    bool localizeContent = true;

    MathExpression cost;
    Currency currency = Currency::soft;
    ContentType content = ContentType::soft;
    MathExpression contentAmount;
    std::string contentString; ///< a designer's note

    bool hasTimeLimit = false;
    int timeLimit = 0;
    TimeLimit timeLimitUnit = TimeLimit::minutes;
    std::vector<ItemNotification> notifications;

    int price() const;
    int amount() const;
    bool localizeButton() const { return !costOverrideKey.empty(); }
    std::string buttonText() const;

    int TimeLimitInSeconds() const;
    // An offer's clock is the device's, and starts when either of these is first asked.
    int SecondsRemaining() const;
    bool Expired() const { return hasTimeLimit && SecondsRemaining() < 0; }
};

/// Announces the end of an offer.
struct ItemNotification {
    std::string titleKey{};
    std::string descriptionKey{}; ///< gets `timeLimit` as {0}
    int timeLimit = 0;            ///< how long before the end
    HalcynShopItemData::TimeLimit timeLimitUnit = HalcynShopItemData::TimeLimit::minutes;

    static ItemNotification Read(const AssetNode& node);

    int TimeLimitInSeconds() const;
};

} // namespace Morvale::Halcyn::Menus

/*
 * Draws one shop item in a chosen style and layout, and sells it through its button. The card gets
 * its item from Init, called either by its owner or on the first frame with initializeWith. What
 * Init reads is kept in the private members, from which Refresh can redraw the card. Styles,
 * layouts and colors are looked up by value in the public lists.
 */
#pragma once

#include "menus/shop/halcyn_shop_item_data.h"
#include "ui/engine_types.h"
#include "ui/widgets/aspect_ratio_fitter.h"

namespace Morvale::Halcyn::UI {
class HalcynButton;
}

namespace Morvale::Halcyn::Menus {

/// The card of one shop item: it shows the item and sells it.
class HalcynShopItem final : public UI::HalcynComponent<HalcynShopItem> {
public:
    using Style = HalcynShopItemData::Style;
    using Layout = HalcynShopItemData::Layout;
    using BannerColor = HalcynShopItemData::BannerColor;

    struct ShopItemStyle {
        Style style;
        Sprite sprite;
    };
    struct BannerColors {
        BannerColor color;
        Color actualColor;
    };
    // The banner's text is colored by the card's style, not by the banner's own color.
    struct ItemStyleBannerTextColor {
        Style style;
        Color color;
    };
    struct LayoutPropertiesElement {
        Ref<LayoutRect> rectTransform;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };
    // The rectangles a layout moves, with one text alignment shared by the description and the
    // second line.
    struct LayoutProperties {
        Layout layout;
        std::vector<LayoutPropertiesElement> elements;
        Vec2 textAlignment;
    };

    Ref<const HalcynShopItemData> initializeWith; ///< shown from the first frame on

    Ref<Image> iconImage, iconHalo, backgroundImage, bannerImage;
    Ref<Object> timeLimitImage, highlightImage;
    Ref<LocalizedText> moreInfosText, descriptionText, bannerText;
    Ref<Object> normalItemContent, customItemContent, bannerObject;
    Ref<LayoutRect> bannerRect, bannerTextRect;
    Ref<RichText> bannerRichText;
    Ref<UI::HalcynButton> button;

    // A value that is used without an entry here throws.
    std::vector<ShopItemStyle> styles;
    std::vector<LayoutProperties> layoutProperties;
    std::vector<BannerColors> bannerColors;
    std::vector<ItemStyleBannerTextColor> itemStyleBannerTextColors;

    void Init(const HalcynShopItemData& data) { Init(data, data.layout); }
    void Init(const HalcynShopItemData& data, Layout forcedLayout);

    // Must be true before currentItemData is called, which dereferences the item unchecked.
    bool Valid() const { return static_cast<bool>(item); }
    const HalcynShopItemData& currentItemData() const { return *item; }
    // Lets the refill's handler put its own text, icon and state on the button.
    UI::HalcynButton& Button() const { return *button; }

    void Refresh();
    void SetStyle(Style value);
    void SetLayout(Layout value);
    void SetState(bool isHighlighted, bool isTimeLimited);
    /// Keys, or plain texts for an item that does not localize its content.
    void SetTexts(const std::string& firstLine, const std::string& secondLine);
    void SetBanner(BannerColor color, float size);
    // Does nothing while the card has no item.
    void SetButtonInteractable();

    void OnClick();

    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowContent();
    void PrepareButton();
    void ShowPrice();
    void ShowLine(LocalizedText& line, const std::string& text, bool localized) const;

    // Empty until Init.
    Ref<const HalcynShopItemData> item;
    // This and the defaults below are what a card draws when it is activated before Init.
    Style style = Style::style1;
    Layout layout = Layout::vertical;
    std::string description, moreInfos, bannerMessage;
    bool localize = false, localizeBanner = false;
    bool highlighted = false, timeLimited = false;
    BannerColor bannerColor = BannerColor::green;
    // A size of 0 gives the banner no area until Init sets one.
    float bannerSize = 0, bannerTextScale = 1;
    // The balance at the last price check, in the item's currency.
    int balanceSeen = 0;
};

} // namespace Morvale::Halcyn::Menus

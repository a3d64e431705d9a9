/*
 * Fills a card from an item's data, draws it and sells the item on a click. Init copies the
 * settings into members and prepares the content and the button; Refresh then applies those
 * members through the setters, and does so again at each activation. A click sends an event that
 * cards subscribe to on their first frame, so that each compares its own price with the new
 * balance. A card without an item draws its defaults and ignores clicks.
 */
#include "menus/shop/halcyn_shop_item.h"

#include "data/all_stats.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localized_text.h"
#include "menus/shop/purchase.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/widgets/halcyn_button.h"
#include "ui/widgets/key_or_text.h"

namespace Morvale::Halcyn::Menus {

using namespace Presentation;
using UI::HalcynButton;

namespace {

using Currency = HalcynShopItemData::Currency;
using ContentType = HalcynShopItemData::ContentType;

// The size is a factor on this: 0.5 gives a banner of 369.82 by about 184.91.
constexpr Vec2 bannerUnitSize{739.64f, 369.817f};

/// Centres the capitals of that font size on a banner of size 1.
float BannerTextRise(float fontSize) {
    // A font size of 100 gives -46 * (0.757576 - 0.238258), about -23.9. SetBanner then multiplies
    // this by the text scale and the banner size.
    constexpr float drop = -46, perFontSize = 0.00757576f, atSizeZero = -0.2382576f;
    return drop * (fontSize * perFontSize + atSizeZero);
}

// Finds the first entry whose field holds the value. If there is none, the index equals the number
// of entries and at throws instead of reading past the end.
template <class Entry, class Value>
const Entry& EntryOf(const std::vector<Entry>& entries, Value Entry::*field, Value value) {
    return entries.at(static_cast<std::size_t>(std::ranges::find(entries, value, field) - entries.begin()));
}

HalcynButton::Icon IconOf(Currency currency) {
    if (currency == Currency::soft)
        return HalcynButton::Icon::soft;
    // Prices in energy or adverts get no icon.
    return currency == Currency::hard ? HalcynButton::Icon::hard : HalcynButton::Icon::none;
}

void PlayBuySound(ContentType content) {
    switch (content) {
    case ContentType::soft:
        return UI_SoundManager::PlaySound(SoundEventType::button_buy_soft);
    case ContentType::hard:
        return UI_SoundManager::PlaySound(SoundEventType::button_buy_hard);
    case ContentType::energy:
    case ContentType::energyMax:
    case ContentType::energyRefill:
        return UI_SoundManager::PlaySound(SoundEventType::button_buy_energy);
    default:
        // Skins, packs and the remaining contents are bought without a sound from here.
        return;
    }
}

} // namespace

void HalcynShopItem::Init(const HalcynShopItemData& data, Layout forcedLayout) {
    item = data;
    GetObject().name = data.productId;
    style = data.style;
    // The forced layout replaces the data's own and is kept for later redraws.
    layout = forcedLayout;
    highlighted = data.highlighted;
    timeLimited = data.hasTimeLimit;
    ShowContent();
    PrepareButton();

    bannerColor = data.bannerColor;
    bannerSize = data.bannerSize;
    bannerTextScale = data.bannerTextScale;
    bannerMessage = data.bannerMessage;
    localizeBanner = data.localizeBanner;
    // Comes last, because the setters draw from the members filled above.
    Refresh();
}

void HalcynShopItem::ShowContent() {
    localize = item->localizeContent;
    description = item->descriptionKey;
    moreInfos = item->moreInfosKey;
    iconImage->sprite = item->itemSprite;
    iconImage->color = item->iconColor;
    // The halo takes the item's color but keeps its own transparency.
    iconHalo->color = item->iconColor.WithAlpha(iconHalo->color.a);

    const bool custom = static_cast<bool>(item->customContent);
    normalItemContent->SetActive(!custom);
    customItemContent->SetActive(custom);
    if (!custom)
        return;
    // Clears what an earlier Init placed here, or a repeated Init would pile up copies.
    for (Object& child : customItemContent->Children())
        child.Destroy();
    Instantiate(item->customContent, customItemContent.Get());
}

void HalcynShopItem::PrepareButton() {
    ShowPrice();
    button->SetStyle(HalcynButton::Style::centered);
    button->SetColor(HalcynButton::Color::blue);
    button->SetIcon(IconOf(item->currency));
    // Init can run many times on one button. Without this, listeners would add up and one click
    // could buy more than once.
    button->onClick.DisconnectAll();
    // One listener for both: a purchase comes back here, and would drop a second one before it is heard.
    button->OnClick(*this, [this] {
        OnClick();
        InvokeUnmanaged(Event::OnButtonClicked);
    });
}

void HalcynShopItem::ShowPrice() {
    button->SetLocalized(false); // or the old text would be looked up as a key, or the new one
    button->SetText(item->buttonText());
    button->SetLocalized(item->localizeButton());
}

// Draws the whole card from its members. SetTexts has to come before SetBanner, which places the
// banner's text by its fitted font size.
void HalcynShopItem::Refresh() {
    SetStyle(style);
    SetLayout(layout);
    SetState(highlighted, timeLimited);
    SetTexts(description, moreInfos);
    SetBanner(bannerColor, bannerSize);
    SetButtonInteractable();
}

void HalcynShopItem::SetStyle(Style value) {
    style = value;
    backgroundImage->sprite = EntryOf(styles, &ShopItemStyle::style, style).sprite;
}

void HalcynShopItem::SetLayout(Layout value) {
    layout = value;
    const LayoutProperties& properties = EntryOf(layoutProperties, &LayoutProperties::layout, layout);
    // Only the listed rectangles move; one that this layout leaves out stays where the previous
    // layout put it.
    for (const LayoutPropertiesElement& element : properties.elements) {
        LayoutRect& area = *element.rectTransform;
        area.SetAnchors(element.anchorMin, element.anchorMax);
        area.SetPivot(element.pivot);
        area.SetSizeDelta(element.sizeDelta);
        area.SetAnchoredPosition(element.anchoredPosition);
    }
    descriptionText->textRef->align = moreInfosText->textRef->align = properties.textAlignment;
}

// Shows the two marks without storing them, so the next Refresh goes back to the values from Init.
// SetTexts and SetBanner work the same way, whereas SetStyle and SetLayout keep what they are
// given.
void HalcynShopItem::SetState(bool isHighlighted, bool isTimeLimited) {
    highlightImage->SetActive(isHighlighted);
    timeLimitImage->SetActive(isTimeLimited);
}

void HalcynShopItem::SetTexts(const std::string& firstLine, const std::string& secondLine) {
    ShowLine(*descriptionText, firstLine, localize);
    ShowLine(*moreInfosText, secondLine, localize);
    ShowLine(*bannerText, bannerMessage, localizeBanner);
    // An empty message hides the whole banner, and an empty second line hides its own object
    // below.
    bannerObject->SetActive(!bannerMessage.empty());
    moreInfosText->GetObject().SetActive(!secondLine.empty());
}

// Shows the text, then fills in the item's amount. The amount is worked out at each call, so it
// follows a formula that changes with purchases.
void HalcynShopItem::ShowLine(LocalizedText& line, const std::string& text, bool localized) const {
    UI::ShowKeyOrText(*line.textRef, text, localized);
    if (item)
        line.UpdateText(MakeTextArguments(item->amount()));
}

void HalcynShopItem::SetBanner(BannerColor color, float size) {
    bannerRect->SetSizeDelta(bannerUnitSize * size);
    bannerTextRect->SetAnchoredPosition({0, BannerTextRise(bannerRichText->FittedFontSize()) * bannerTextScale * size});
    bannerTextRect->GetObject().SetLocalScale(Vec3(bannerTextScale));
    bannerImage->color = EntryOf(bannerColors, &BannerColors::color, color).actualColor;
    bannerRichText->color = EntryOf(itemStyleBannerTextColors, &ItemStyleBannerTextColor::style, style).color;
}

void HalcynShopItem::SetButtonInteractable() {
    if (!item)
        return;
    // Kept so that OnFrame can notice a changed balance without setting the button on each frame.
    balanceSeen = Purchase::Wallet(item->currency);
    // A balance equal to the price is enough.
    button->SetInteractable(balanceSeen >= item->price());
}

void HalcynShopItem::OnClick() {
    if (!item)
        return;
    // The sound needs a purchase that went through, but the event below is sent either way.
    if (Purchase::Buy(*item))
        PlayBuySound(item->content);
    InvokeUnmanaged(Event::OnBuyShopItem);
    // In the layout it was given: the panel that forced one is sized for it.
    if (item->updateOnPurchase)
        Init(*item, layout);
}

void HalcynShopItem::OnActivate() {
    // Another panel's card may have sold the item, and so raised its price.
    if (item)
        ShowPrice();
    Refresh();
}

void HalcynShopItem::OnFirstFrame() {
    // An item given through Init before the first frame takes precedence over this one.
    if (initializeWith && !item)
        Init(*initializeWith);
    Subscribe(*this, Event::OnBuyShopItem, &HalcynShopItem::SetButtonInteractable);
}

void HalcynShopItem::OnFrame() {
    HalcynComponent::OnFrame();
    // Advert credits come back while the card is shown.
    if (item && balanceSeen != Purchase::Wallet(item->currency).Value())
        SetButtonInteractable();
}

} // namespace Morvale::Halcyn::Menus

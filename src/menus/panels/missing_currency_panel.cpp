/*
 * Builds shop cards for a currency that was requested beforehand through two global values.
 * `OnStateEnter` removes the old cards, finds the entry of the currency and adds a card for each
 * of its items. Two products get more: the energy refill's card is handed to its handler, and the
 * advert's card is watched by `OnFrame`, which updates it when the energy changes.
 */
#include "menus/panels/missing_currency_panel.h"

#include "data/all_stats.h"
#include "framework/localization/localized_text.h"
#include "menus/shop/energy_refill_item_handler.h"
#include "menus/shop/halcyn_shop_item.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

namespace {

// Kept outside the panel, so that a request can be made without an instance. It stays until it is
// overwritten.
struct Request {
    ShopCurrency currency = ShopCurrency::soft;
    bool hasEnough = false;
};

} // namespace

ShopCurrency& MissingCurrencyPanel::SelectedCurrency() {
    return Global<Request>().currency;
}

bool& MissingCurrencyPanel::HasEnough() {
    return Global<Request>().hasEnough;
}

void MissingCurrencyPanel::OnStateEnter() {
    RemoveCards();
    FloatingPanel::OnStateEnter();
    const auto entry = std::ranges::find(itemsToShow, SelectedCurrency(), &MissingCurrencyItems::currency);
    // A currency without an entry leaves the panel without cards, as the old ones are already
    // removed.
    if (entry == itemsToShow.end())
        return;
    message->GetObject().SetActive(!HasEnough());
    message->UpdateKey(entry->hasNotEnoughMessage);
    for (const auto& item : entry->itemsToShow)
        AddCard(*item);
}

void MissingCurrencyPanel::RemoveCards() {
    // The handler is switched off and the references are dropped before the cards they point to
    // are destroyed.
    energyRefillHandler->SetEnabled(false);
    energyRefillHandler->energyRefillItem = nullptr;
    advertCard = nullptr;
    for (Object& card : cardsParent->Children()) {
        card.SetActive(false); // out of this frame's layout
        card.Destroy();
    }
}

void MissingCurrencyPanel::AddCard(const HalcynShopItemData& item) {
    auto& card = Instantiate(itemTemplate, cardsParent.Get()).Get<HalcynShopItem>();
    card.GetRect().Sized(itemSize);
    card.Init(item, HalcynShopItem::Layout::vertical);
    if (item.productId == energyRefillHandler->energyRefillItemData->productId) {
        energyRefillHandler->energyRefillItem = card;
        energyRefillHandler->SetEnabled(true);
    }
    if (item.productId == viewAdShopItem->productId) {
        advertCard = card.GetObject();
        DisplayAd();
    }
}

void MissingCurrencyPanel::DisplayAd() {
    const GlobalStats& profile = AllStats::Global();
    oldEnergy = profile.Energy;
    // With a maximum of 5, the card shows at an energy of 4 and hides at 5.
    advertCard->SetActive(oldEnergy < profile.EnergyMax);
}

void MissingCurrencyPanel::OnFrame() {
    if (advertCard && AllStats::Global().Energy != oldEnergy)
        DisplayAd();
}

void MissingCurrencyPanel::OpenShop() {
    DoTrigger("OpenShop");
    Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_text);
}

} // namespace Morvale::Halcyn::Menus

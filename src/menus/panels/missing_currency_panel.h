#pragma once

#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_currency.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

class EnergyRefillItemHandler;
class HalcynShopItem;

/// Offers the shop's items that give the currency which the player lacked or asked for.
class MissingCurrencyPanel final : public UI::FloatingPanel {
public:
    struct MissingCurrencyItems {
        ShopCurrency currency;
        ShopCatalogue::Items itemsToShow;
        std::string hasNotEnoughMessage; ///< a localization key
    };

    MissingCurrencyPanel() { DeclareTriggers({"OpenShop"}); }

    std::vector<MissingCurrencyItems> itemsToShow;
    Ref<LocalizedText> message;
    Template itemTemplate; ///< has a `HalcynShopItem`
    Vec2 itemSize{0};
    Ref<Object> cardsParent;
    Ref<EnergyRefillItemHandler> energyRefillHandler;
    Ref<const HalcynShopItemData> viewAdShopItem;

    // The last request, which a menu screen makes before it opens the panel.
    static ShopCurrency& SelectedCurrency();
    /// Nothing was lacking, so no message is shown.
    static bool& HasEnough();

    void OpenShop();

    void OnFrame() override;

private:
    void OnStateEnter() override;

    void RemoveCards();
    void AddCard(const HalcynShopItemData& item);
    void DisplayAd();

    Ref<Object> advertCard; ///< hidden while the energy is full
    int oldEnergy = 0;
};

} // namespace Morvale::Halcyn::Menus

/*
 * Builds the currency bar and two dialogs, one offering shop items for a missing currency and one
 * about energy. The bar's energy counter is turned into a button that asks the menu screens to
 * open the energy panel. The dialogs' contents are looked up in the shop and the energy settings
 * once, when they are built.
 */
#include "scenes/menu/menu_scene.h"

#include "data/profile/refills.h"
#include "menus/panels/energy_popup.h"
#include "menus/panels/missing_currency_panel.h"
#include "menus/shop/energy_refill_item_handler.h"
#include "menus/states/menu_state.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/menu/shop_cards.h"
#include "ui/displays/single_currency_display.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

constexpr float cardPanelWidth = 880;
constexpr TextStyle shortageStyle = Type::body.Sized(22).In(Palette::gold);

void BuildMissingCurrencyPanel(Scene& scene) {
    const auto panel =
        Modal<MissingCurrencyPanel>(scene, "MissingCurrencyPanel", "MISSING_TITLE",
                                    {.size = {cardPanelWidth, 0}, .buttons = {{"Shop", "MISSING_SHOP"}}});
    MissingCurrencyPanel& state = panel.state;
    ShopCatalogue& shop = ShopCatalogue::Shipped();
    // Pairs each currency with the items that give it and the message to show.
    for (const auto& [currency, key] : {std::pair{ShopCurrency::soft, "MISSING_SOFT"},
                                        {ShopCurrency::hard, "MISSING_HARD"},
                                        {ShopCurrency::energy, "MISSING_ENERGY"}})
        state.itemsToShow.push_back({currency, shop.ItemsGiving(currency), key});
    state.message = KeyedLabel(panel.body, "Message", {}, shortageStyle);
    // The state gets the card-building function itself and the size to use. The row below takes
    // its height from the same size, so the cards fit it.
    state.itemTemplate = ShopCard;
    state.itemSize = shopCardSize;
    state.cardsParent = Row(panel.body, "Cards").Sized({0, shopCardSize.y}).GetObject();
    state.energyRefillHandler = AddRefillHandler(panel.root);
    state.viewAdShopItem = shop.ItemOf(HalcynShopItemData::ContentType::watchAdForEnergy);
    panel.frame.onClickButton1.Connect(state, &MissingCurrencyPanel::OpenShop);
}

void BuildEnergyPanel(Scene& scene) {
    const auto panel = Modal<EnergyPopup>(scene, "EnergyPanel", "SHOP_SECTION_ENERGY", {.size = {cardPanelWidth, 0}});
    // Rounds up, so the help never promises too short a wait: 90 seconds become 2 minutes, 600
    // become 10.
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(
        std::chrono::seconds(EnergyIncrementer::Instance().secondsBeforeEachGain));
    panel.state.notEnoughEnergyInfo = Label(panel.body, "ENERGY_EMPTY", shortageStyle).GetObject();
    TipCard(panel.body, "ENERGY_HELP", "clock", MakeTextArguments(minutes.count()));
    AddEnergyCards(panel.body);
}

/// The counter is shared by the screens, of which only the current one hears its own triggers.
void OpenEnergyPanelFrom(LayoutRect& counter) {
    auto& button = Pressable(counter).OnClick(counter, [] {
        // The screens are searched for on each click, so those built after the bar are found too.
        for (MenuState* screen : FindAllInScenes<MenuState>())
            screen->OpenEnergyPanel();
    });
    SoundOn(button.onClick, counter, Presentation::SoundEventType::button_minor);
}

} // namespace

void BuildCurrencyPanels(MenuScene& menu) {
    OpenEnergyPanelFrom(CurrencyBar(menu.scene).energyText->GetRect());
    BuildMissingCurrencyPanel(menu.scene);
    BuildEnergyPanel(menu.scene);
}

} // namespace Morvale::Halcyn::Scenes

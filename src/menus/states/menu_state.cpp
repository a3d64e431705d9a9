/*
 * Runs what the menu screens share: entering, opening panels on top, and leaving for another
 * screen or for the run. Panels go through Open, which only needs a screen that is not leaving. A
 * change of screen goes through SlideTo, which checks CanLeave, calls BeginLeaving and fires its
 * trigger from the transition's callback; play does the same with a payment in front and a fade.
 * Once leaving is set, Open drops requests until the state is entered again.
 */
#include "menus/states/menu_state.h"

#include "data/all_stats.h"
#include "game/flow/run_energy.h"
#include "menus/panels/missing_currency_panel.h"
#include "menus/panels/save_conflict.h"
#include "menus/popups/ftue_info_panel.h"
#include "ui/dialogs/loading_canvas.h"

namespace Morvale::Halcyn::Menus {

using UI::MenuTransitions;

MenuState::MenuState() {
    DeclareTriggers({"VisitPopupChain", "OpenShop", "OpenOptions", "ChallengeComplete", "SaveConflict",
                     "OnMissingCurrency", "OpenGarage", "OpenBonusMenu", "BackToMainMenu", "OnShowFTUEInfos",
                     "OnEnoughEnergyToStartGame", "OpenEnergyPanel"});
}

void MenuState::OnStateEnter() {
    EventHandlerState::OnStateEnter();
    // Has to be cleared before VisitPopupChain, which goes through Open and would otherwise be
    // dropped on a second visit.
    leaving = false;
    FTUEInfoPanel::CurrentContext() = GetFTUEContext();
    VisitPopupChain();
    SubscribeToNavigation();
    GetObject().SetActive(true);

    auto& unlocked = AllStats::Global().UnlockedThings;
    // Judged before the unlock below, so if both keys are the same the highlight still shows on
    // this first visit.
    if (ftueAnimHighlight)
        ftueAnimHighlight->SetActive(!unlocked.IsUnlocked(unlockableFTUEHighlight));
    if (!ftueHighlightToUnlock.empty())
        unlocked.Unlock(ftueHighlightToUnlock);
}

void MenuState::SubscribeToNavigation() {
    RequestSubscription(Event::OnClickShop, &MenuState::OpenShop);
    RequestSubscription(Event::OnClickOptions, &MenuState::OpenOptions);
    RequestSubscription(Event::OnChallengeCompleted, &MenuState::ChallengeComplete);
    RequestSubscription(Event::OnClickBackToMainMenu, &MenuState::BackToMainMenu);
    RequestSubscription(Event::OnClickStartGame, &MenuState::OnClickPlayGame);
    RequestSubscription(Event::OnClickGarage, &MenuState::OpenGarage);
    RequestSubscription(Event::OnSaveConflict, &MenuState::SaveConflict);

    // The events only tell hasEnough, so each handler carries its currency by value.
    const auto shortOf = [this](ShopCurrency currency) {
        return [this, currency](bool hasEnough) { OnMissingCurrency(currency, hasEnough); };
    };
    RequestSubscription(Event::OnFailToSpendSoft, shortOf(ShopCurrency::soft));
    RequestSubscription(Event::OnFailToSpendHard, shortOf(ShopCurrency::hard));
    RequestSubscription(Event::OnFailToSpendEnergy, shortOf(ShopCurrency::energy));
}

void MenuState::OnStateExit() {
    EventHandlerState::OnStateExit();
    GetObject().SetActive(false);
}

void MenuState::OnStateResume() {
    paused = false;
    // One raised under a panel that does not give way has found nobody to open it.
    if (Menus::SaveConflict::Pending())
        SaveConflict();
}

void MenuState::Open(std::string_view trigger) {
    if (!leaving)
        DoTrigger(trigger);
}

void MenuState::OnMissingCurrency(ShopCurrency currency, bool hasEnough) {
    // Both values are set before the trigger, so that they are in place when the panel opens.
    MissingCurrencyPanel::SelectedCurrency() = currency;
    MissingCurrencyPanel::HasEnough() = hasEnough;
    Open("OnMissingCurrency");
}

// Stricter than Open: a panel may be asked for while the screen is paused, but a slide or a fade
// may not begin then.
bool MenuState::CanLeave() const {
    return !paused && !leaving && !MenuTransitions::Busy();
}

void MenuState::BeginLeaving() {
    leaving = true;
    Parameters().ResetTriggers(); // a panel asked for earlier in this frame
}

void MenuState::OnClickPlayGame() {
    // A second click during the fade stops here, before Spend could take the energy again.
    if (!CanLeave() || UI::LoadingCanvas::Active() || readyToLaunch)
        return;
    const int cost = Game::RunEnergy::Cost();
    // A free run skips Spend, so it starts whatever energy the player has.
    if (cost == 0) {
        OnEnoughEnergyToStartGame();
        return;
    }
    AllStats::Global().Energy.Spend(
        cost, [this] { OnEnoughEnergyToStartGame(); }, [this] { OnMissingCurrency(ShopCurrency::energy, false); });
}

void MenuState::OnEnoughEnergyToStartGame() {
    readyToLaunch = true;
    // Comes before the fade because it resets the triggers: the launch trigger is fired later,
    // from the callback, and so survives.
    BeginLeaving();
    Game::RunEnergy::OnPaid("Play_Game");
    MenuTransitions::FadeOut([this] { DoTrigger("OnEnoughEnergyToStartGame"); });
}

void MenuState::OpenGarage(bool reverse) {
    // Every screen subscribes to this event, the garage included, which must not slide to itself.
    if (GetFTUEContext() != MenuContext::Garage)
        SlideTo(MenuTransitions::Menu::Garage, "OpenGarage", reverse);
}

void MenuState::OpenBonusMenu(bool reverse) {
    if (GetFTUEContext() != MenuContext::Bonus)
        SlideTo(MenuTransitions::Menu::Bonus, "OpenBonusMenu", reverse);
}

void MenuState::BackToMainMenu() {
    if (GetFTUEContext() != MenuContext::MainMenu)
        SlideTo(MenuTransitions::Menu::Main, "BackToMainMenu", false);
}

void MenuState::SlideTo(MenuTransitions::Menu menu, std::string trigger, bool reverse) {
    if (!CanLeave() || !GetObject().ActiveSelf())
        return;
    BeginLeaving();
    // The callback owns the trigger's name, since the parameter may be gone by the time the slide
    // ends.
    MenuTransitions::TransitionTo(
        menu, [this, trigger = std::move(trigger)] { DoTrigger(trigger); }, reverse);
}

void MenuState::OnBackKey() {
    Log::Message("Pressing back button on Garage. Going back to Main");
    BackToMainMenu();
}

} // namespace Morvale::Halcyn::Menus

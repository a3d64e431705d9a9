#pragma once

#include "menus/shop/shop_currency.h"
#include "menus/states/menu_context.h"
#include "ui/panels/event_handler_state.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Menus {

/// A full screen of the menu. It shows its own object while it is active, starts the popup chain, answers the
/// navigation events, and owns the play action. Panels and popups open over it as sub-states.
class MenuState : public UI::EventHandlerState {
public:
    MenuState();

    Ref<Object> ftueAnimHighlight;       ///< optional: shown until `unlockableFTUEHighlight` is unlocked
    std::string unlockableFTUEHighlight; ///< a key of `UnlockedThings`
    std::string ftueHighlightToUnlock;   ///< unlocked on entering, unless empty

    /// Takes the run's energy, which Easy does not cost, and fades out.
    void OnClickPlayGame();
    void OnEnoughEnergyToStartGame();

    // Each fires its trigger once the screens have slid, and does nothing while they move.
    void OpenGarage(bool reverse);
    void OpenBonusMenu(bool reverse);
    void BackToMainMenu();
    /// The back key of a screen other than the main one: its scene makes it a shortcut of the screen's back button.
    void OnBackKey();

    void OnMissingCurrency(ShopCurrency currency, bool hasEnough);
    void VisitPopupChain() { Open("VisitPopupChain"); }
    void OpenOptions() { Open("OpenOptions"); }
    void OpenShop() { Open("OpenShop"); }
    void OpenEnergyPanel() { Open("OpenEnergyPanel"); }
    void ChallengeComplete() { Open("ChallengeComplete"); }
    void SaveConflict() { Open("SaveConflict"); }
    void OnShowFTUEInfos() { Open("OnShowFTUEInfos"); }

protected:
    virtual MenuContext GetFTUEContext() const = 0;

    /// Fires the trigger of a panel, unless the screen is on its way out: a paused state could not finish leaving.
    void Open(std::string_view trigger);

    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStatePause() override { paused = true; }
    void OnStateResume() override;

private:
    void SubscribeToNavigation();
    void SlideTo(UI::MenuTransitions::Menu menu, std::string trigger, bool reverse);
    void BeginLeaving();
    bool CanLeave() const;

    bool readyToLaunch = false; ///< never cleared: the scene is left for the run
    bool leaving = false;
    bool paused = false;
};

} // namespace Morvale::Halcyn::Menus

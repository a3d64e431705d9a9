/*
 * Opens the bonus description whenever a card's click event arrives after the screen is entered.
 */
#include "menus/bonus_menu/bonus_menu.h"

namespace Morvale::Halcyn::Menus {

void BonusMenu::OnStateEnter() {
    MenuState::OnStateEnter();
    RequestSubscription(Event::OnClickBonusDescription, &BonusMenu::OpenBonusDescription);
}

} // namespace Morvale::Halcyn::Menus

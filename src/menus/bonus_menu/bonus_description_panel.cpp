/*
 * Fills the panel for the selected bonus each time it is entered. The selection is shared with the
 * cards of the bonus menu, which set it before they raise the event that opens this panel. Name,
 * picture and description are shown for a locked bonus too.
 */
#include "menus/bonus_menu/bonus_description_panel.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/localization/localized_text.h"
#include "game/bonuses/bonus_values.h"
#include "menus/bonus_menu/bonus_texts.h"
#include "menus/bonus_menu/new_bonus_panel_item.h"

namespace Morvale::Halcyn::Menus {

using Game::BonusValues;

void BonusDescriptionPanel::OnStateEnter() {
    FloatingPanel::OnStateEnter();
    FillPanel(NewBonusPanelItem::currentSelectedType());
}

void BonusDescriptionPanel::FillPanel(BonusType type) {
    const Game::BonusUI& look = BonusValues::UIData()[type];
    titleText->material = look.fontMaterial;
    titleText->color = look.fontColor;
    titleText->SetText(LocalizationManager::GetLocalizedText(look.keyName, false, true));
    bonusImage->sprite = look.sprite;
    descriptionText->UpdateKey(look.keyDescription);

    const int level = LevelOf(type);
    lockVersion->SetActive(level < 0);
    unlockVersion->SetActive(level >= 0);
    // A locked bonus is at -1, which has no duration to look up.
    if (level < 0)
        return;
    // Levels are stored from 0 and shown from 1, so level 2 reads as 3.
    levelText->UpdateKey(AtHighestLevel(type) ? "BONUS_MENU_LEVEL_MAXIMUM" : "BONUS_MENU_LEVEL_X",
                         MakeTextArguments(level + 1));
    ShowSeconds(*durationText, type, BonusValues::Data()[type].Duration(level));
}

} // namespace Morvale::Halcyn::Menus

/*
 * Keeps two conflicting saves in a global slot, shows them side by side and reports the player's
 * choice. `SetData` has to fill the slot before the panel is activated, because `OnActivate` reads
 * it with `value()`, which throws when it is empty. Taps arrive at `PlaceSelectedImage`, which
 * either moves the selection or calls `Exit`.
 */
#include "menus/panels/save_conflict.h"

#include "data/profile/save_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/culture_from_language.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Menus {

namespace {

struct ConflictingSaves {
    SaveData local, remote;
};

// Empty means that no conflict is waiting, which is what `Pending` reports.
std::optional<ConflictingSaves>& Saves() {
    return Global<std::optional<ConflictingSaves>>();
}

} // namespace

void UI_SaveOption::SetData(const SaveData& save) {
    const auto& date = save.utilsStats.LastSaveDate;
    titleText->UpdateKey(saveTitleKey);
    // In the language the panel speaks, which the player may have chosen over the device's.
    const std::string culture = CultureFromLanguage::CultureOf(LocalizationManager::CurrentLanguage());
    // A save without a date shows a dash.
    saveText->UpdateKey(saveKey, {date ? CultureFromLanguage::FormatDateTime(*date, culture) : "-"});
    levelText->UpdateKey(levelKey, MakeTextArguments(save.globalStats.playerLevel.Total()));
    playTimeText->UpdateKey(
        playTimeKey, {StringUtils::ToTime(save.utilsStats.secondsInGame, false, false, Localize(daysSeparatorKey),
                                          Localize(hoursSeparatorKey), Localize(minutesSeparatorKey), "")});
}

void UI_SaveOption::UpdateStyle(bool isSelected) {
    const TextStyle& style = isSelected ? selectedTextStyle : normalTextStyle;
    selectText->textRef->color = style.fontColor;
    selectText->textRef->material = style.fontMaterial;
}

void SaveConflict::SetData(const SaveData& local, const SaveData& remote) {
    Saves() = {local, remote};
}

bool SaveConflict::Pending() {
    return Saves().has_value();
}

void SaveConflict::OnFirstFrame() {
    Register(*this, Event::OnSelecteSave);
}

void SaveConflict::OnActivate() {
    // Clears the selection of an earlier opening, so that the first tap can only select and not
    // confirm.
    isActive = localActive = false;
    ShowSelection();
    saveOptions[0]->SetData(Saves().value().local);
    saveOptions[1]->SetData(Saves().value().remote);
}

void SaveConflict::PlaceSelectedImage(bool local) {
    // Tapping local, remote, remote selects the first, moves to the second and then confirms it
    // with `Exit(false)`.
    if (isActive && local == localActive)
        Exit(local);
    isActive = true;
    localActive = local;
    ShowSelection();
}

void SaveConflict::ShowSelection() {
    selectedImage->GetObject().SetActive(isActive);
    // Without a selection the image is placed at the remote entry, but it is hidden.
    selectedImage->GetRect().SetWorldPosition(saveOptions[localActive ? 0 : 1]->GetRect().WorldPosition());
    saveOptions[0]->UpdateStyle(isActive && localActive);
    saveOptions[1]->UpdateStyle(isActive && !localActive);
}

void SaveConflict::Exit(bool local) {
    // The slot is emptied before the event, so a listener that asks `Pending` gets false. A
    // further tap finds it empty and raises no second event.
    if (!std::exchange(Saves(), std::nullopt))
        return;
    Invoke(*this, Event::OnSelecteSave, local);
    Close();
}

} // namespace Morvale::Halcyn::Menus

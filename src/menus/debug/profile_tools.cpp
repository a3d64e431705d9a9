/*
 * Buttons that change the profile directly: forcing or deleting the save, adding currencies from
 * text fields, and raising a difficulty's player level. The currency buttons share one path, which
 * parses the field, adds with saturation and writes the stat back; energy and ad credits then need
 * a further step of their own.
 */
#include "menus/debug/profile_tools.h"

#include "data/all_stats.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/text_field.h"
#include "framework/notifications_mediator.h"
#include "framework/utils/string_utils.h"
#include "menus/widgets/difficulty_selector.h"

#include <charconv>

namespace Morvale::Halcyn::Menus {

namespace {

constexpr int mostAdCredits = 3;

void Add(ConsumableStat& currency, const TextField& amount) {
    currency = SaturatingAdd(currency, DebugMenuUtils::CustomIntParse(amount.Text()));
}

} // namespace

void DebugMenuSave::OnClickForceSave() {
    AllStats::RequestSave(true);
}

void DebugMenuSave::OnClickForceDelete() {
    AllStats::DeleteFileSave();
    Log::Message("File save is deleted ! Please close game and start again to have a brand fresh save");
}

int DebugMenuUtils::CustomIntParse(std::string_view text) {
    text = StringUtils::Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole trimmed text and fit an int. " -5 " gives -5, while "12a",
    // "+5", an empty text and an overflowing number all give 0, so the button then adds nothing.
    return error == std::errc() && end == text.end() ? value : 0;
}

void DebugMenuUtils::OnFrame() {
    adCurrencyValue->SetText(fmt::format("Value : {}", AllStats::Global().AdCurrency.Value()));
}

void DebugMenuUtils::OnClickAddSoftButton() {
    Add(AllStats::Global().SoftCurrency, *softField);
}

void DebugMenuUtils::OnClickAddHardButton() {
    Add(AllStats::Global().HardCurrency, *hardField);
}

void DebugMenuUtils::OnClickAddEnergyButton() {
    GlobalStats& profile = AllStats::Global();
    Add(profile.Energy, *energyField);
    // Once energy has reached its maximum, the pending energy notification has nothing left to
    // announce.
    if (profile.Energy.Value() >= profile.EnergyMax.Value())
        NotificationsMediator::CancelNotification(NotificationProfile::Energy);
}

void DebugMenuUtils::OnClickAddAdCurrencyButton() {
    ConsumableStat& credits = AllStats::Global().AdCurrency;
    Add(credits, *adCurrencyField);
    // The limit is applied after the sum: 2 credits plus 5 make 7, which is cut to 3 with a
    // warning, and a negative total becomes 0.
    const int clamped = std::clamp(credits.Value(), 0, mostAdCredits);
    if (clamped == credits.Value())
        return;
    credits = clamped;
    Log::Warning("Clamping AdCurrency value to {}. Must be included in [0,{}]", clamped, mostAdCredits);
}

void DebugUnlockDifficulty::SetGlobalPlayerLevel(DifficultyLevel difficulty, int level) {
    AllStats::Global().playerLevel[difficulty] = level;
    if (dmp)
        dmp->UpdateUI();
    else
        Log::Message(
            "DifficultyMenuPanel is null, i can't reset auto if DifficultyMenuPanel isn't set in the inspector.");
}

void DebugUnlockDifficulty::Unlock(DifficultyIndex difficulty) {
    // The level is written one place before the given difficulty, but the requirement is read at
    // its own place: a value of 2 uses entry 1 and requirement 2. A value of 0 has no entry before
    // it, and `at` throws.
    SetGlobalPlayerLevel(allDifficultyLevels.at(difficulty.value - 1),
                         PlayerLevelStat::levelRequirements.at(difficulty.value));
}

} // namespace Morvale::Halcyn::Menus

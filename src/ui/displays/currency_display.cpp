/*
 * Passes the profile's currencies to the counters and carries the requests to show or hide the bar
 * and its add buttons. The lock on changes is one global flag, read by the counters when they
 * write. Add buttons are switched through an event, so the activator needs no reference to the
 * bar's component.
 */
#include "ui/displays/currency_display.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/displays/single_currency_display.h"

namespace Morvale::Halcyn::UI {

namespace {

struct ChangeLock {
    bool allowChanges = true;
};

} // namespace

bool CurrencyDisplay::AllowChanges() {
    return Global<ChangeLock>().allowChanges;
}

void CurrencyDisplay::SetAllowChanges(bool value) {
    Global<ChangeLock>().allowChanges = value;
}

void CurrencyDisplay::ShowAddButtons(bool visible) {
    for (const auto& counter : {softText, hardText, energyText})
        counter->SetAddButtonVisible(visible);
}

void CurrencyDisplay::OnWake() {
    Subscribe(*this, Event::OnShowMoreCurrenciesButton, &CurrencyDisplay::ShowAddButtons);
}

void CurrencyDisplay::OnFrame() {
    // Until the profile is loaded the counters keep their placeholders, and their first value is a
    // real one.
    if (!AllStats::DataAreLoaded())
        return;
    const GlobalStats& stats = AllStats::Global();
    // Repeating a value is cheap for a plain counter, which ignores it, while the energy counter
    // needs the call in every frame to advance its display.
    softText->SetValue(stats.SoftCurrency);
    hardText->SetValue(stats.HardCurrency);
    energyText->SetValue(stats.Energy);
}

void Common_ShowCurrencyPanel::OnClickAddCurrency() {
    // The order must match the numbering of `currency`; with 2 the energy event is raised, and an
    // index outside 0 to 2 makes `at` throw.
    constexpr std::array events{Event::OnFailToSpendSoft, Event::OnFailToSpendHard, Event::OnFailToSpendEnergy};
    InvokeUnmanaged(events.at(currency), true);
    Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_add);
}

void InGameCurrenciesActivator::OnWake() {
    Global<Ref<InGameCurrenciesActivator>>() = *this;
}

void InGameCurrenciesActivator::Show() {
    if (const auto& instance = Global<Ref<InGameCurrenciesActivator>>()) {
        instance->currencies->SetActive(true);
        InvokeUnmanaged(Event::OnShowMoreCurrenciesButton, false);
    }
}

void InGameCurrenciesActivator::Hide() {
    if (const auto& instance = Global<Ref<InGameCurrenciesActivator>>())
        instance->currencies->SetActive(false);
}

} // namespace Morvale::Halcyn::UI

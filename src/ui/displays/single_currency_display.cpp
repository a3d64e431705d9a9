/*
 * Turns values that arrive in every frame into animated text. The plain counter starts a routine
 * when its value changes, and a newer value stops that routine and starts another. The energy
 * counter replaces this with two alternating texts, whose turn is timed by its own `SetValue`.
 * Text passes through `Write`, which respects the lock, except for a first value and the trial
 * texts of a measurement.
 */
#include "ui/displays/single_currency_display.h"

#include "data/all_stats.h"
#include "data/profile/refills.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rich_text.h"
#include "ui/displays/currency_display.h"

namespace Morvale::Halcyn::UI {

namespace {

constexpr int secondsPerMinute = 60, minutesPerHour = 60;
constexpr float switchOvershoot = 0.5f; ///< seconds: a stall counts for no more than this beyond one switch
constexpr float crampedFontSize = 51;
constexpr int mostFillerDots = 100;

} // namespace

void SingleCurrencyDisplay::SetValue(int value) {
    // An empty record differs from every number, so a first value that is neither 0 nor locked
    // falls to the other branch and counts up from 0.
    if (!lastRecordedValue && (value == 0 || !CurrencyDisplay::AllowChanges())) {
        // No count would replace the placeholder.
        lastRecordedValue = value;
        // `Write` would drop this while changes are locked, and the placeholder would stay.
        Text->SetText(std::to_string(value));
    } else if (value != lastRecordedValue) {
        SetNewValue(value);
    }
}

void SingleCurrencyDisplay::SetNewValue(int value) {
    // Still the earlier target, as the record has not changed yet: the number jumps to where the
    // new count will begin.
    if (animating)
        UpdateValue();
    count.Stop();
    // The record must be updated before `UpdateValue` below, which reads it through `Value`.
    const int old = std::exchange(lastRecordedValue, value).value_or(0);
    if (!useAnimations) {
        UpdateValue();
        return;
    }
    animating = true;
    GetObject().Get<Animator>().SetTrigger(old < value ? higherValueTrigger : lowerValueTrigger);
    count = StartRoutine(CountCR(old, value));
}

Routine SingleCurrencyDisplay::CountCR(int from, int to) {
    // Subtracting as doubles keeps two distant ints from overflowing.
    const double distance = std::abs(static_cast<double>(to) - from);
    double covered = 0;
    for (float timer = 0; timer < incrementTime; timer += Time::UnscaledDelta()) {
        // At least one unit a frame, so small changes finish early. With 0.6 seconds and frames of
        // 0.02, a distance of 300 moves 10 a frame, while a distance of 3 would move 0.1 and is
        // raised to 1, ending in the third pass. An `incrementTime` of 0 skips the loop, and with
        // it the division.
        covered += std::max(1.0, distance / incrementTime * Time::UnscaledDelta());
        if (covered >= distance)
            break;
        Write(std::to_string(TruncateToInt(from < to ? from + covered : from - covered)));
        co_await NextFrame{};
    }
    Write(std::to_string(to));
}

void SingleCurrencyDisplay::SetAddButtonVisible(bool visible) {
    if (addButton)
        addButton->SetActive(visible);
}

void SingleCurrencyDisplay::OnActivate() {
    // The animation may have been cut off before it called `OnAnimEnd`.
    animating = false;
    if (lastRecordedValue)
        UpdateValue();
}

void SingleCurrencyDisplay::Write(std::string_view text) {
    if (CurrencyDisplay::AllowChanges() || ignoreLockChanges)
        Text->SetText(text);
}

void EnergyCurrencyDisplay::OnActivate() {
    // Deactivation may have cut a switch short.
    Text->color.a = 1;
}

void EnergyCurrencyDisplay::SetValue(int value) {
    // Kept for `Value` only; the text takes the energy and its maximum from the profile.
    energyValue = value;
    const int energy = AllStats::Global().Energy;
    const int maximum = AllStats::Global().EnergyMax;
    const bool full = energy == maximum;

    if (full || displaysEnergyDuringSwitch) {
        Text->align = Anchor::right;
        Write(fmt::format("<color={}>{}</color> / {}",
                          energy < 1         ? "red"
                          : energy < maximum ? "white"
                                             : "green",
                          energy, maximum));
    } else {
        Text->align = Anchor::left;
        Write(BeforeTimerString() + CountdownText(EnergyIncrementer::GetCountDownBeforeNextEnergyInSeconds()));
    }
    AdvanceSwitch(full);
}

std::string EnergyCurrencyDisplay::CountdownText(int seconds) {
    // For 3725 seconds, 3724 are shown: 62 minutes less the whole hour and 4 seconds, "02:04". For
    // 1, 0 or a negative number it is "00:00".
    const int shown = std::max(seconds, 1) - 1;
    return fmt::format("{:02}:{:02}", shown / secondsPerMinute % minutesPerHour, shown % secondsPerMinute);
}

const std::string& EnergyCurrencyDisplay::BeforeTimerString() {
    if (beforeTimerString)
        return *beforeTimerString;

    // The measurement writes trial texts into the visible `Text`, so it is done once and the
    // result kept, even when that is empty.
    const std::string shown = Text->Text();
    // A text fits as long as the fitted size has not dropped below the wanted one.
    const auto fitsAfter = [this](int dots) {
        Text->SetText(std::string(dots, '.') + "00:01");
        return Text->FittedFontSize() >= Text->fontSize;
    };
    if (fitsAfter(0)) {
        int dots = 0;
        // Stops at the last count that fits: if 5 dots fit and 6 do not, the padding is 5.
        while (dots < mostFillerDots && fitsAfter(dots + 1))
            ++dots;
        // A text that never shrinks has no edge to be pushed against.
        beforeTimerString = "<color=#00000000>" + std::string(dots < mostFillerDots ? dots : 0, '.') + "</color>";
    } else {
        Text->fontSize = crampedFontSize;
        beforeTimerString.emplace();
    }
    // Puts back what was shown, since the `Write` that follows may be dropped by the lock and
    // would leave a trial text on the screen.
    Text->SetText(shown);
    return *beforeTimerString;
}

void EnergyCurrencyDisplay::AdvanceSwitch(bool full) {
    // Once the energy stops being full, its amount stays for a whole `timeSwitch` before the
    // countdown takes its first turn.
    if (full) {
        elapsedTimeDuringSwitch = 0;
        displaysEnergyDuringSwitch = true;
        return;
    }
    // With the default 3 seconds, a stall of 10 is cut to 3.5: one switch starts and 0.5 is
    // carried over. Uncapped, the remaining 7 would start another switch in the next frame, on top
    // of the running one.
    elapsedTimeDuringSwitch = std::min(elapsedTimeDuringSwitch + Time::UnscaledDelta(), timeSwitch + switchOvershoot);
    if (elapsedTimeDuringSwitch >= timeSwitch) {
        elapsedTimeDuringSwitch -= timeSwitch;
        StartRoutine(SwitchCR());
    }
}

// Nothing stops an earlier run, so a transition must be shorter than the gap between switches,
// which is about 2.5 seconds at the least with the defaults.
Routine EnergyCurrencyDisplay::SwitchCR() {
    const float half = timeOfSwitchTransition / 2;
    for (float elapsed = 0; elapsed < half; elapsed += Time::UnscaledDelta()) {
        Text->color.a = 1 - elapsed / half;
        co_await NextFrame{};
    }
    // Flipped between the fades: the second loop begins at alpha 0, so `SetValue` changes text and
    // alignment while nothing is visible.
    displaysEnergyDuringSwitch = !displaysEnergyDuringSwitch;
    for (float elapsed = 0; elapsed < half; elapsed += Time::UnscaledDelta()) {
        Text->color.a = elapsed / half;
        co_await NextFrame{};
    }
    Text->color.a = 1;
}

} // namespace Morvale::Halcyn::UI

#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// A number that counts its way to each new value, on unscaled time.
class SingleCurrencyDisplay : public CanvasElement {
public:
    Ref<RichText> Text;
    bool useAnimations = true; ///< needs an `Animator` on its object
    bool ignoreLockChanges = false;
    std::string lowerValueTrigger = "Lower", higherValueTrigger = "Higher";
    float incrementTime = 0.6f; ///< seconds that a count takes at most
    Ref<Object> addButton;

    virtual int Value() const { return lastRecordedValue.value_or(0); }
    virtual void SetValue(int value);
    void SetNewValue(int value);
    void UpdateValue() { Write(std::to_string(Value())); }
    void SetAddButtonVisible(bool visible);

    // For the counter's animation to call.
    void UpdateValueFromAnimation() { UpdateValue(); }
    void OnAnimEnd() { animating = false; }

    /// Deactivation cuts a count short, so the number is written again.
    void OnActivate() override;

protected:
    /// Unless changes are locked.
    void Write(std::string_view text);

private:
    Routine CountCR(int from, int to);

    std::optional<int> lastRecordedValue;
    bool animating = false;
    RoutineHandle count;
};

/// The energy out of its maximum, in turn with the time to the next point while it is not full.
class EnergyCurrencyDisplay final : public SingleCurrencyDisplay {
public:
    float timeSwitch = 3;                ///< seconds between two switches
    float timeOfSwitchTransition = 0.4f; ///< seconds to fade out and in again

    int Value() const override { return energyValue; }
    /// To be called in every frame: it also advances the switch.
    void SetValue(int value) override;

    /// "mm:ss" of one second less, whole hours left out.
    static std::string CountdownText(int seconds);

    void OnActivate() override;

private:
    const std::string& BeforeTimerString();
    void AdvanceSwitch(bool full);
    Routine SwitchCR();

    float elapsedTimeDuringSwitch = 0;
    bool displaysEnergyDuringSwitch = true;
    std::optional<std::string> beforeTimerString; ///< transparent dots that push the countdown to the right
    int energyValue = 0;
};

} // namespace Morvale::Halcyn::UI

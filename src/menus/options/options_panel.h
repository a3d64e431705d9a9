#pragma once

#include "framework/shared_types.h"
#include "menus/panels/conflict_aware_panel.h"

namespace Morvale::Halcyn::UI {
class HalcynButton;
class UI_HorizontalSelector;
class UI_ToggleSwitch;
} // namespace Morvale::Halcyn::UI

namespace Morvale::Halcyn::Menus {

/// Edits the settings that the profile keeps, in the menu and during a pause.
class OptionsPanel final : public ConflictAwarePanel {
public:
    OptionsPanel();

    Ref<Slider> sfxVolumeSlider, musicVolumeSlider, sensitivitySlider;
    Ref<UI::UI_ToggleSwitch> notificationSwitch, vibrationSwitch, objectivesLockedSwitch; ///< left is on
    Ref<UI::UI_ToggleSwitch> controlSwitch;                                               ///< right is tilt
    Ref<Object> noGyroClickable; ///< covers `controlSwitch` on a device that cannot tilt
    Ref<UI::UI_HorizontalSelector> languageSelector, qualitySelector;
    Ref<UI::HalcynButton> exitButton, creditsButton;
    Ref<CanvasGroup> sensitivityCanvasGroup;

    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetSensitivity(float sensitivity);
    void OnClickNotification(bool value);
    void OnClickVibration(bool value);
    void OnClickObjectivesLocked(bool value);
    void OnSwitchLanguage();
    void OnSwitchQuality();

    void OnClickGyro();
    void OnClickAnalog();
    void OnClickNoGyro();
    /// The demonstration of the present mode.
    void OnClickShowControls();
    void DemoGyroControls() { DoTrigger("DemoGyroControls"); }
    void DemoAnalogControls() { DoTrigger("DemoAnalogControls"); }

    void RateTheGame();
    void OpenURL(const std::string& address);
    void OnClickExitGame();
    void OnClickCredits() { DoTrigger("OnClickCredits"); }
    /// Many quick taps log an error, which the error reporter sends.
    void OnClickManualSendLog();

    void OnWake() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    /// The reset's routine ends with the panel, which would leave the taps counted for good.
    void OnDeactivate() override { ResetManualLog(); }

private:
    void OnStateExit() override;

    void InitControlOptions();
    void FillSelectors();
    void SwitchInputMode(InputMode mode, bool allowSensitivityChange);
    void AllowSensitivityChange(bool allowed);
    Routine AutoResetCR();
    void ResetManualLog();

    int countManualLog = 0;
    bool autoResetting = false;
};

} // namespace Morvale::Halcyn::Menus

/*
 * Connects the option widgets with the global stats. `OnActivate` copies the stored values into
 * the widgets; the handlers write a changed value back or pass it to the class in charge, and some
 * raise an event about it. Changes of the steering mode go through `SwitchInputMode`, which keeps
 * the profile and the sensitivity slider in step. The demos and the credits are opened by
 * triggers.
 */
#include "menus/options/options_panel.h"

#include "data/all_stats.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes_manager.h"
#include "framework/settings.h"
#include "framework/utils/string_utils.h"
#include "presentation/effects/vfx_options.h"
#include "presentation/sound/audio_singleton.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/widgets/halcyn_button.h"
#include "ui/widgets/ui_horizontal_selector.h"
#include "ui/widgets/ui_toggle_switch.h"

namespace Morvale::Halcyn::Menus {

namespace {

constexpr float disabledAlpha = 0.2f;
constexpr int tapsForManualLog = 9;
constexpr float manualLogSeconds = 4;

// The name becomes part of a localization key: `low` is looked up as `OPTIONS_FLOATINGPANEL_LOW`.
std::string OptionText(std::string_view name) {
    return Localize("OPTIONS_FLOATINGPANEL_" + StringUtils::ToUpper(name));
}

bool Tilting() {
    return AllStats::Global().OptionControl.InputMode() == InputMode::gyro;
}

} // namespace

OptionsPanel::OptionsPanel() {
    // These must match the strings that the header passes to `DoTrigger`. The base constructor has
    // already declared its own.
    DeclareTriggers({"DemoGyroControls", "DemoAnalogControls", "OnClickCredits"});
}

void OptionsPanel::OnWake() {
    // The base subscribes to the save conflict here; without this call the panel would not give
    // way to it.
    ConflictAwarePanel::OnWake();
    for (const auto event : {Event::OnLanguageChanged, Event::OnVibrationChanged, Event::OnCloseOptionPanel})
        Register(*this, event);
    // This event carries a bool, the three above carry nothing.
    Register(*this, Event::OnLockObjectives);
}

void OptionsPanel::OnFirstFrame() {
    const bool inMenu = !ScenesManager::IsActive(ScenesManager::eScene::Game);
    // The parent is switched, so that whatever shares it with the selector disappears too.
    qualitySelector->GetObject().Parent()->SetActive(inMenu);
    exitButton->GetObject().SetActive(inMenu);
    creditsButton->GetObject().SetActive(inMenu);
}

void OptionsPanel::OnActivate() {
    const GlobalStats& profile = AllStats::Global();
    musicVolumeSlider->SetValueSilently(profile.MusicVolume);
    sfxVolumeSlider->SetValueSilently(profile.SFXVolume);
    sensitivitySlider->SetValueSilently(profile.NormalizedSensibility);
    // These switches have "on" at the left and `Init` takes true for the right, hence the
    // negation: an active notification gives false. `controlSwitch` has tilt at the right and
    // needs none.
    notificationSwitch->Init(!profile.NotificationActive);
    vibrationSwitch->Init(!profile.Vibration);
    objectivesLockedSwitch->Init(!profile.ObjectivesLocked);
    InitControlOptions();
    // Must come before the two selections below, because it clears and refills the lists they
    // choose from.
    FillSelectors();
    languageSelector->SetIndex(OptionText(profile.Language.Value()));
    qualitySelector->SetText(static_cast<int>(profile.QualityLevel.Value()));
}

void OptionsPanel::OnStateExit() {
    FloatingPanel::OnStateExit();
    Invoke(*this, Event::OnCloseOptionPanel);
}

void OptionsPanel::InitControlOptions() {
    const bool canTilt = OptionControl::SupportsGyro();
    controlSwitch->SetInteractable(canTilt);
    noGyroClickable->SetActive(!canTilt);
    // Without tilt the mode is forced to analog, even if the profile says gyro. This happens
    // before `controlSwitch` is set, so that the switch shows the corrected mode.
    if (canTilt)
        AllowSensitivityChange(!Tilting());
    else
        SwitchInputMode(InputMode::analog, true);
    controlSwitch->Init(Tilting());
}

void OptionsPanel::FillSelectors() {
    languageSelector->ClearTexts();
    for (const std::string& language : LocalizationManager::Languages())
        languageSelector->AddOption(OptionText(language));
    qualitySelector->ClearTexts();
    // The order must follow the values of `VFXTier`, since `OnActivate` and `OnSwitchQuality` cast
    // between the tier and the index in this list.
    for (const VFXTier tier : {VFXTier::low, VFXTier::medium, VFXTier::high})
        qualitySelector->AddOption(OptionText(ToString(tier)));
    languageSelector->Refresh();
    qualitySelector->Refresh();
}

void OptionsPanel::SwitchInputMode(InputMode mode, bool allowSensitivityChange) {
    // The new mode travels as the argument, because the profile still holds the old one when the
    // event is raised.
    InvokeUnmanaged(Event::OnChangeControl, mode);
    AllStats::Global().OptionControl.SetInputMode(mode);
    AllowSensitivityChange(allowSensitivityChange);
}

void OptionsPanel::AllowSensitivityChange(bool allowed) {
    sensitivityCanvasGroup->interactable = allowed;
    sensitivityCanvasGroup->alpha = allowed ? 1 : disabledAlpha;
}

void OptionsPanel::OnClickGyro() {
    SwitchInputMode(InputMode::gyro, false);
    DemoGyroControls();
}

void OptionsPanel::OnClickAnalog() {
    SwitchInputMode(InputMode::analog, true);
    DemoAnalogControls();
}

void OptionsPanel::OnClickShowControls() {
    if (Tilting())
        DemoGyroControls();
    else
        DemoAnalogControls();
}

void OptionsPanel::OnClickNoGyro() {
    UI::NewDialogBoxes::ShowDialog("OPTIONS_DIALOG_NO_GYRO");
}

void OptionsPanel::SetMusicVolume(float volume) {
    Presentation::AudioSingleton::SetMusicVolume(volume);
}

void OptionsPanel::SetSFXVolume(float volume) {
    Presentation::AudioSingleton::SetSFXVolume(volume);
}

void OptionsPanel::SetSensitivity(float sensitivity) {
    AllStats::Global().NormalizedSensibility = sensitivity;
}

void OptionsPanel::OnClickNotification(bool value) {
    // Nothing is stored here, unlike in the two handlers below; the value goes out with the event
    // alone.
    InvokeUnmanaged(Event::OnSetNotificationActive, value);
}

void OptionsPanel::OnClickVibration(bool value) {
    // Stored before the event, which has no argument: a listener has to read the new value from
    // the profile.
    AllStats::Global().Vibration = value;
    Invoke(*this, Event::OnVibrationChanged);
}

void OptionsPanel::OnClickObjectivesLocked(bool value) {
    AllStats::Global().ObjectivesLocked = value;
    Invoke(*this, Event::OnLockObjectives, value);
}

void OptionsPanel::OnSwitchLanguage() {
    const auto index = static_cast<std::size_t>(languageSelector->Value());
    // The index fits because `FillSelectors` adds the languages in this same order. A negative
    // index turns into a huge one, for which `at` throws.
    LocalizationManager::SwitchLanguage(LocalizationManager::Languages().at(index));
    // The option texts are localized themselves, so they are built again once the language has
    // changed.
    FillSelectors();
    Invoke(*this, Event::OnLanguageChanged);
}

void OptionsPanel::OnSwitchQuality() {
    Presentation::VFXOptions::SwitchTierTo(static_cast<VFXTier>(qualitySelector->Value()));
}

void OptionsPanel::RateTheGame() {
    OpenURL(Settings::Current().storeAddress);
}

void OptionsPanel::OpenURL(const std::string& address) {
    Services().shell->OpenAddress(address);
}

void OptionsPanel::OnClickExitGame() {
    Runtime::Current().RequestQuit();
}

// The first tap opens a window of 4 seconds, which later taps do not extend. The ninth tap within
// it logs the error, and so does every further one until the count is cleared.
void OptionsPanel::OnClickManualSendLog() {
    if (!autoResetting)
        StartRoutine(AutoResetCR());
    if (++countManualLog >= tapsForManualLog)
        Log::Error("Sending manual log");
}

Routine OptionsPanel::AutoResetCR() {
    autoResetting = true;
    co_await WaitSeconds{manualLogSeconds};
    ResetManualLog();
}

void OptionsPanel::ResetManualLog() {
    countManualLog = 0;
    autoResetting = false;
}

} // namespace Morvale::Halcyn::Menus

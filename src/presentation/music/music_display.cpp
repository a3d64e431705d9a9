/*
 * Wires a panel of buttons and a tempo slider to the static calls of `MusicPlayer`, then polls the
 * same clock in `OnFrame` to refresh its texts. Input travels through the callbacks set in
 * `OnWake`, so these must be connected before a click can have an effect. `Play` and `Stop` also
 * switch which controls respond.
 */
#include "presentation/music/music_display.h"

#include "engine/canvas/rich_text.h"
#include "engine/canvas/slider.h"
#include "framework/localization/localization_manager.h"
#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Presentation {

namespace {

// Tween lengths in unscaled seconds, so the game's time scale doesn't stretch them.
constexpr float speedChangeSeconds = 1;
constexpr float fadeSeconds = 3;
constexpr float slowMoOnSeconds = 0.5f;
constexpr float slowMoOffSeconds = 3;

} // namespace

void MusicDisplay::OnWake() {
    playButton->OnClick(*this, &MusicDisplay::Play);
    stopButton->OnClick(*this, &MusicDisplay::Stop);
    pauseButton->OnClick(*this, MusicPlayer::TogglePause);
    // The speed is copied into the lambda, as the loop variable is gone by the time of a click.
    for (const SpeedButton& entry : changeSpeedButtons)
        entry.button->OnClick(*this, [speed = entry.speed] { MusicPlayer::ChangeSpeed(speed, speedChangeSeconds); });
    fadeInButton->OnClick(*this, [] { MusicPlayer::FadeIn(fadeSeconds); });
    fadeOutButton->OnClick(*this, [] { MusicPlayer::FadeOut(fadeSeconds); });
    slowMoOnButton->OnClick(*this, [] { MusicPlayer::SlowMoOn(slowMoOnSeconds); });
    slowMoOffButton->OnClick(*this, [] { MusicPlayer::SlowMoOff(slowMoOffSeconds); });
    // These are the limits outside which `SetBpm` throws, so the slider's range offers no tempo
    // that it would refuse.
    BPMSlider->SetRange(SingleMusicPlayer::slowestBpm, SingleMusicPlayer::fastestBpm);
    BPMSlider->onValueChanged.Connect(*this, MusicPlayer::SetBpm);
    EnableControls(false);
}

void MusicDisplay::OnFrame() {
    pauseLabel->SetText(Localize(MusicPlayer::Paused() ? "DEBUG_MUSIC_RESUME" : "DEBUG_MUSIC_PAUSE"));
    if (!MusicPlayer::IsPlaying())
        return;
    barText->SetText(std::to_string(MusicPlayer::Bar()));
    beatText->SetText(std::to_string(MusicPlayer::Beat()));
    // The counter runs from 1 to 2, or to 3 in compound metres. In 4/4 the second image therefore
    // stays off; in 6/8 both are on for the third eighth.
    eighthImage1->SetActive(MusicPlayer::Eighth() > 1);
    eighthImage2->SetActive(MusicPlayer::Eighth() > 2);
    BPMValue->SetText(fmt::format("{:.2f}", MusicPlayer::Bpm()));
    // The slider follows the tempo only while a speed tween is running; otherwise it is left where
    // the user put it.
    if (MusicPlayer::ControlsBPM())
        BPMSlider->SetValueSilently(MusicPlayer::Bpm());
    positionText->SetText(MusicPlayer::PositionString());
}

void MusicDisplay::Play() {
    MusicPlayer::Play(testMusic, false);
    BPMSlider->SetValue(testMusic->bpm);
    EnableControls(true);
}

void MusicDisplay::Stop() {
    MusicPlayer::Stop();
    EnableControls(false);
}

void MusicDisplay::EnableControls(bool playing) {
    playButton->SetInteractable(!playing);
    for (const auto& button : {pauseButton, stopButton, fadeInButton, fadeOutButton, slowMoOnButton, slowMoOffButton})
        button->SetInteractable(playing);
    for (const SpeedButton& entry : changeSpeedButtons)
        entry.button->SetInteractable(playing);
    BPMSlider->SetInteractable(playing);
}

} // namespace Morvale::Halcyn::Presentation

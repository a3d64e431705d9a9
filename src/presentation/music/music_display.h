#pragma once

#include "presentation/music/music_clip.h"

namespace Engine {
class Button;
class RichText;
class Slider;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// The debug panel of the music clock: shows its counters and drives it.
class MusicDisplay final : public Component {
public:
    struct SpeedButton {
        Ref<Button> button;
        float speed;
    };

    Ref<MusicClip> testMusic;
    Ref<RichText> barText, beatText, BPMValue, positionText;
    Ref<Object> eighthImage1, eighthImage2;
    Ref<Button> playButton, pauseButton, stopButton;
    Ref<RichText> pauseLabel;
    std::vector<SpeedButton> changeSpeedButtons;
    Ref<Button> fadeInButton, fadeOutButton, slowMoOnButton, slowMoOffButton;
    Ref<Slider> BPMSlider;

    void OnWake() override;
    void OnFrame() override;

private:
    void Play();
    void Stop();
    /// Either the play button or all the other controls.
    void EnableControls(bool playing);
};

} // namespace Morvale::Halcyn::Presentation

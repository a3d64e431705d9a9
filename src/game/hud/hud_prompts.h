#pragma once

#include "ui/widgets/animation_widgets.h"

#include <array>
#include <deque>

namespace Morvale::Halcyn::Game {

/// The seconds before the first stage.
class HUD_Countdown final : public Component {
public:
    Ref<RichText> countdownText;
    Ref<ClipPlayer> animation; ///< played at each number

    void PlayCountdown(int duration);

    void OnFirstFrame() override;

private:
    Routine CountdownCR(int duration);
};

/// Plays two-line announcements one after the other, on game time.
class HUD_TextPrompter final : public Component {
public:
    using Lines = std::array<std::string, 2>;

    Ref<UI::AnimationPlayer> animationPlayer; ///< on the prompt's object
    std::array<Ref<RichText>, 2> texts;
    std::string animName;
    Lines challengeCompleteKeyTexts;

    static std::string GetLocalizedText(const std::string& key);
    void QueueAnimation(Lines lines);

    void OnFirstFrame() override;

private:
    void PlayAnimation();
    void ActiveText(bool active);
    void AnimationEnd();

    std::deque<Lines> promptQueue;
    bool inAnimation = false;
};

} // namespace Morvale::Halcyn::Game

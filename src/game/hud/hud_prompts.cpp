/*
 * Shows the countdown's numbers and queues text announcements. A prompt starts at once if none is
 * playing; otherwise it waits in the queue, and the end of each clip starts the next.
 * `inAnimation` is what links the two paths, so that only one prompt holds the texts at a time.
 */
#include "game/hud/hud_prompts.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localization_manager.h"

namespace Morvale::Halcyn::Game {

void HUD_Countdown::OnFirstFrame() {
    Subscribe(*this, Event::OnCountdownStart, &HUD_Countdown::PlayCountdown);
}

void HUD_Countdown::PlayCountdown(int duration) {
    countdownText->GetObject().SetActive(true);
    StartRoutine(CountdownCR(duration));
}

Routine HUD_Countdown::CountdownCR(int duration) {
    // A duration of 3 shows 3, 2 and 1 for a second each, then hides the text. With 0 the loop is
    // skipped and the text is hidden straight away.
    for (int timeLeft = duration; timeLeft > 0; --timeLeft) {
        countdownText->SetText(std::to_string(timeLeft));
        animation->Restart();
        co_await WaitSeconds{1};
    }
    countdownText->GetObject().SetActive(false);
}

std::string HUD_TextPrompter::GetLocalizedText(const std::string& key) {
    return LocalizationManager::GetLocalizedText(key, false, true);
}

void HUD_TextPrompter::OnFirstFrame() {
    Subscribe(*this, Event::OnTextPrompt, [this](const std::string& first, const std::string& second) {
        QueueAnimation({first, second});
    });
    Subscribe(*this, Event::OnChallengeCompleted, [this] {
        QueueAnimation(
            {GetLocalizedText(challengeCompleteKeyTexts[0]), GetLocalizedText(challengeCompleteKeyTexts[1])});
    });
}

void HUD_TextPrompter::QueueAnimation(Lines lines) {
    promptQueue.push_back(std::move(lines));
    if (!inAnimation)
        PlayAnimation();
}

void HUD_TextPrompter::PlayAnimation() {
    inAnimation = true;
    // The queue must not be empty here, which both callers make sure of. The lines are copied to
    // the texts before their entry is removed.
    for (std::size_t line = 0; line < texts.size(); ++line)
        texts[line]->SetText(promptQueue.front()[line]);
    promptQueue.pop_front();
    ActiveText(true);
    animationPlayer->PlayActionAtTheEnd(animName, [this] { AnimationEnd(); });
}

void HUD_TextPrompter::ActiveText(bool active) {
    animationPlayer->GetObject().SetActive(active);
}

void HUD_TextPrompter::AnimationEnd() {
    // Hiding comes before the next prompt starts, since the other order would hide the prompt that
    // has just been shown.
    ActiveText(false);
    inAnimation = false;
    if (!promptQueue.empty())
        PlayAnimation();
}

} // namespace Morvale::Halcyn::Game

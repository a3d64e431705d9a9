/*
 * Has the challenge rewards given out and presents them. `ShouldOpen` triggers the giving, `Enter`
 * shows the latest gains beside the level from before them, and `ShowIncreasedLevel` puts in the
 * new level.
 */
#include "menus/popups/challenge_complete.h"

#include "data/all_stats.h"
#include "engine/animation/animator.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge.h"
#include "game/challenges/rewards_givers.h"
#include "menus/popups/gain_text.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using Rewards = Game::ChallengeRewardsGiver;

bool ChallengeComplete::ShouldOpen() {
    // Read before the rewards are given, as that may change either answer. They are given even
    // when the result is false.
    const bool earned = Game::Challenge::CurrentIsCompleted() || Rewards::levelEarned() > 0;
    Rewards::Instance().CalculateAndGiveRewards();
    return earned;
}

void ChallengeComplete::Enter() {
    Register(*this, Event::OnClickChallengeCompleteOK);
    // Lets `Exit` do its work once for each `Enter` and nothing without one.
    hasRegisteredEvent = true;

    const GlobalStats& profile = AllStats::Global();
    const long long softMultiplier = profile.BonusSoft();
    playerName->SetText(profile.PlayerName.Value());
    // The profile's bonus is applied for display: 50 earned at a multiplier of 2 shows 100.
    ShowGain(*softReward, Rewards::softEarnedLast() * softMultiplier);
    ShowGain(*hardReward, Rewards::hardEarnedLast());
    ShowGain(*energyReward, Rewards::energyEarnedLast());
    // The profile already has the new level: a total of 12 after a gain of 1 shows 11 at first.
    playerLevel->SetText(std::to_string(profile.playerLevel.Total() - Rewards::levelEarnedLast()));
    hardRewardObject->SetActive(Rewards::hardEarnedLast() > 0);
    energyRewardObject->SetActive(Rewards::energyEarnedLast() > 0);
    softMultObject->SetActive(softMultiplier > 1);

    levelIncreaseAnimator->SetTrigger(animatorTrigger);
    Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::challenge_complete);
}

void ChallengeComplete::ShowIncreasedLevel() {
    playerLevel->SetText(std::to_string(AllStats::Global().playerLevel.Total()));
}

void ChallengeComplete::Exit() {
    if (!std::exchange(hasRegisteredEvent, false))
        return;
    Invoke(*this, Event::OnClickChallengeCompleteOK);
    Unregister(*this, Event::OnClickChallengeCompleteOK);
}

} // namespace Morvale::Halcyn::Menus

/*
 * Holds the run and its pause. GameState passes each update on as the game tick and turns crash,
 * dead-zone and pause events into triggers. On exit it swaps its crash listener for one that only
 * notes the crash, and the next entry acts on that note. PauseState sets the time scale to 0 and
 * does not restore it: GameState's entry does, from runTimescale.
 */
#include "game/flow/game_state.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/music/music_player.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Game {

using namespace Presentation;

GameState::GameState() {
    DeclareTriggers({"OnClickPause", "OnDeath", "EndNow"});
}

void GameState::OnStateEnter() {
    Time::SetScale(AllStats::Temporary().runTimescale);
    AllStats::Temporary().GameActive = true;
    // An active slow-motion bonus must survive a pause, so its music and effect are left alone on
    // the way back in.
    if (!BonusValues::Values().slowmotionActive) {
        MusicPlayer::SlowMoOff(0);
        HalcynEffects::StopSlowMotionEffect();
    }

    // Removes the listener that OnStateExit left behind; from here a crash has to end the run, not
    // just be noted.
    Unsubscribe(*this, Event::OnCrash);
    Subscribe(*this, Event::OnCrash, &GameState::OnDeath);
    Subscribe(*this, Event::OnDeadZone, &GameState::OnDeath);
    Subscribe(*this, Event::OnClickPause, &GameState::OnClickPause);
    // Only the first entry announces the start; coming back from a pause does not repeat it.
    if (!std::exchange(enteredBefore, true)) {
        Register(*this, Event::OnGameStarted);
        StartRoutine(AnnounceStartCR());
    }
    if (std::exchange(crashedWhileAway, false))
        OnDeath();
}

Routine GameState::AnnounceStartCR() {
    co_await NextFrame{};
    Invoke(*this, Event::OnGameStarted);
}

void GameState::OnStateUpdate() {
    HalcynEvents::InvokeGameUpdate();
}

void GameState::OnStateExit() {
    Unsubscribe(*this, Event::OnCrash);
    Unsubscribe(*this, Event::OnDeadZone);
    Unsubscribe(*this, Event::OnClickPause);
    AllStats::Temporary().GameActive = false;

    // The physics reports this frame's contacts in the next one, when the run may already be paused.
    Subscribe(*this, Event::OnCrash, [this] { crashedWhileAway = true; });
}

void GameState::OnStatePause() {
    // Unlike an exit, a state pause keeps the subscriptions and changes only this flag.
    AllStats::Temporary().GameActive = false;
}

void GameState::OnStateResume() {
    AllStats::Temporary().GameActive = true;
}

PauseState::PauseState() {
    DeclareTriggers({"OnClickResume", "OnClickMainMenu", "OnClickDebug", "OnClickOptions"});
}

void PauseState::OnStateEnter() {
    Register(*this, Event::OnPause);
    Invoke(*this, Event::OnPause, true);
    Time::SetScale(0);
    GetObject().SetActive(true);
    exitButton->SetActive(!AllStats::Global().FTUE.brandNew());
    UI_SoundManager::PlaySound(SoundEventType::button_pause);
}

void PauseState::OnClickResume() {
    // Raised before the trigger, because OnStateExit unregisters the event. The other buttons
    // leave without raising it.
    Invoke(*this, Event::OnPause, false);
    DoTrigger("OnClickResume");
}

void PauseState::OnStateExit() {
    GetObject().SetActive(false);
    Unregister(*this, Event::OnPause);
    UI_SoundManager::PlaySound(SoundEventType::button_pause);
}

PauseDebugState::PauseDebugState() {
    DeclareTriggers({"OnClickResume"});
}

ReplayState::ReplayState() {
    DeclareTriggers({"OnInit"});
}

} // namespace Morvale::Halcyn::Game

/*
 * Takes the player from the bonus selector to a freshly reset run. BonusSelectorState either shows
 * its panel until Exit is accepted or, when skipped, stays hidden and asks to leave on each
 * update. InitState then clears the previous run's values, restores normal speed and raises
 * onReset last, so listeners find everything reset.
 */
#include "game/flow/pre_run_states.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/challenges/challenge.h"
#include "game/controls/control_values.h"
#include "game/world/environment.h"
#include "presentation/music/music_events.h"
#include "presentation/music/music_player.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/dialogs/loading_canvas.h"
#include "ui/displays/currency_display.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Game {

using namespace Presentation;

namespace {

/// The recap shows a challenge whole, with the objectives that earlier runs met.
void RecordMetObjectives() {
    if (!Challenge::current())
        return;
    // Each met objective is entered at its full goal: one with a goal of 50 is recorded as 50.
    for (const ChallengeObjective* objective : *Challenge::current())
        if (objective->Completed)
            AllStats::Temporary().CompletedChallenges.AddObjective(objective->key, objective->Goal);
}

} // namespace

BonusSelectorState::BonusSelectorState() {
    DeclareTriggers({"Exit"});
}

bool BonusSelectorState::Skipped() const {
    return skipBonusSelector || AllStats::Global().FTUE.brandNew();
}

void BonusSelectorState::Exit() {
    if (!UI::MenuTransitions::Busy() && !UI::LoadingCanvas::Active())
        DoTrigger("Exit");
}

void BonusSelectorState::OnStateEnter() {
    if (Skipped())
        return;
    Subscribe(*this, Event::OnLoadingEnd, [] { UI::MenuTransitions::FadeIn(); });
    GetObject().SetActive(true);
    UI::InGameCurrenciesActivator::Show();
    AllStats::Temporary().BonusSelectorActive = alsoAnimateStructures;
}

void BonusSelectorState::OnStateUpdate() {
    // Exit refuses while a transition or the loading screen is up, so a skipped selector keeps
    // asking every frame until it gets through.
    if (Skipped())
        Exit();
}

void BonusSelectorState::OnStateExit() {
    // A skipped entry never subscribed the fade-in to OnLoadingEnd, so it has to happen here or
    // the screen would not be faded in by this state.
    if (Skipped())
        UI::MenuTransitions::FadeIn();
    Unsubscribe(*this, Event::OnLoadingEnd);
    GetObject().SetActive(false);
    AllStats::Temporary().BonusSelectorActive = false;
    UI::InGameCurrenciesActivator::Hide();
    UI_SoundManager::PlaySound(SoundEventType::button_ready);
}

ControlsPromptState::ControlsPromptState() {
    DeclareTriggers({"Exit"});
}

void InitState::OnStateEnter() {
    if (auto& ftue = AllStats::Global().FTUE; ftue.waitingForSecondRun())
        ftue.NextStage();
    controlValues->Init();
    AllStats::CurrentRun().FlushValues();
    EnvironmentsList::Reset();
    MusicEvents::Clear();
    AllStats::Temporary().ResetValues();
    // Has to follow ResetValues, since it writes into the same temporary stats.
    RecordMetObjectives();
    SetReadyToEnd();

    MusicPlayer::SlowMoOff(0);
    AllStats::Temporary().runTimescale.Reset();
    Time::SetScale(1);
    onReset();
}

} // namespace Morvale::Halcyn::Game

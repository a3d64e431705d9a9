/*
 * Freezes time when a run has ended, shows the run's score, time and pickups, then writes the
 * records and has the rewards paid. Payment is indirect: PayRun raises OnRunEnd, and
 * RunRewardsGiver answers it. The player leaves through OnClickReplay or Close, and both wait for
 * a fade before they act. Exit then clears the run's values and raises OnGameEnded.
 */
#include "game/challenges/end_run_state.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/canvas/widgets.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/string_utils.h"
#include "game/challenges/rewards_givers.h"
#include "game/flow/run_energy.h"
#include "presentation/sound/ui_sound_manager.h"
#include "ui/displays/currency_display.h"
#include "ui/panels/menu_transitions.h"
#include "ui/widgets/halcyn_button.h"

// The popup's opening, its figures and its ways out. The recap is in end_run_recap.cpp.

namespace Morvale::Halcyn::Game {
namespace {

// StatsObserver has already counted each pickup at its bonus worth. The difficulty's factor and
// the doubling item are not in this figure yet.
int CollectedSoft() {
    return AllStats::CurrentRun().compoundCollectedSoft.single;
}

} // namespace

void EndRunState::Enter() {
    AnimatedPopup::Enter();
    madeChoice = false;
    Time::SetScale(0);

    // All that is shown is read before the payment clears it.
    PickAnimation();
    HandleSoftMultiplier();
    FillScoreInfos();
    RecordRun();
    PayRun();
    OfferReplay();
}

void EndRunState::FillScoreInfos() {
    const TemporaryStats& run = AllStats::Temporary();
    scoreText->SetText(StringUtils::ToScore(run.compoundScore));
    timeText->SetText(StringUtils::ToTime(TruncateToInt(run.compoundTime), false, true, ":", ":", ":", ""));

    // Cut before it is doubled, as the payment is.
    const int softMult = AllStats::Global().BonusSoft();
    // With 7 picked up, a factor of 1.5 and the doubling item, 10.5 is cut to 10 and shown as 20.
    // Doubling first would show 21.
    const double gathered =
        TruncateToInt(static_cast<float>(CollectedSoft()) * ChallengeRewardsGiver::softMultiplier());
    displayedReward = TruncateToInt(gathered * softMult);
    softGatheredText->SetText(std::to_string(displayedReward));
    softMultObject->SetActive(softMult > 1);
}

void EndRunState::HandleSoftMultiplier() {
    const float diffMult = ChallengeRewardsGiver::softMultiplier();
    softMultiplierCanvasGroup->GetObject().SetActive(CollectedSoft() > 0);
    softMultiplierCanvasGroup->alpha = 1;
    softMultiplierHidden = false;
    collectedSoftText->SetText(std::to_string(CollectedSoft()));
    softMultiplierText->SetText(fmt::format("x{}", diffMult));
    itemMultiplier->SetActive(AllStats::Global().BonusSoft() > 1);
    diffMultiplier->SetActive(diffMult > 1);

    // A difficulty without a style leaves the text's colour and material as they were.
    const auto style =
        std::ranges::find(softMultiplierStyles, Difficulty::Current(), &SoftMultiplierTextStyle::difficulty);
    if (style != softMultiplierStyles.end()) {
        softMultiplierText->color = style->color;
        softMultiplierText->material = style->fontMaterial;
    }
}

void EndRunState::RecordRun() {
    const TemporaryStats& run = AllStats::Temporary();
    RecordStats& records = AllStats::RecordStats();
    // The old best is copied before the records are updated, or the run would be compared with
    // itself. A first score, with the best still at 0, is not announced as a record, nor is one
    // that only equals the best.
    const int best = records.highestScore[Difficulty::Current()];
    newRecordObject->SetActive(best > 0 && run.compoundScore > best);
    records.UpdateEndOfRun(Difficulty::Current(), CollectedSoft(), run.compoundScore, run.compoundDistance,
                           AllStats::Global().SelectedShipName.Value(), run.compoundTime);
}

void EndRunState::PayRun() {
    // The handlers of OnRunEnd do the paying, so the gain is measured as the difference around
    // Invoke: 3 before and 5 after shows 2. A payment made after Invoke returns would be missed,
    // and no gain shows the localized text instead.
    const int energyBefore = AllStats::Global().Energy;
    Register(*this, Event::OnGameEnded);
    Register(*this, Event::OnRunEnd);
    Invoke(*this, Event::OnRunEnd);

    const int energyPaid = AllStats::Global().Energy - energyBefore;
    energyRewardText->SetText(energyPaid > 0 ? std::to_string(energyPaid) : Localize("END_RUN_ENERGY_FULL"));
}

void EndRunState::OfferReplay() {
    const GlobalStats& profile = AllStats::Global();
    const bool pastFirstRun = !profile.FTUE.brandNew() && !profile.FTUE.firstChallengeComplete();
    // A free replay needs neither energy nor progress in the tutorial flags.
    replayButton->SetInteractable(RunEnergy::Cost() == 0 || (pastFirstRun && profile.Energy > 0));
    if (RunEnergy::Cost() == 0) {
        replayButton->Restore();
        replayButton->SetIcon(UI::HalcynButton::Icon::none);
    }
    if (pastFirstRun)
        UI::InGameCurrenciesActivator::Show();
}

void EndRunState::OnFrame() {
    AnimatedPopup::OnFrame();
    // Energy can arrive while the popup is open, so the button is checked again each frame.
    if (!replayButton->Interactable() && AllStats::Global().Energy > 0)
        replayButton->SetInteractable(true);
}

void EndRunState::SetDone() {
    skipAnimButton->SetActive(false);
    AnimatedPopup::SetDone();
}

// The choice is marked last in the test, so a click refused because the popup is not done or a
// fade is running leaves it unmarked. Once a click gets through, later ones are turned away before
// energy could be spent twice.
void EndRunState::OnClickReplay() {
    // During a fade, another would never reach its follow-up.
    if (!done || UI::MenuTransitions::Busy() || std::exchange(madeChoice, true))
        return;
    if (RunEnergy::Cost() > 0 && !AllStats::Global().Energy.Spend(RunEnergy::Cost()))
        return;
    RunEnergy::OnPaid("Replay_Game");
    UI::MenuTransitions::FadeOut([this] { DoTrigger("OnClickReplay"); });
    Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::button_replay);
}

void EndRunState::Close() {
    if (UI::MenuTransitions::Busy())
        return;
    // OnClickReplay refuses once this is set, so no energy is spent on a popup that is closing.
    madeChoice = true; // the state outlasts the fade by a frame
    UI::MenuTransitions::FadeOut([this] { FloatingPanel::Close(); });
}

// The values are flushed before OnGameEnded, so its listeners find the run already cleared. Both
// events were registered in PayRun and can only be released after this last Invoke.
void EndRunState::Exit() {
    AnimatedPopup::Exit();
    AllStats::Temporary().CompletedChallenges.Reset();
    AllStats::CurrentRun().FlushValues();
    Invoke(*this, Event::OnGameEnded);
    Unregister(*this, Event::OnGameEnded);
    Unregister(*this, Event::OnRunEnd);
    UI::InGameCurrenciesActivator::Hide();
}

} // namespace Morvale::Halcyn::Game

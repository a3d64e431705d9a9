/*
 * Leads from the splash screen to the menu or a run. LoadingState waits for the profile, then for
 * the network if a connection will be tried, and picks the tutorial run or the menu by the
 * profile's FTUE stage. LoadingGameState and InitMainMenuState then bring the time scale back to 1
 * for their scenes. The menu's entry also sends a beaten high score, if the connection state and
 * difficulty allow it.
 */
#include "game/flow/loading_states.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/loading_chronometer.h"
#include "game/flow/splash_screen_loader.h"
#include "game/world/environment.h"
#include "online/network/halcyn_level/game_requests.h"
#include "online/network/halcyn_level/network_manager.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/effects/vfx_options.h"
#include "presentation/music/music_player.h"
#include "ui/dialogs/loading_canvas.h"
#include "ui/panels/menu_transitions.h"

namespace Morvale::Halcyn::Game {

using Network = Online::NetworkManagerHalcynLevel;

void PreLoading::OnStateEnter() {
    SplashScreenLoader::OnSplashScreenFinished().Connect(*this, [this] { SetReadyToEnd(); });
}

void PreLoading::OnStateExit() {
    SplashScreenLoader::OnSplashScreenFinished().Disconnect(*this);
}

LoadingState::LoadingState() {
    DeclareTriggers({"LoadGame", "LoadMenu", "SaveConflict"});
}

void LoadingState::OnStateEnter() {
    Services().shell->KeepScreenAwake(true);
    Subscribe(*this, Event::OnSaveConflict, &LoadingState::SaveConflict);
    AllStats::AddActionOnLoad(
        *this, [this] { OnLoad(); }, true);
}

void LoadingState::OnStateResume() {
    // The wait may have ended under the save-conflict panel, and a paused state's triggers are lost.
    if (loaded)
        Leave();
}

void LoadingState::OnLoad() {
    // Waits only if a connection will be tried and the network has not been ready yet. The
    // signal's bool is ignored, so loading goes on whatever it reports.
    if (Network::WillTryToConnect() && !Network::NetworkHasBeenReady())
        Network::OnNetworkReady().Connect(*this, [this](bool) { DoLoad(); });
    else
        DoLoad();
}

void LoadingState::DoLoad() {
    Network::OnNetworkReady().Disconnect(*this);
    SetGraphicalOptions();
    ABTestAttribution::AttributeGroups();
    // Set before leaving, so that OnStateResume can repeat the trigger if this one is lost while
    // the state is paused.
    loaded = true;
    Leave();
}

void LoadingState::Leave() {
    if (AllStats::Global().FTUE.brandNew())
        LoadGame();
    else
        LoadMenu();
}

void LoadingState::SetGraphicalOptions() {
    // The clock is stopped for every profile, but only a new one has its tier set. A load of 9
    // seconds gives high and one of 30 gives low; 18, or exactly 12 or 25, leaves the tier as it
    // is.
    const float loadTime = LoadingChronometer::Stop();
    auto& profile = AllStats::Global();
    if (!profile.FTUE.brandNew())
        return;
    if (loadTime < highQualityThreshold)
        Presentation::VFXOptions::SwitchTierTo(VFXTier::high);
    else if (loadTime > lowQualityThreshold)
        Presentation::VFXOptions::SwitchTierTo(VFXTier::low);
    Log::Message("Set vfx tier to {}", ToString(profile.QualityLevel.Value()));
}

void LoadingGameState::OnStateEnter() {
    Presentation::HalcynEffects::StopSlowMotionEffect();
    Presentation::MusicPlayer::SlowMoOff(0);
    AllStats::Temporary().ResetValues();
    EnvironmentsList::Reset();
    Time::SetScale(1);
    SetReadyToEnd();
}

InitMainMenuState::InitMainMenuState() {
    DeclareTriggers({"EndInit"});
}

void InitMainMenuState::OnStateEnter() {
    Time::SetScale(1);
    CheckSendRecord(AllStats::UtilsStats().hasBeatenHighScore, Difficulty::Current());
    // Without a loading screen there is no OnLoadingEnd to wait for, so the state ends at once.
    if (UI::LoadingCanvas::Active())
        Subscribe(*this, Event::OnLoadingEnd, &InitMainMenuState::EndInit);
    else
        EndInit();
}

void InitMainMenuState::OnStateExit() {
    Unsubscribe(*this, Event::OnLoadingEnd);
}

void InitMainMenuState::EndInit() {
    DoTrigger("EndInit");
    UI::MenuTransitions::FadeIn();
}

void InitMainMenuState::CheckSendRecord(bool hasBeatenHighScore, DifficultyLevel difficulty) {
    // Cleared ahead of the early returns, so a record that is turned down here is not offered
    // again on the next visit to the menu.
    AllStats::UtilsStats().hasBeatenHighScore = false;
    const bool hasConnected = Network::HasBeenAuthenticatedThisSession();
    // A player authenticated this session may always send. Anyone else may only until
    // triedToConnectOnce is set, which happens in the callback below, once a record is sent.
    const bool mayConnect = hasConnected || !AllStats::UtilsStats().triedToConnectOnce;
    if (!hasBeatenHighScore || difficulty == DifficultyLevel::Easy || !mayConnect)
        return;
    // The difficulty is captured by value, so the record keeps the one it was offered with even if
    // the setting changes before the callback runs.
    Network::Instance().CheckMorvaleConnectionAndMakeAction(hasConnected, [difficulty] {
        if (AllStats::Global().IsBanned)
            return;
        Online::SendRunDataRequestHalcynLevel::SendRecord(difficulty);
        AllStats::UtilsStats().triedToConnectOnce = true;
    });
}

} // namespace Morvale::Halcyn::Game

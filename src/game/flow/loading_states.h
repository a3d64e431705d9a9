#pragma once

// The states that lead from the splash screen into a scene.

#include "data/difficulty/difficulty_level.h"
#include "framework/states/state.h"

namespace Morvale::Halcyn::Game {

/// Ends when the splash screen has finished.
class PreLoading : public State {
private:
    void OnStateEnter() override;
    void OnStateExit() override;
};

/// Waits for the profile and for the automatic connection, then chooses between the tutorial run and the menu.
class LoadingState : public State {
public:
    // The load times, in seconds, under and over which a new profile gets the high and the low graphics tier.
    static constexpr float highQualityThreshold = 12;
    static constexpr float lowQualityThreshold = 25;

    LoadingState();

    void LoadGame() { DoTrigger("LoadGame"); }
    void LoadMenu() { DoTrigger("LoadMenu"); }
    void SaveConflict() { DoTrigger("SaveConflict"); }

    static void SetGraphicalOptions();

private:
    void OnStateEnter() override;
    void OnStateResume() override;

    void OnLoad();
    void DoLoad();
    void Leave();

    bool loaded = false;
};

/// Ends at once, having cleared what the last run left behind, so that the scene does not open frozen or slowed.
class LoadingGameState : public State {
private:
    void OnStateEnter() override;
};

/// The main menu's entry: offers a beaten high score to the server, waits for the loading screen, and fades in.
class InitMainMenuState : public State {
public:
    InitMainMenuState();

    void EndInit();
    /// A record is offered only once, whether or not it can be sent.
    void CheckSendRecord(bool hasBeatenHighScore, DifficultyLevel difficulty);

private:
    void OnStateEnter() override;
    void OnStateExit() override;
};

} // namespace Morvale::Halcyn::Game

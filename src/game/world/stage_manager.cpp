/*
 * Drives the run as a chain of steps set off by distance, each scheduling what follows: stage
 * begin, transition at the spawners, stage end at the ship, and stage begin again. While the ship
 * is between stages, OnFrame publishes the progress in the shared temporary stats, which other
 * components read. The audio source is paused and resumed along with the game.
 */
#include "game/world/stage_manager.h"

#include "data/all_stats.h"
#include "engine/audio/audio_source.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "framework/localization/localization_manager.h"
#include "game/controls/control_values.h"
#include "game/world/world.h"

namespace Morvale::Halcyn::Game {

float StageManager::PlayerMaxSpeed() {
    return World::GroundSpeedAt(ControlValues::acceleration().maxForwardVelocity);
}

void StageManager::OnFirstFrame() {
    // Init invokes OnPrewarmStage straight away, so the events are registered before it can run.
    Register(*this, Event::OnPrewarmStage);
    Register(*this, Event::OnCountdownStart);
    Register(*this, Event::OnPlayerStage);
    Register(*this, Event::OnSpawnerStageTransition);
    Register(*this, Event::OnTransitionBegin);
    if (AllStats::Global().FTUE.brandNew())
        Subscribe(*this, Event::OnTutorialCompleted, &StageManager::Init);
    else
        Init();
}

void StageManager::After(float distance, void (StageManager::*step)()) {
    // Distances are world units everywhere else in this class; only the distance event takes
    // metres.
    StartDistanceEvent(*this, step, ToMeters(distance));
}

void StageManager::Init() {
    Invoke(*this, Event::OnPrewarmStage, SpawnerType::EnemySpawner, EnemyPrewarmDistance());
    Invoke(*this, Event::OnPrewarmStage, SpawnerType::SoftSpawner, SoftPrewarmDistance());
    After(DistanceBeforeFirstStage(), &StageManager::OnPlayerStageBegin);
    // At 50 units per second, a countdown of 3 and an additional time of 1 start it 200 units
    // before the first stage. prewarmTime has to cover both, or the distance turns negative.
    After(DistanceBeforeFirstStage() - DistanceIn(static_cast<float>(countdownTime + additionnalTime)),
          &StageManager::StartCoutdown);
}

void StageManager::StartCoutdown() {
    Invoke(*this, Event::OnCountdownStart, countdownTime);
    audioSource->PlayOneShot(countdownBeginClip);
}

void StageManager::OnPlayerStageBegin() {
    inTransition = false;
    wasInTransition = true;
    ++stagesBegun;
    stageDistance = DistanceIn(stageTime);
    // No transition leads into the first stage, so it has no progress. Later stages publish a full
    // 1, which OnFrame then clears through wasInTransition.
    AllStats::Temporary().stageTransitionProgress = firstStage ? std::nullopt : std::optional(1.0f);
    Invoke(*this, Event::OnPlayerStage, true);
    // With a stage of 1000 units and the enemy spawner 300 ahead, the spawners change after 700,
    // and that change reaches the ship at 1000.
    After(stageDistance - EnemySpawnerDistance(), &StageManager::OnSpawnerStageTransitionBegin);
}

void StageManager::OnSpawnerStageTransitionBegin() {
    Invoke(*this, Event::OnSpawnerStageTransition, true, DistanceBetweenSpawners());
    // Stored for later steps too: OnFrame divides by it, and OnPlayerStageEnd schedules the next
    // stage with it.
    transitionDistance = DistanceIn(transitionTime);
    Invoke(*this, Event::OnTransitionBegin, EnemySpawnerDistance(), transitionDistance);
    After(transitionDistance, &StageManager::OnSpawnerStageTransitionEnd);
    After(EnemySpawnerDistance(), &StageManager::OnPlayerStageEnd);
}

void StageManager::OnSpawnerStageTransitionEnd() {
    Invoke(*this, Event::OnSpawnerStageTransition, false, DistanceBetweenSpawners());
}

void StageManager::OnPlayerStageEnd() {
    traveledDistanceInTransition = 0;
    Invoke(*this, Event::OnPlayerStage, false);

    // Raised before the prompt is built, so the first completed stage is shown as 1.
    ++nbStage;
    InvokeUnmanaged(Event::OnTextPrompt, Localize(stageCompletKeyTexts[0], nbStage), Localize(stageCompletKeyTexts[1]));

    AllStats::Temporary().stageTransitionProgress = 0;
    firstStage = false;
    inTransition = true;
    audioSource->PlayOneShot(stageEndclip);
    After(transitionDistance, &StageManager::OnPlayerStageBegin);
}

void StageManager::OnFrame() {
    auto& progress = AllStats::Temporary().stageTransitionProgress;
    if (inTransition) {
        // Counts distance at top speed, whatever the ship's actual speed; the clamp holds progress
        // at 1 until the next stage begins.
        traveledDistanceInTransition += DistanceIn(Time::Delta());
        progress = Clamp01(traveledDistanceInTransition / transitionDistance);
    }
    if (std::exchange(wasInTransition, false))
        progress.reset();
    FollowPauseWithAudio();
}

void StageManager::FollowPauseWithAudio() {
    const bool paused = !AllStats::Temporary().GameActive;
    // Stores the new state and compares the old, so the audio source is touched only in the frame
    // where the pause changes.
    if (std::exchange(wasPaused, paused) == paused)
        return;
    if (paused)
        audioSource->Pause();
    else
        audioSource->UnPause();
}

void StageTunnel::OnFrame() {
    GetObject().Translate(-Axis::forward * (speed.convertedValue() * Time::Delta()));
    if (GetObject().Position().z <= GlobalConstants::BEHIND_THE_PLAYER)
        GetObject().Destroy();
}

} // namespace Morvale::Halcyn::Game

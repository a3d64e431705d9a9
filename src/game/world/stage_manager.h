#pragma once

#include "data/stats/converted_speed.h"
#include "framework/prelude.h"

#include <array>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// Cuts the run into stages by distance, and announces each change twice: to the spawners when it reaches their line,
/// and to everything else when it reaches the ship. Times are seconds at top speed, distances world units.
class StageManager : public Component {
public:
    float stageTime = 0; ///< must cover more than the way to the enemy spawner
    float transitionTime = 0;
    int countdownTime = 0;
    int additionnalTime = 0; ///< between the countdown's end and the first stage
    int prewarmTime = 0;     ///< before the first stage
    /// The two lines of the stage-complete prompt; the first takes the stage's number.
    std::array<std::string, 2> stageCompletKeyTexts;
    Ref<Object> softLanesParent;
    Ref<Object> enemyLanesParent;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> stageEndclip;
    Ref<AudioClip> countdownBeginClip;

    static float PlayerMaxSpeed();
    static float ConvertToDistance(float speed, float time) { return speed * time; }
    static float ConvertToTime(float speed, float distance) { return distance / speed; }

    float EnemySpawnerDistance() const { return enemyLanesParent->Position().z; }
    float SoftSpawnerDistance() const { return softLanesParent->Position().z; }
    float DistanceBetweenSpawners() const { return EnemySpawnerDistance() - SoftSpawnerDistance(); }
    float DistanceBeforeFirstStage() const { return DistanceIn(static_cast<float>(prewarmTime)); }
    float EnemyPrewarmDistance() const { return EnemySpawnerDistance() - DistanceBeforeFirstStage(); }
    float SoftPrewarmDistance() const { return SoftSpawnerDistance() - DistanceBeforeFirstStage(); }

    /// The stage that began last, from 1; 0 before the first.
    int Stage() const { return stagesBegun; }

    void Init();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static float DistanceIn(float seconds) { return ConvertToDistance(PlayerMaxSpeed(), seconds); }

    void After(float distance, void (StageManager::*step)());
    void StartCoutdown();
    void OnPlayerStageBegin();
    void OnSpawnerStageTransitionBegin();
    void OnSpawnerStageTransitionEnd();
    void OnPlayerStageEnd();
    void FollowPauseWithAudio();

    bool inTransition = false;
    bool wasInTransition = false;
    bool wasPaused = false;
    bool firstStage = true;
    float stageDistance = 0;
    float transitionDistance = 0;
    float traveledDistanceInTransition = 0;
    int nbStage = 0; ///< completed in this run
    int stagesBegun = 0;
};

/// A piece of the tunnel between two stages: it scrolls with the ground and removes itself behind the ship.
class StageTunnel : public Component {
public:
    ConvertedSpeed speed;

    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Game

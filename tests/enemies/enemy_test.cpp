/*
 * Builds a small scene around the enemy spawner and gives the enemy tests the means to drive it.
 * The constructor prepares the profile and difficulty data first, then the scene, then the
 * spawner's blackboard. The helpers set the shared run statistics, start music, move time on and
 * report where colliders stand.
 */
#include "enemy_test.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "enemies/enemy_blackboard.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "framework/events/halcyn_events.h"
#include "framework/layers.h"
#include "presentation/music/music_player.h"
#include "scenes/game/enemies.h"

namespace Morvale::Halcyn::Testing {

EnemyTest::EnemyTest() {
    Layers::ApplyCollisionRules();
    AllStats::Load();
    AllStats::Global().FTUE.CompleteTutorial();
    AllStats::Global().FTUE.NextStage();
    Difficulty::SetCurrent(DifficultyLevel::Easy);

    first.enemyFirstList = {"left_bank", "right_bank"};
    second.enemyFirstList = {"sandbar"};
    const auto ring = std::make_shared<Game::EnvironmentsList>();
    ring->environments = {first, second};
    Difficulty::AddData(ring);
    Difficulty::AddData(
        std::make_shared<EnemyBlackboard>(Assets::Json("enemies/blackboards.json").Get<EnemyBlackboard>("Easy")));

    Build([&] {
        Object& player = NewObject("Music");
        player.Add<Presentation::MusicPlayer>().source = player.Add<AudioSource>();
        Object& lanes = NewObject("Lanes");
        lanes.SetPosition({0, 0, spawnLine});
        spawner = Scenes::BuildEnemySpawner(NewObject("Enemies"), lanes);
    });
    // This has to follow Build, which assigns the spawner, and the AddData calls, which put the
    // test's own data in place for Easy.
    spawner->PrepareBlackboard();
    Frames();
}

void EnemyTest::SetGroundSpeed(float speed) {
    AllStats::Temporary().GroundSpeed = speed;
}

void EnemyTest::SetStagesCompleted(int stages) {
    AllStats::CurrentRun().stageCompleted.single = stages;
}

void EnemyTest::PlayMusic(float bpm) {
    music.bpm = bpm;
    music.totalLength = 100000;
    Presentation::MusicPlayer::Play(music, true);
}

// The number of frames is fixed before the loop: 30 units at a ground speed of 15 take two
// seconds' worth. The speed must be set above zero first, and a change on the way is not followed.
void EnemyTest::Travel(float distance) {
    const int frames = RoundToInt(distance / AllStats::Temporary().GroundSpeed * Time::framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        Frames();
        HalcynEvents::InvokeGameUpdate();
    }
}

std::vector<std::array<float, 2>> EnemyTest::SolidXY(const EnemyCube& enemy) {
    std::vector<std::array<float, 2>> places;
    for (const Collider* collider : enemy.GetObject().FindAllInChildren<Collider>())
        if (collider->Running()) {
            // Rounding lets tests compare places with exact equality, and sorting frees them from
            // the order of the children.
            const Vec3 place = glm::round(collider->WorldShape().center * 100.0f) / 100.0f;
            places.push_back({place.x, place.y});
        }
    std::ranges::sort(places);
    return places;
}

} // namespace Morvale::Halcyn::Testing

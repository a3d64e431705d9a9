#pragma once

#include "enemies/enemy_cube.h"
#include "enemies/enemy_spawner.h"
#include "game/world/environment.h"
#include "presentation/music/music_clip.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {

using namespace Enemies;

/// The spawner and the shipped enemies alone, on Easy, for a profile past its tutorial. The ground stands still and
/// there is no music until a test says otherwise.
class EnemyTest : public EngineTest {
protected:
    static constexpr float spawnLine = 90;

    EnemyTest();

    template <class T>
    T& Make(Vec3 position = {-1.5f, 0.5f, 30}, float speed = 0) {
        return static_cast<T&>(spawner->MakeCubeEnemy(typeid(T), speed, position));
    }

    static void SetGroundSpeed(float speed);
    static void SetStagesCompleted(int stages);
    /// Four beats to the bar, from now.
    void PlayMusic(float bpm);
    /// Frames with the game tick, until the ground has covered that many world units.
    void Travel(float distance);

    /// Where the enemy's switched-on colliders stand in the world, rounded to hundredths, in ascending order.
    static std::vector<std::array<float, 2>> SolidXY(const EnemyCube& enemy);
    static Vec3 PositionOf(const Component& component) { return component.GetObject().Position(); }

    Game::Environment first;
    Game::Environment second;
    Presentation::MusicClip music;
    Ref<EnemySpawner> spawner;
};

} // namespace Morvale::Halcyn::Testing

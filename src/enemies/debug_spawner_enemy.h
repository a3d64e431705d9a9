#pragma once

#include "framework/prelude.h"

namespace Engine {
class Dropdown;
class TextField;
} // namespace Engine

namespace Morvale::Halcyn::Enemies {

/// The part of a debug panel that describes an enemy to spawn.
class DebugSpawnerEnemy : public Component {
public:
    /// The lane, the speed, and the size along x, y and z. It is emptied whenever such a panel is destroyed.
    static Signal<int, float, int, int, int>& OnClickSpawn();

    Ref<Dropdown> laneSelector;
    Ref<Dropdown> sizeX;
    Ref<Dropdown> sizeY;
    Ref<Dropdown> sizeZ;
    Ref<TextField> enemySpeed;

    /// The lists count from 1; a speed that is no number is 0.
    void OnClickSpawnButton();

    void OnDestroy() override { OnClickSpawn().DisconnectAll(); }
};

} // namespace Morvale::Halcyn::Enemies

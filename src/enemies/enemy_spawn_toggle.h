#pragma once

#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Enemies {

/// What a debug control calls to switch the laying of patterns on and off.
class EnemySpawnToggle : public Component {
public:
    void ToggleEnemySpawn(bool active) { Invoke(*this, Event::OnEnemySpawnToggled, active); }

    void OnFirstFrame() override { Register(*this, Event::OnEnemySpawnToggled); }
};

} // namespace Morvale::Halcyn::Enemies

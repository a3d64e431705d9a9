/*
 * Gathers the panel's choices into one signal, raised on a click.
 */
#include "enemies/debug_spawner_enemy.h"

#include "engine/canvas/dropdown.h"
#include "engine/canvas/text_field.h"

#include <charconv>

namespace Morvale::Halcyn::Enemies {

Signal<int, float, int, int, int>& DebugSpawnerEnemy::OnClickSpawn() {
    // A type of its own, so that this signal has a global to itself.
    struct Clicks : Signal<int, float, int, int, int> {};
    return Global<Clicks>();
}

void DebugSpawnerEnemy::OnClickSpawnButton() {
    const std::string& text = enemySpeed->Text();
    const char* end = text.data() + text.size();
    float speed = 0;
    // The whole text must parse: "12abc" gives 0, not 12.
    if (std::from_chars(text.data(), end, speed).ptr != end)
        speed = 0;
    OnClickSpawn()(laneSelector->Value() + 1, speed, sizeX->Value() + 1, sizeY->Value() + 1, sizeZ->Value() + 1);
}

} // namespace Morvale::Halcyn::Enemies

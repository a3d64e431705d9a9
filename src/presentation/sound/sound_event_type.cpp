/*
 * Converts interface sound types to text and back through a single table in which a name's
 * position equals its enum value. One direction indexes the table and the other searches it, so
 * both depend on the order of the entries.
 */
#include "presentation/sound/sound_event_type.h"

#include "engine/assets/asset_node.h"

#include <algorithm>
#include <array>

namespace Morvale::Halcyn::Presentation {

namespace {

constexpr auto names = std::to_array<std::string_view>({
    "button_add",
    "button_bonus",
    "button_buy_energy",
    "button_buy_hard",
    "button_buy_soft",
    "button_close",
    "button_locked",
    "button_major",
    "button_minor",
    "button_pause",
    "button_play",
    "button_player",
    "button_quit",
    "button_ready",
    "button_replay",
    "button_settings",
    "button_text",
    "countdown",
    "difficulty_selector",
    "difficulty_unlocked",
    "difficulty_wave",
    "glitch",
    "selector",
    "ship_demat",
    "ship_mat",
    "switchh",
    "woosh_ship",
    "hard_spend",
    "soft_spend",
    "challenge_complete",
    "wp_increm_soft",
    "wp_increm_hard",
    "wp_title",
    "wp_subtitle",
    "bonus_unlocked_panel",
    "bonus_unlocked_item",
    "bonus_unlocked_item_magnet",
    "bonus_unlocked_item_multiplikator",
    "bonus_unlocked_item_shield",
    "bonus_unlocked_item_slowmo",
    "bonus_unlocked_item_shockwave",
    "challenge_ingame_appear",
    "challenge_ingame_disappear",
    "challenge_ingame_move",
});
// Compares only the counts: a name missing here stops the build, but two swapped names would pass
// and be translated wrongly.
static_assert(names.size() == soundEventTypeCount);

} // namespace

std::string_view ToString(SoundEventType type) {
    return names.at(static_cast<std::size_t>(type));
}

SoundEventType ReadSoundEventType(const Engine::AssetNode& node) {
    const auto found = std::ranges::find(names, node.As<std::string>());
    // Has to come before the cast, because an unknown name leaves the iterator at the end, one
    // position past the last member.
    node.Require(found != names.end(), "not an interface sound");
    return static_cast<SoundEventType>(found - names.begin());
}

} // namespace Morvale::Halcyn::Presentation

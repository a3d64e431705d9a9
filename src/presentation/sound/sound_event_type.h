/*
 * Numbers the interface sounds from 0 without gaps and declares their conversion to and from text.
 * The numbering is implicit, so inserting a member shifts those after it, and the table of names
 * must change at the same place.
 */
#pragma once

#include <string_view>

namespace Engine {
class AssetNode;
}

namespace Morvale::Halcyn::Presentation {

enum class SoundEventType {
    button_add,
    button_bonus,
    button_buy_energy,
    button_buy_hard,
    button_buy_soft,
    button_close,
    button_locked,
    button_major,
    button_minor,
    button_pause,
    button_play,
    button_player,
    button_quit,
    button_ready,
    button_replay,
    button_settings,
    button_text,
    countdown,
    difficulty_selector,
    difficulty_unlocked,
    difficulty_wave,
    glitch,
    selector,
    ship_demat,
    ship_mat,
    switchh,
    woosh_ship,
    hard_spend,
    soft_spend,
    challenge_complete,
    wp_increm_soft,
    wp_increm_hard,
    wp_title,
    wp_subtitle,
    bonus_unlocked_panel,
    bonus_unlocked_item,
    bonus_unlocked_item_magnet,
    bonus_unlocked_item_multiplikator,
    bonus_unlocked_item_shield,
    bonus_unlocked_item_slowmo,
    bonus_unlocked_item_shockwave,
    challenge_ingame_appear,
    challenge_ingame_disappear,
    challenge_ingame_move,
};

// Taken from the last member, so a member appended after it has to be named here instead.
inline constexpr int soundEventTypeCount = static_cast<int>(SoundEventType::challenge_ingame_move) + 1;

// The view refers to a string literal, so callers may keep it.
std::string_view ToString(SoundEventType type);
/// From an asset's text: the member's name.
SoundEventType ReadSoundEventType(const Engine::AssetNode& node);

} // namespace Morvale::Halcyn::Presentation

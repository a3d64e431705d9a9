/*
 * Translates SDL's keys into the engine's through one table, which serves both key events and keys
 * given by name. A scancode stands for a place on the keyboard, not for the letter printed there,
 * so the movement keys stay together on any layout.
 */
#include "platform/desktop/keyboard.h"

#include <SDL.h>

#include <stdexcept>

namespace Platform::Desktop {

std::optional<Key> KeyFromScancode(int scancode) {
    // A key that is not listed here does not exist for the engine, by code or by name. The keypad
    // has rows of its own, so its digits and Enter stay distinct from the main ones.
    static constexpr std::pair<SDL_Scancode, Key> keys[] = {
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_P, Key::P},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F2, Key::F2},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_2, Key::Digit2},
        {SDL_SCANCODE_3, Key::Digit3},
        {SDL_SCANCODE_4, Key::Digit4},
        {SDL_SCANCODE_5, Key::Digit5},
        {SDL_SCANCODE_KP_0, Key::Keypad0},
        {SDL_SCANCODE_KP_1, Key::Keypad1},
        {SDL_SCANCODE_KP_2, Key::Keypad2},
        {SDL_SCANCODE_KP_3, Key::Keypad3},
        {SDL_SCANCODE_KP_4, Key::Keypad4},
        {SDL_SCANCODE_KP_5, Key::Keypad5},
        {SDL_SCANCODE_KP_6, Key::Keypad6},
        {SDL_SCANCODE_KP_7, Key::Keypad7},
        {SDL_SCANCODE_KP_8, Key::Keypad8},
        {SDL_SCANCODE_KP_9, Key::Keypad9},
    };
    for (const auto& [code, key] : keys)
        if (code == scancode)
            return key;
    return std::nullopt;
}

// Tells two cases apart: a name unknown to SDL, the empty one included, throws, while a real key
// missing from the table, such as "F5", gives nothing.
std::optional<Key> KeyFromName(const std::string& name) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN)
        throw std::invalid_argument("no key is named \"" + name + "\"");
    return KeyFromScancode(scancode);
}

} // namespace Platform::Desktop

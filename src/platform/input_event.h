#pragma once

#include <string>
#include <variant>

namespace Platform {

/// The keys that the engine tells apart. Letters are positions on the keyboard; digits follow one another.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    S,
    W,
    P,
    Space,
    Escape,
    Return,
    KeypadEnter,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    F1,
    F2,
    F12,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Count
};

/// `South` is a controller's button 0.
enum class PadButton { South, East, West, North, LeftShoulder, RightShoulder, Back, Start, Count };

struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false;
};

struct TextEvent {
    std::string text; ///< UTF-8
};

/// The pointer id of the mouse, the only pointer that moves while it is up. Fingers count from 0.
inline constexpr int mousePointer = -1;

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int id;
    float x, y; ///< 0 to 1, from the top left
};

struct WheelEvent {
    float notches; ///< positive away from the player
};

struct PadAxisEvent {
    float horizontal; ///< -1 to 1
};

struct PadButtonEvent {
    PadButton button;
    bool down;
};

struct PadCountEvent {
    int connected;
};

/// A gyroscope's attitude as a unit quaternion. The first one makes the sensor present.
struct AttitudeEvent {
    float x, y, z, w;
};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, WheelEvent, PadAxisEvent, PadButtonEvent,
                                PadCountEvent, AttitudeEvent>;

} // namespace Platform

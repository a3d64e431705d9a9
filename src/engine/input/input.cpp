/*
 * Gathers platform events into one state per frame. Post queues an event; in the Input phase
 * BeginFrame clears the last frame's edges, takes over the queue and applies each event to the
 * switches, stick, attitude and controller count. The queries for keys, buttons and the stick read
 * that state, so their answers stay the same from one BeginFrame to the next.
 */
#include "engine/input/input.h"

#include "engine/scene/global.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace Engine::Input {
namespace {

using namespace Platform;

// One key or button. Edges add up over a frame: a press and a release in the same frame leave down
// false but pressed and released both true, and Held still reports it. Setting the same value
// twice adds no second edge.
struct Switch {
    bool down = false;
    bool pressed = false;
    bool released = false;

    void Set(bool value) {
        pressed |= value && !down;
        released |= !value && down;
        down = value;
    }
    void BeginFrame() { pressed = released = false; }
    bool Held() const { return down || pressed; }
};

bool IsPress(const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    const auto* button = std::get_if<PadButtonEvent>(&event);
    return (key && key->down) || (button && button->down);
}

class State {
public:
    State() {
        Runtime::Current().AddStep(Phase::Input, [this] { BeginFrame(); });
    }

    // An index at Count or above throws std::out_of_range.
    Switch& operator[](Key key) { return keys.at(static_cast<std::size_t>(key)); }
    Switch& operator[](PadButton button) { return buttons.at(static_cast<std::size_t>(button)); }

    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    float latestDirection = 0;
    float stick = 0;
    int controllerCount = 0;
    bool keysMuted = false;
    bool gyroscopePresent = false;
    bool gyroscopeEnabled = false;
    Quat attitude{1, 0, 0, 0};

private:
    void BeginFrame() {
        std::ranges::for_each(keys, &Switch::BeginFrame);
        std::ranges::for_each(buttons, &Switch::BeginFrame);
        // Emptied before the swap, so that the queue starts the frame empty. Events posted later
        // in the frame wait there for the next one.
        current.clear();
        std::swap(current, queued);
        // Only presses are dropped. Releases get through, so a key that was held when muting began
        // still goes up. Events returns this same list, so its readers miss the dropped presses
        // too.
        if (keysMuted)
            std::erase_if(current, IsPress);
        for (const InputEvent& event : current)
            std::visit([this](const auto& specific) { Apply(specific); }, event);
    }

    void Apply(const KeyEvent& event) {
        // Otherwise the repeats of a held key could take latestDirection back from a key pressed
        // later.
        if (event.repeat)
            return;
        (*this)[event.key].Set(event.down);
        if (event.down && (event.key == Key::Left || event.key == Key::A))
            latestDirection = -1;
        if (event.down && (event.key == Key::Right || event.key == Key::D))
            latestDirection = 1;
    }
    void Apply(const PadButtonEvent& event) { (*this)[event.button].Set(event.down); }
    void Apply(const PadAxisEvent& event) { stick = event.horizontal; }
    void Apply(const PadCountEvent& event) { controllerCount = event.connected; }
    void Apply(const AttitudeEvent& event) { attitude = Quat(event.w, event.x, event.y, event.z); }
    // Overload resolution prefers the exact types above; this one takes the rest, so that the
    // visit compiles for every alternative.
    void Apply(const auto&) {} // pointers and text are the canvas's

    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys;
    std::array<Switch, static_cast<std::size_t>(PadButton::Count)> buttons;
};

State& Current() {
    return Global<State>();
}

} // namespace

void Post(InputEvent event) {
    // Known at once, so that a scene built in the coming frame finds the sensor.
    Current().gyroscopePresent |= std::holds_alternative<AttitudeEvent>(event);
    Current().queued.push_back(std::move(event));
}

void MuteKeys(bool muted) {
    Current().keysMuted = muted;
}

std::span<const InputEvent> Events() {
    return Current().current;
}

bool Held(Key key) {
    return Current()[key].Held();
}

bool Pressed(Key key) {
    return Current()[key].pressed;
}

bool Released(Key key) {
    return Current()[key].released;
}

bool Held(PadButton button) {
    return Current()[button].Held();
}

bool Pressed(PadButton button) {
    return Current()[button].pressed;
}

bool Released(PadButton button) {
    return Current()[button].released;
}

bool BackPressed() {
    return Pressed(Key::Escape) || Pressed(PadButton::Back);
}

// Keys beat the stick. With D held, pressing Left gives -1, as the later of the two; letting Left
// go gives 1 again.
float Horizontal() {
    const bool left = Held(Key::Left) || Held(Key::A);
    const bool right = Held(Key::Right) || Held(Key::D);
    if (left && right)
        return Current().latestDirection;
    if (left || right)
        return left ? -1.0f : 1.0f;
    return Current().stick;
}

bool Button0Held() {
    return Held(PadButton::South) || Held(Key::Space);
}

bool Button0Pressed() {
    return Pressed(PadButton::South) || Pressed(Key::Space);
}

bool Button0Released() {
    return Released(PadButton::South) || Released(Key::Space);
}

int ControllerCount() {
    return Current().controllerCount;
}

bool HasGyroscope() {
    return Current().gyroscopePresent;
}

void EnableGyroscope(bool enabled) {
    Current().gyroscopeEnabled = enabled;
}

// The attitude is updated even while disabled, so enabling gives the latest reading at once.
Quat GyroscopeAttitude() {
    return Current().gyroscopeEnabled ? Current().attitude : Quat(1, 0, 0, 0);
}

} // namespace Engine::Input

/*
 * Merges all connected controllers into one stream of input events, and plays vibrations on all of
 * them at once. Translate keeps `pads` in step with SDL's device events and turns buttons and
 * steering into engine events. Vibrate with a pattern only stores it; Update, called once a frame,
 * plays its steps as they fall due.
 */
#include "platform/desktop/controllers.h"

#include <algorithm>
#include <cmath>

namespace Platform::Desktop {
namespace {

constexpr float stickDeadZone = 0.15f;
constexpr Uint16 rumbleStrength = 0xA000;

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
};

float SteeringOf(SDL_GameController* pad) {
    const int cross = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                      SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    if (cross != 0)
        return static_cast<float>(cross);
    const float stick = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / float{SDL_JOYSTICK_AXIS_MAX};
    // The range past the dead zone is stretched to start from 0, so steering does not jump at its
    // edge: 0.1 gives 0, 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and -1 gives -1.
    return std::copysign(std::clamp((std::abs(stick) - stickDeadZone) / (1 - stickDeadZone), 0.0f, 1.0f), stick);
}

} // namespace

Controllers::Controllers() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // without it there are simply no controllers
}

Controllers::~Controllers() {
    // The pads have to be closed while the subsystem that owns them is still running.
    std::ranges::for_each(pads, SDL_GameControllerClose);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Controllers::Translate(const SDL_Event& event, std::vector<InputEvent>& input) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            pads.push_back(pad);
        input.emplace_back(PadCountEvent{static_cast<int>(pads.size())});
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(event.cdevice.which, input);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const auto& [code, button] : buttons)
            if (code == event.cbutton.button)
                input.emplace_back(PadButtonEvent{button, event.type == SDL_CONTROLLERBUTTONDOWN});
        // The d-pad arrives as buttons that are not in the table, so a button event has to report
        // the steering as well.
        [[fallthrough]];
    case SDL_CONTROLLERAXISMOTION:
        input.emplace_back(Steering());
        break;
    default:
        break;
    }
}

void Controllers::Remove(SDL_JoystickID id, std::vector<InputEvent>& input) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // A device that was never opened is not in the list, and its removal changes nothing.
    if (std::erase(pads, pad) == 0)
        return;
    SDL_GameControllerClose(pad);
    // A pad that is unplugged with a button held sends no release, so all buttons are released
    // here; otherwise the engine would take one as held for good.
    for (const auto& [code, button] : buttons)
        input.emplace_back(PadButtonEvent{button, false});
    input.emplace_back(Steering());
    input.emplace_back(PadCountEvent{static_cast<int>(pads.size())});
}

// Pads that steer opposite ways cancel out, and two that steer the same way still give at most 1.
PadAxisEvent Controllers::Steering() const {
    float sum = 0;
    for (SDL_GameController* pad : pads)
        sum += SteeringOf(pad);
    return {std::clamp(sum, -1.0f, 1.0f)};
}

void Controllers::Update() {
    if (nextStep >= pattern.size() || SDL_GetTicks64() < nextStepAt)
        return;
    // Even steps are pauses and odd ones rumble: {0, 200, 100, 300} rumbles for 200 ms, rests for
    // 100 and rumbles for 300. SDL ends each rumble by itself, so a pause needs no call.
    const int length = std::max(pattern[nextStep], 0);
    if (nextStep % 2 == 1)
        Rumble(length);
    nextStepAt = SDL_GetTicks64() + static_cast<Uint64>(length);
    // Without a repeat the step stays at the pattern's size, which makes Update return at once
    // from then on.
    if (++nextStep == pattern.size() && repeatFrom >= 0)
        nextStep = static_cast<std::size_t>(repeatFrom);
}

void Controllers::Vibrate(int milliseconds) {
    // Ends a running pattern, which would otherwise go on after this single pulse; Cancel relies
    // on this too.
    pattern.clear();
    Rumble(milliseconds);
}

void Controllers::Vibrate(const std::vector<int>& newPattern, int repeatIndex) {
    // Stops the current rumble, which could otherwise run on into a pattern that starts with a
    // pause.
    Cancel();
    pattern = newPattern;
    repeatFrom = repeatIndex;
    nextStep = 0;
    nextStepAt = 0;
}

void Controllers::Cancel() {
    Vibrate(0);
}

void Controllers::Rumble(int milliseconds) {
    const Uint16 strength = milliseconds > 0 ? rumbleStrength : 0;
    for (SDL_GameController* pad : pads)
        SDL_GameControllerRumble(pad, strength, strength, static_cast<Uint32>(std::max(milliseconds, 0)));
}

} // namespace Platform::Desktop

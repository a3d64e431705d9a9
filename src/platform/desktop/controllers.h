#pragma once

#include "platform/input_event.h"
#include "platform/vibrator.h"

#include <SDL.h>

#include <optional>

namespace Platform::Desktop {

/// The game controllers, as they come and go. They act as one, and their rumble is the device's vibration.
class Controllers final : public Vibrator {
public:
    Controllers();
    ~Controllers() override;

    /// Appends what the event means for the engine, if it is a controller's.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& input);
    /// Moves a vibration pattern on; once a frame.
    void Update();

    void Vibrate(int milliseconds) override;
    void Vibrate(const std::vector<int>& newPattern, int repeatIndex) override;
    void Cancel() override;

private:
    void Remove(SDL_JoystickID id, std::vector<InputEvent>& input);
    void Rumble(int milliseconds);
    PadAxisEvent Steering() const;

    std::vector<SDL_GameController*> pads;
    std::vector<int> pattern;
    int repeatFrom = -1;
    std::size_t nextStep = 0;
    Uint64 nextStepAt = 0; ///< in SDL's milliseconds
};

} // namespace Platform::Desktop

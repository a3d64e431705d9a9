#pragma once

#include "engine/math/vector.h"
#include "platform/input_event.h"

#include <span>

namespace Engine {

using Platform::Key;
using Platform::PadButton;

/// The state of the keys, controllers and sensors in the current frame. A tap shorter than a frame counts as
/// pressed, held and released in that one frame.
namespace Input {

/// Queues an event for the start of the next frame.
void Post(Platform::InputEvent event);

/// While muted, no key or controller button goes down: for something that takes the whole screen from the game.
void MuteKeys(bool muted);

/// This frame's events in order, for the canvas.
std::span<const Platform::InputEvent> Events();

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
bool Held(PadButton button);
bool Pressed(PadButton button);
bool Released(PadButton button);

/// Escape, or a controller's Back button, went down in this frame.
bool BackPressed();

/// The "Horizontal" axis, -1 to 1 and unsmoothed: the arrow keys, A and D (the later key wins), else a controller.
float Horizontal();

/// A controller's button 0, or Space.
bool Button0Held();
bool Button0Pressed();
bool Button0Released();

int ControllerCount();

bool HasGyroscope();
void EnableGyroscope(bool enabled);
/// The identity until the sensor is present and enabled.
Quat GyroscopeAttitude();

} // namespace Input
} // namespace Engine

/*
 * Turns two settings controls into object events: a typed divisor and a switch. Each component
 * registers its event in its first frame, and the input scheme that subscribes to both applies
 * them to its own camera follow.
 */
#include "game/controls/camera_settings.h"

#include "engine/canvas/text_field.h"
#include "framework/events/halcyn_object_extensions.h"

#include <charconv>

namespace Morvale::Halcyn::Game {

void CameraOrientationAnalog::OnFirstFrame() {
    Register(*this, Event::OnOrientationChanged);
}

void CameraOrientationAnalog::OnChangeOrientation(const std::string& text) {
    float typed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, typed);
    // The whole text must be a number, so "2x" and "inf" keep the old divisor. "0.5" becomes 1,
    // and the field is then rewritten with the value in use.
    if (error == std::errc{} && stop == end && std::isfinite(typed))
        orientation = std::max(1.0f, typed);
    orientationInputField->SetTextSilently(fmt::format("{}", orientation));
    Invoke(*this, Event::OnOrientationChanged, orientation);
}

void FixCamera::OnFirstFrame() {
    Register(*this, Event::OnCameraFixToggled);
}

void FixCamera::ToggleFixCamera(bool fixed) {
    Invoke(*this, Event::OnCameraFixToggled, fixed);
}

} // namespace Morvale::Halcyn::Game

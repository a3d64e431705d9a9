#pragma once

#include "engine/canvas/pointer.h"
#include "framework/prelude.h"

namespace Engine {
class CanvasGroup;
class Joystick;
class LayoutRect;
} // namespace Engine

namespace Morvale::Halcyn::Game {

/// A touch area that shows a mark under the pointer.
class TouchFeedback : public Component, public PressHandler, public DragHandler {
public:
    Ref<CanvasGroup> feedbackCanvasGroup;
    float fadeTime = 0; ///< unscaled seconds

    /// Starts from the far end, whatever a running fade had reached. A fade-out ends by hiding the mark's object.
    void AnimateAlpha(bool fadeIn);
    bool Touched() const { return touched; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    float DragThreshold() const override { return 0; }
    void OnDeactivate() override;

private:
    Routine FadeCR(bool fadeIn);

    RoutineHandle fadeAnimationCoroutine;
    bool touched = false;
};

/// The area in which a joystick floats to wherever the pointer lands.
class NewAnalogControl : public TouchFeedback {
public:
    static constexpr float averageWidth = 704.6f;
    static constexpr float minWidth = averageWidth - 300;
    static constexpr float maxWidth = averageWidth + 300;

    Ref<Joystick> joystick;
    Ref<LayoutRect> joystickRectTransform;

    /// Sets its width from the saved sensitivity.
    void SetJoystickRectTransform();

    void OnFirstFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
};

/// Brakes while it is touched or, during the run, while Space, Down or a controller's button 0 is held. Of several
/// areas, the active one holds the bus events `OnBrakeEngage` and `OnBrakeRelease`.
class Brake : public TouchFeedback {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override { Refresh(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    bool HasRegisteredEvent() const;
    void TakeEvents();
    void Refresh();
    void SetPressed(bool value);

    bool isWaitingToRegister = false;
    bool pressed = false;
};

/// Markers of the joystick controls.
class LeftHandInputAnalog : public Component {};
class ChangeSideAnalog : public Component {};

} // namespace Morvale::Halcyn::Game

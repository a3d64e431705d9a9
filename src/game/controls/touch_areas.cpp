/*
 * Handles touches on screen areas: a mark that follows the pointer and fades, a joystick that
 * appears under the finger, and a brake. The brake joins touch and keys into one pressed state and
 * reports only its changes. One brake area at a time is kept in a global holder and may send the
 * engage and release events; another area waits until the holder is empty.
 */
#include "game/controls/touch_areas.h"

#include "data/all_stats.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/joystick.h"
#include "engine/input/input.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/control_model.h"

namespace Morvale::Halcyn::Game {
namespace {

struct BrakeEventHolder {
    Ref<Brake> area;
};

Ref<Brake>& EventHolder() {
    return Global<BrakeEventHolder>().area;
}

bool BrakeKeyHeld() {
    // Keys count only while the game is active; a touch is not tied to that flag.
    return AllStats::Temporary().GameActive && (Input::Button0Held() || Input::Held(Key::Down) || Input::Held(Key::S));
}

} // namespace

void TouchFeedback::OnPointerDown(const Pointer& pointer) {
    touched = true;
    feedbackCanvasGroup->SetVisible(true);
    // The qualified call keeps to this class's version. An overriding `OnDrag` would move the
    // joystick before it has been placed and pressed.
    TouchFeedback::OnDrag(pointer);
    AnimateAlpha(true);
}

void TouchFeedback::OnDrag(const Pointer& pointer) {
    feedbackCanvasGroup->GetRect().SetWorldPosition(pointer.position);
}

void TouchFeedback::OnPointerUp(const Pointer&) {
    // Without a press there is nothing to fade, for example when `OnDeactivate` has already
    // cleared the flag.
    if (std::exchange(touched, false))
        AnimateAlpha(false);
}

void TouchFeedback::OnDeactivate() {
    touched = false;
    feedbackCanvasGroup->alpha = 0;
}

void TouchFeedback::AnimateAlpha(bool fadeIn) {
    // Two fades running together would both write the alpha.
    fadeAnimationCoroutine.Stop();
    fadeAnimationCoroutine = StartRoutine(FadeCR(fadeIn));
}

Routine TouchFeedback::FadeCR(bool fadeIn) {
    const float to = fadeIn ? 1 : 0;
    // Unscaled time keeps the fade going while game time stands still. A fade starts from the
    // opposite end, not from the current alpha. With a `fadeTime` of 0 the loop is skipped, so
    // nothing is divided by 0 and the final alpha is set at once.
    for (float timer = 0; timer < fadeTime;) {
        timer += Time::UnscaledDelta();
        feedbackCanvasGroup->alpha = Lerp(1 - to, to, timer / fadeTime);
        co_await NextFrame{};
    }
    feedbackCanvasGroup->alpha = to;
    feedbackCanvasGroup->SetVisible(fadeIn);
}

void NewAnalogControl::OnFirstFrame() {
    Subscribe(*this, Event::OnCloseOptionPanel, &NewAnalogControl::SetJoystickRectTransform);
    SetJoystickRectTransform();
}

void NewAnalogControl::SetJoystickRectTransform() {
    // A sensibility of 0 gives `minWidth` and 1 gives `maxWidth`; 0.25 between 200 and 400 gives
    // 250.
    joystickRectTransform->SetLength(Orientation::Horizontal,
                                     Lerp(minWidth, maxWidth, AllStats::Global().NormalizedSensibility));
}

void NewAnalogControl::OnPointerDown(const Pointer& pointer) {
    TouchFeedback::OnPointerDown(pointer);
    joystick->SetVisible(true);
    // Moved before it receives the press, so that it handles the press from its new place.
    joystick->GetRect().SetWorldPosition(pointer.position);
    joystick->OnPointerDown(pointer);
}

void NewAnalogControl::OnDrag(const Pointer& pointer) {
    TouchFeedback::OnDrag(pointer);
    joystick->OnDrag(pointer);
}

void NewAnalogControl::OnPointerUp(const Pointer& pointer) {
    TouchFeedback::OnPointerUp(pointer);
    joystick->OnPointerUp(pointer);
    joystick->SetVisible(false);
}

bool Brake::HasRegisteredEvent() const {
    return EventHolder() == this;
}

void Brake::OnActivate() {
    // An area switched off and on again while it waits must not queue a second request.
    if (std::exchange(isWaitingToRegister, true))
        return;
    PredicatedEvent(
        *this, [] { return !EventHolder(); }, &Brake::TakeEvents);
}

void Brake::TakeEvents() {
    isWaitingToRegister = false;
    // The holder may come free while this area is inactive. It then takes nothing, and the cleared
    // flag lets the next activation ask again.
    if (!Running())
        return;
    Register(*this, Event::OnBrakeEngage);
    Register(*this, Event::OnBrakeRelease);
    EventHolder() = this;
}

void Brake::OnDeactivate() {
    TouchFeedback::OnDeactivate();
    // Must come before the events are unregistered: a held brake still sends its release while
    // this area is the holder.
    SetPressed(false);
    if (!HasRegisteredEvent())
        return;
    Unregister(*this, Event::OnBrakeEngage);
    Unregister(*this, Event::OnBrakeRelease);
    // Lets a waiting area take over.
    EventHolder() = nullptr;
}

void Brake::OnPointerDown(const Pointer& pointer) {
    TouchFeedback::OnPointerDown(pointer);
    Refresh();
}

void Brake::OnPointerUp(const Pointer& pointer) {
    TouchFeedback::OnPointerUp(pointer);
    Refresh();
}

void Brake::Refresh() {
    // Letting go of the touch while a key is held keeps the brake on, and the other way round.
    SetPressed(Running() && (Touched() || BrakeKeyHeld()));
}

void Brake::SetPressed(bool value) {
    if (std::exchange(pressed, value) == value)
        return;
    ControlModel::OnBrakeInput(value);
    // The control signal above goes out from every area, but these events only from the holder,
    // which has registered them.
    if (HasRegisteredEvent())
        Invoke(*this, value ? Event::OnBrakeEngage : Event::OnBrakeRelease);
}

} // namespace Morvale::Halcyn::Game

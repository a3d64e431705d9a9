#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// The mouse or one finger. Positions are world positions of the canvas: units from the bottom left of the screen.
struct Pointer {
    int id = 0; ///< `Platform::mousePointer`, or a finger from 0
    Vec2 position{0};
    Vec2 delta{0}; ///< since its previous event
    Vec2 pressPosition{0};
    bool dragging = false;
};

// A component hears the pointer by also deriving from these. Its object's rectangle then stops the pointer, with or
// without an image. An event goes to the topmost object under the pointer, or to its nearest ancestor that has a
// running handler of that kind.

class PressHandler {
public:
    /// These two also reach the ancestors' handlers: when the first pointer arrives, and when the last one leaves.
    /// A finger enters just before it goes down and exits just after it goes up.
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    /// One pointer at a time holds an object; others that land on it meanwhile are ignored.
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down, wherever the pointer is. A press that is called off (an ancestor starts to drag, the object
    /// is deactivated, the application pauses) gets an exit and then this.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, if the pointer is still on the object and did not drag.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// Any kind of button: the driver lists and clicks these.
class Clickable : public PressHandler {
public:
    virtual bool Interactable() const = 0;

protected:
    ~Clickable() = default;
};

class DragHandler {
public:
    /// A pointer went down on it or on a descendant.
    virtual void OnDragPossible(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// After the up.
    virtual void OnEndDrag(const Pointer&) {}
    /// How far the pointer must move, in canvas units, before it drags.
    virtual float DragThreshold() const { return 8; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive notches are away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace Engine

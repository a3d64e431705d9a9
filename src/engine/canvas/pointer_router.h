#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/object.h"
#include "platform/input_event.h"

#include <map>

namespace Engine {

/// Turns the frame's input events into calls of the handlers in pointer.h.
class PointerRouter : public Tracked {
public:
    using Handlers = std::vector<Ref<Component>>;

    PointerRouter();

    void Route();

    /// In canvas units.
    static Vec2 PositionOf(const Platform::PointerEvent& event);
    /// The press handlers that hear of a press on that object, which may be null.
    static Handlers PressHandlersFor(Object* hit);

private:
    struct Contact {
        Pointer pointer;
        Handlers hovered, pressed, dragged;
        bool hoverSuspended = false; ///< a drag has taken the press from what is under it
    };

    void Handle(const Platform::PointerEvent& event);
    void Handle(const Platform::WheelEvent& event);
    void Move(Contact& contact, Vec2 position);
    void Press(Contact& contact);
    void Release(Contact& contact);
    void EndDrag(Contact& contact);
    void CallOffPress(Contact& contact);
    void CallOffEverything();
    /// Gives what is under the pointer.
    Ref<Object> RefreshHover(Contact& contact);
    void SetHover(Contact& contact, Handlers now);
    Handlers NotInOthers(const Contact& contact, Handlers Contact::*list, Handlers handlers) const;

    std::map<int, Contact> contacts; ///< the fingers that are down, and the mouse once it has been seen
};

} // namespace Engine

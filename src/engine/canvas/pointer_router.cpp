/*
 * Follows each pointer as a contact that remembers which handlers it hovers, presses and may drag,
 * and sends them the matching calls. Route first repairs contacts whose handlers have stopped or
 * whose surroundings have moved, then plays the frame's events in order. Handlers can re-enter
 * this code, for instance by pausing, so lists are swapped out of the contact before their calls
 * go out. Contacts are erased only when a finger goes up, which keeps the loops over them valid.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace Engine {

namespace {

using Handlers = PointerRouter::Handlers;

template <class Handler>
Handlers RunningOn(const Object& object) {
    Handlers found;
    for (const auto& component : object.Components())
        if (component->Running() && dynamic_cast<Handler*>(component.get()))
            found.emplace_back(component.get());
    return found;
}

// The first object upwards with a running handler decides. If it is not interactable the answer is
// empty and the search ends, so a disabled button does not pass its press on to an ancestor.
template <class Handler>
Handlers Nearest(Object* hit) {
    for (Object* object = hit; object; object = object->Parent())
        if (Handlers found = RunningOn<Handler>(*object); !found.empty())
            return ContextOf(*object).interactable ? found : Handlers{};
    return {};
}

// Unlike `Nearest`, this steps over an object that is not interactable and goes on to its
// ancestors.
Handlers AllPressHandlersAbove(Object* hit) {
    Handlers all;
    for (Object* object = hit; object; object = object->Parent())
        if (const Handlers found = RunningOn<PressHandler>(*object); !found.empty() && ContextOf(*object).interactable)
            all.insert(all.end(), found.begin(), found.end());
    return all;
}

/// Takes copies: a handler may do anything, even pause the application, which clears the lists.
template <class Handler, class Parameter>
void Send(Handlers handlers, void (Handler::*method)(Parameter), std::decay_t<Parameter> argument) {
    // Each reference is looked up just before its call, so a handler that is gone by then is
    // skipped.
    for (const auto& component : handlers)
        if (auto* handler = dynamic_cast<Handler*>(component.Get()))
            Guarded([&] { (handler->*method)(argument); });
}

bool Holds(const Handlers& handlers, const Ref<Component>& handler) {
    return std::ranges::find(handlers, handler) != handlers.end();
}

Handlers Without(Handlers handlers, const Handlers& unwanted) {
    std::erase_if(handlers, [&](const auto& handler) { return Holds(unwanted, handler); });
    return handlers;
}

// False for an empty list, so a contact without a press or drag is left alone.
bool AnyStopped(const Handlers& handlers) {
    return std::ranges::any_of(handlers, [](const auto& handler) { return !handler || !handler->Running(); });
}

// The first entry is enough for pressed and dragged lists, since `Nearest` takes all handlers from
// one object.
const Object* ObjectOf(const Handlers& handlers) {
    return !handlers.empty() && handlers.front() ? &handlers.front()->GetObject() : nullptr;
}

} // namespace

PointerRouter::PointerRouter() {
    // The releases that happen while the application is in the background never arrive.
    Runtime::Current().onPause.Connect(*this, [this](bool paused) {
        if (paused)
            CallOffEverything();
    });
}

Vec2 PointerRouter::PositionOf(const Platform::PointerEvent& event) {
    // Events count y as a fraction from the top: on an 800 by 600 canvas, (0.25, 0.25) becomes
    // (200, 450).
    return Vec2(event.x, 1 - event.y) * Canvas::ScreenSize();
}

Handlers PointerRouter::PressHandlersFor(Object* hit) {
    return Nearest<PressHandler>(hit);
}

void PointerRouter::Route() {
    for (auto& [id, contact] : contacts) {
        if (AnyStopped(contact.pressed))
            CallOffPress(contact);
        if (AnyStopped(contact.dragged))
            EndDrag(contact);
        // Needed even without events, because objects can move under a pointer that rests.
        RefreshHover(contact);
    }
    for (const Platform::InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<Platform::PointerEvent>(&event))
            Handle(*pointer);
        else if (const auto* wheel = std::get_if<Platform::WheelEvent>(&event))
            Handle(*wheel);
    }
}

void PointerRouter::Handle(const Platform::PointerEvent& event) {
    using Kind = Platform::PointerEvent::Kind;
    const bool finger = event.id != Platform::mousePointer;
    if (finger && event.kind != Kind::Down && !contacts.contains(event.id))
        return;

    const Vec2 position = PositionOf(event);
    Contact& contact = contacts.try_emplace(event.id, Contact{{event.id, position}}).first->second;
    if (event.kind == Kind::Down) {
        // A contact may still hold a press whose release never came. It ends before the move, so
        // that the jump to the new position does not count as dragging.
        CallOffPress(contact);
        EndDrag(contact);
    }
    Move(contact, position);
    if (event.kind == Kind::Down)
        Press(contact);
    if (event.kind == Kind::Up) {
        Release(contact);
        if (finger) {
            SetHover(contact, {});
            contacts.erase(event.id);
        }
    }
}

void PointerRouter::Handle(const Platform::WheelEvent& event) {
    const auto mouse = contacts.find(Platform::mousePointer);
    if (mouse == contacts.end())
        return;
    Object* hit = CanvasSystem::Instance().ObjectAt(mouse->second.pointer.position);
    Send(Nearest<WheelHandler>(hit), &WheelHandler::OnWheel, event.notches);
}

void PointerRouter::Move(Contact& contact, Vec2 position) {
    Pointer& pointer = contact.pointer;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (pointer.delta == Vec2(0))
        return;
    RefreshHover(contact);
    // Checked after the hover calls, which may have stopped a handler. It also ensures that the
    // front reference used below is not null.
    if (contact.dragged.empty() || AnyStopped(contact.dragged))
        return;

    if (!pointer.dragging) {
        const float threshold = dynamic_cast<DragHandler&>(*contact.dragged.front()).DragThreshold();
        // Measured in a straight line from the press. With a threshold of 8, moving by (5, 5) is
        // 7.07 and waits, while (6, 6) is 8.49 and starts the drag.
        if (glm::distance(position, pointer.pressPosition) < threshold)
            return;
        pointer.dragging = true;
        // A list that scrolls takes the press from the button inside it. An object that handles
        // both keeps its press and still gets the up, but no click.
        if (ObjectOf(contact.pressed) != ObjectOf(contact.dragged)) {
            contact.hoverSuspended = true;
            CallOffPress(contact);
        }
        Send(contact.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(contact.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Press(Contact& contact) {
    const Ref<Object> hit = RefreshHover(contact);
    contact.pointer.pressPosition = contact.pointer.position;
    // Both lists are settled before any handler hears of the press. What another contact already
    // holds is left out.
    contact.pressed = NotInOthers(contact, &Contact::pressed, Nearest<PressHandler>(hit.Get()));
    contact.dragged = NotInOthers(contact, &Contact::dragged, Nearest<DragHandler>(hit.Get()));
    Send(contact.pressed, &PressHandler::OnPointerDown, contact.pointer);
    Send(contact.dragged, &DragHandler::OnDragPossible, contact.pointer);
}

void PointerRouter::Release(Contact& contact) {
    const Ref<Object> hit = RefreshHover(contact);
    const Handlers pressed = std::exchange(contact.pressed, {});
    // Judged before the up is sent, as that may change the scene. With nothing pressed and nothing
    // hit, both sides are null and equal, but the list is empty and no one is called.
    const bool clicks = !contact.pointer.dragging && ObjectOf(Nearest<PressHandler>(hit.Get())) == ObjectOf(pressed);
    Send(pressed, &PressHandler::OnPointerUp, contact.pointer);
    if (clicks && !AnyStopped(pressed))
        Send(pressed, &PressHandler::OnPointerClick, contact.pointer);
    EndDrag(contact);
}

void PointerRouter::EndDrag(Contact& contact) {
    // Emptied first, so a nested call finds nothing left to end. Only a drag that passed the
    // threshold hears of its end.
    const Handlers dragged = std::exchange(contact.dragged, {});
    if (contact.pointer.dragging)
        Send(dragged, &DragHandler::OnEndDrag, contact.pointer);
    contact.pointer.dragging = false;
    contact.hoverSuspended = false;
}

void PointerRouter::CallOffPress(Contact& contact) {
    if (contact.pressed.empty())
        return;
    // The exit comes first so that a button which clicks on "up while inside" does not. One that another pointer is
    // over has had no exit, so it is left and entered again.
    SetHover(contact, {});
    const Handlers pressed = std::exchange(contact.pressed, {});
    // The inner call keeps what no other contact hovers, and this takes the rest: if {a, b} were
    // pressed and another pointer is over b, the result is {b}.
    const Handlers stillHovered = Without(pressed, NotInOthers(contact, &Contact::hovered, pressed));
    const Pointer pointer = contact.pointer;
    Send(stillHovered, &PressHandler::OnPointerExit, pointer);
    Send(pressed, &PressHandler::OnPointerUp, pointer);
    Send(stillHovered, &PressHandler::OnPointerEnter, pointer);
}

void PointerRouter::CallOffEverything() {
    // All hovers go first. Otherwise the second loop would find other pointers still hovering and
    // send enters again.
    for (auto& [id, contact] : contacts)
        SetHover(contact, {});
    for (auto& [id, contact] : contacts) {
        CallOffPress(contact);
        EndDrag(contact);
        // Must follow `EndDrag`, which resets it. Fingers then hover nothing until their next down
        // or up, while the mouse carries on.
        contact.hoverSuspended = id != Platform::mousePointer;
    }
}

Ref<Object> PointerRouter::RefreshHover(Contact& contact) {
    const Ref<Object> hit = CanvasSystem::Instance().ObjectAt(contact.pointer.position);
    SetHover(contact, contact.hoverSuspended ? Handlers{} : AllPressHandlersAbove(hit.Get()));
    return hit;
}

void PointerRouter::SetHover(Contact& contact, Handlers now) {
    // The new list is stored before the calls. Moving between two children of one parent leaves
    // the parent in both lists, so it hears nothing.
    const Handlers before = std::exchange(contact.hovered, now);
    Send(NotInOthers(contact, &Contact::hovered, Without(before, now)), &PressHandler::OnPointerExit, contact.pointer);
    Send(NotInOthers(contact, &Contact::hovered, Without(now, before)), &PressHandler::OnPointerEnter, contact.pointer);
}

Handlers PointerRouter::NotInOthers(const Contact& contact, Handlers Contact::*list, Handlers handlers) const {
    for (const auto& [id, other] : contacts)
        if (&other != &contact)
            handlers = Without(std::move(handlers), other.*list);
    return handlers;
}

} // namespace Engine

/*
 * Keeps the enrolled canvases and hooks two steps into the runtime, one for pointers and one for
 * layout. Both drawing order and hit testing rest on `Walk`, which visits the canvases from back
 * to front and passes a context down each tree. `InOrder` supplies the canvases and drops the dead
 * references on the way, so it has to run before code that reads through them.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/scene/global.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace Engine {

namespace {

bool StopsPointer(LayoutRect& rect) {
    for (const auto& element : rect.Elements())
        if (element->Enabled() && element->StopsPointer())
            return true;
    // Handlers count even without an element that stops the pointer, so an object that listens for
    // presses, drags or the wheel can be hit by its rectangle alone.
    return std::ranges::any_of(rect.GetObject().Components(), [](const auto& component) {
        return component->Running() &&
               (dynamic_cast<PressHandler*>(component.get()) || dynamic_cast<DragHandler*>(component.get()) ||
                dynamic_cast<WheelHandler*>(component.get()));
    });
}

} // namespace

void ApplyInfluence(LayoutRect& rect, CanvasContext& context) {
    for (const auto& element : rect.Elements())
        if (element->Enabled())
            element->Influence(context);
}

CanvasSystem& CanvasSystem::Instance() {
    return Global<CanvasSystem>();
}

CanvasSystem::CanvasSystem() {
    Runtime::Current().AddStep(Phase::Pointers, [this] {
        // After a resize the rectangles are out of date until the layout step, so pointers would
        // be tested against old places. The zero start value forces a layout before the first
        // routing.
        if (laidOutFor != Canvas::ScreenSize())
            LayOut();
        pointers.Route();
    });
    Runtime::Current().AddStep(Phase::Layout, [this] { LayOut(); });
}

std::vector<Canvas*> CanvasSystem::InOrder() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> active;
    for (const auto& canvas : canvases)
        if (canvas->GetObject().ActiveInHierarchy())
            active.insert(std::ranges::upper_bound(active, canvas->sortOrder, {}, &Canvas::sortOrder), canvas.Get());
    return active;
}

void CanvasSystem::LayOut() {
    laidOutFor = Canvas::ScreenSize();
    for (Canvas* canvas : InOrder()) {
        const Object* parent = canvas->GetObject().Parent();
        // A canvas below another one is skipped here; only the outermost starts a relayout.
        if (!parent || !parent->FindInParents<Canvas>())
            canvas->GetRect().Relayout();
    }
}

// Reads through each reference without a null check, relying on `InOrder` having just removed the
// dead ones.
bool CanvasSystem::HasCanvas(const Object& object) const {
    return std::ranges::any_of(canvases, [&](const Ref<Canvas>& canvas) { return &canvas->GetObject() == &object; });
}

void CanvasSystem::Walk(const Visitor& visitor) {
    for (Canvas* canvas : InOrder())
        WalkFrom(canvas->GetRect(), ContextOf(canvas->GetObject()), visitor);
}

// The context already includes the rectangle's own influence. Alpha only multiplies down the tree,
// so at 0 the whole branch can be left out.
void CanvasSystem::WalkFrom(LayoutRect& rect, const CanvasContext& context, const Visitor& visitor) {
    if (context.alpha <= 0)
        return;
    visitor(rect, context);
    for (Object& child : rect.GetObject().Children()) {
        // A child with its own canvas is left to `Walk`, which visits it in its own order;
        // entering it here would visit it twice.
        if (!child.ActiveSelf() || HasCanvas(child))
            continue;
        LayoutRect& childRect = RectOf(child);
        CanvasContext inner = context;
        ApplyInfluence(childRect, inner);
        WalkFrom(childRect, inner, visitor);
    }
}

Object* CanvasSystem::ObjectAt(Vec2 point) {
    Object* topmost = nullptr;
    Walk([&](LayoutRect& rect, const CanvasContext& context) {
        if (context.blocksPointer && context.clip.Contains(point) && rect.LocalArea().Contains(rect.ToLocal(point)) &&
            StopsPointer(rect))
            topmost = &rect.GetObject();
    });
    return topmost;
}

} // namespace Engine

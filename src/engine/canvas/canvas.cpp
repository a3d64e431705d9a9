/*
 * Converts between screen pixels and canvas units, and works out what an object inherits from the
 * tree above it. Groups and clips change a `CanvasContext` that is passed down from the root, each
 * one only narrowing what it received.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/math/scalar.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace Engine {

namespace {

Vec2 ScreenPixels() {
    return glm::max(Vec2(Runtime::Current().ScreenSize()), Vec2(1));
}

} // namespace

Canvas::Canvas(int sortOrder) : sortOrder(sortOrder) {
    CanvasSystem::Instance().Enrol(*this);
}

Vec2 Canvas::ScreenSize() {
    return glm::max(ScreenPixels() / PixelsPerUnit(), referenceSize);
}

float Canvas::PixelsPerUnit() {
    // The smaller scale wins so that the whole reference fits: 1920x1200 gives min(1.5, 1.67) =
    // 1.5, and a screen of 1280x800 units.
    const Vec2 scale = ScreenPixels() / referenceSize;
    return std::min(scale.x, scale.y);
}

LayoutRect& AddCanvas(Scene& scene, std::string name, int sortOrder) {
    LayoutRect& rect = RectOf(scene.AddObject(std::move(name)));
    rect.Add<Canvas>(sortOrder);
    return rect;
}

void CanvasGroup::Influence(CanvasContext& context) {
    context.alpha *= Clamp01(alpha);
    context.interactable &= interactable;
    context.blocksPointer &= blocksPointer;
}

void RectClip::Influence(CanvasContext& context) {
    context.clip = context.clip.Intersection(GetRect().WorldArea());
}

// Recurses to the root first, then applies each level on the way back. A canvas resets the clip
// before its own elements take effect, so a `RectClip` beside it still cuts.
CanvasContext ContextOf(Object& object) {
    const Rect screen{{0, 0}, Canvas::ScreenSize()};
    CanvasContext context = object.Parent() ? ContextOf(*object.Parent()) : CanvasContext{.clip = screen};
    if (const auto* canvas = object.Find<Canvas>()) {
        context.clip = screen;
        if (!canvas->Enabled())
            context.alpha = 0;
    }
    if (auto* rect = object.Find<LayoutRect>())
        ApplyInfluence(*rect, context);
    return context;
}

} // namespace Engine

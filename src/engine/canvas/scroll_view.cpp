#include "engine/canvas/scroll_view.h"

#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace Engine {

namespace {

// Rates are per second: after t seconds, exp(-rate * t) is left.
constexpr float friction = 3;
constexpr float overstretchedFriction = 30;
constexpr float springRate = 14;
constexpr float wheelRate = 22;
constexpr float velocityTrackingRate = 18;

constexpr float restSpeed = 8;       ///< units a second
constexpr float restDistance = 0.1f; ///< units
constexpr float stretchLimit = 120;  ///< units that an endless pull would give
constexpr float longestStep = 0.05f; ///< seconds
constexpr float shortestIndicator = 0.08f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

Vec2 Inside(const Rect& travel, Vec2 position) {
    return glm::clamp(position, travel.min, travel.max);
}

} // namespace

LayoutRect& ScrollView::Viewport() const {
    return RectOf(*content->GetObject().Parent());
}

/// The anchored positions at which the content covers the viewport.
Rect ScrollView::Travel() {
    const Rect view = Viewport().LocalArea();
    const Vec2 position = content->AnchoredPosition();
    const Vec2 corner = Vec2(content->GetObject().LocalPosition()) + content->LocalArea().min - position;
    const Vec2 excess = content->Size() - view.Size();
    const Vec2 highest = view.min - corner - glm::min(excess, Vec2(0)) * content->Pivot();
    return {highest - glm::max(excess, Vec2(0)), highest};
}

Vec2 ScrollView::OnFreeAxes(Vec2 wanted) const {
    const Vec2 now = content->AnchoredPosition();
    return {horizontal ? wanted.x : now.x, vertical ? wanted.y : now.y};
}

Vec2 ScrollView::NormalizedPosition() {
    const Rect travel = Travel();
    Vec2 normalized = Anchor::topLeft;
    for (int axis = 0; axis < 2; ++axis)
        if (travel.Size()[axis] > restDistance)
            normalized[axis] = (travel.max - content->AnchoredPosition())[axis] / travel.Size()[axis];
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(Orientation::Horizontal, position.x);
    SetNormalizedPosition(Orientation::Vertical, position.y);
}

void ScrollView::SetNormalizedPosition(Orientation side, float position) {
    content->Relayout();
    Vec2 wanted = content->AnchoredPosition();
    wanted[IndexOf(side)] = Travel().At(Vec2(1 - position))[IndexOf(side)];
    StopMovement();
    SetContentPosition(OnFreeAxes(wanted));
}

void ScrollView::Reveal(LayoutRect& item) {
    content->Relayout();
    LayoutRect& viewport = Viewport();
    const Rect view = viewport.LocalArea(), world = item.WorldArea();
    const Vec2 shift = glm::max(view.min - viewport.ToLocal(world.min), Vec2(0)) +
                       glm::min(view.max - viewport.ToLocal(world.max), Vec2(0));
    StopMovement();
    SetContentPosition(OnFreeAxes(Inside(Travel(), content->AnchoredPosition() + shift)));
}

void ScrollView::StopMovement() {
    velocity = wheelRemaining = Vec2(0);
}

void ScrollView::SetContentPosition(Vec2 position) {
    content->SetAnchoredPosition(position);
}

void ScrollView::Influence(CanvasContext& context) {
    context.clip = context.clip.Intersection(GetRect().WorldArea());
}

void ScrollView::OnLateFrame() {
    if (!content)
        return;
    const float seconds = std::min(Time::UnscaledDelta(), longestStep);
    if (!dragging) {
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        const Vec2 measured = (content->AnchoredPosition() - previousPosition) / seconds;
        velocity = Lerp(measured, velocity, Decay(velocityTrackingRate, seconds));
    }
    OnMoved();
    ShowIndicator();
    if (const Vec2 position = content->AnchoredPosition(); std::exchange(previousPosition, position) != position)
        onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect travel = Travel();
    const Vec2 start = content->AnchoredPosition();
    const Vec2 wheelMove =
        glm::length(wheelRemaining) < restDistance ? wheelRemaining : wheelRemaining * (1 - Decay(wheelRate, seconds));
    wheelRemaining -= wheelMove;

    Vec2 position = start + wheelMove + velocity * seconds;
    const Vec2 allowed = Inside(travel, position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - allowed[axis];
        velocity[axis] *= Decay(beyond == 0 ? friction : overstretchedFriction, seconds);
        if (std::abs(velocity[axis]) < restSpeed)
            velocity[axis] = 0;
        const bool springs = elastic && std::abs(beyond) > restDistance;
        position[axis] = allowed[axis] + (springs ? beyond * Decay(springRate, seconds) : 0);
    }
    // The travel is worked out from the position, so at rest it differs by rounding errors; those are not moves.
    constexpr float roundingError = 0.005f;
    if (position = OnFreeAxes(position); glm::distance(position, start) > roundingError)
        SetContentPosition(position);
}

void ScrollView::ShowIndicator() {
    if (!indicator)
        return;
    const int axis = IndexOf(vertical ? Orientation::Vertical : Orientation::Horizontal);
    const float inView = Viewport().Size()[axis], whole = content->Size()[axis];
    indicator->SetEnabled(whole > inView + restDistance);
    if (!indicator->Enabled())
        return;
    const float share = std::max(inView / whole, shortestIndicator);
    Vec2 from{0}, to{1};
    from[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - share);
    to[axis] = from[axis] + share;
    indicator->GetRect().SetAnchors(from, to);
}

void ScrollView::OnDeactivate() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnDragPossible(const Pointer&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!content)
        return;
    dragging = true;
    dragStartPointer = Viewport().ToLocal(pointer.position - pointer.delta);
    dragStartContent = content->AnchoredPosition();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!dragging)
        return;
    const Vec2 wanted = dragStartContent + Viewport().ToLocal(pointer.position) - dragStartPointer;
    const Vec2 allowed = Inside(Travel(), wanted), beyond = wanted - allowed;
    const Vec2 stretch = elastic ? beyond * stretchLimit / (glm::abs(beyond) + 2 * stretchLimit) : Vec2(0);
    SetContentPosition(OnFreeAxes(allowed + stretch));
}

void ScrollView::OnEndDrag(const Pointer&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (!content || dragging)
        return;
    const Vec2 position = content->AnchoredPosition();
    const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * wheelStep;
    const Rect travel = Travel();
    wheelRemaining = Inside(travel, position + wheelRemaining + step) - Inside(travel, position);
    velocity = Vec2(0);
}

} // namespace Engine

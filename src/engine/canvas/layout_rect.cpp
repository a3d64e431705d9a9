/*
 * Turns anchors, pivot, size delta and layout placements into an area and a local position, from
 * the screen or the parent's area downwards. Setters call Sync, which binds the rectangle to its
 * current parent, and then Resolve, which passes a changed area on to the children bound to it.
 * Relayout settles widths throughout the tree before heights, so a height may depend on a final
 * width. Other code may move the object directly; a position that differs from the last written
 * one reveals this.
 */
#include "engine/canvas/layout_rect.h"

#include "engine/canvas/canvas.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

/// The rectangle that the object hangs in; none at the top of a canvas.
LayoutRect* RectAbove(const Object& object) {
    Object* parent = object.Parent();
    const bool onCanvas = parent && (parent->FindInParents<LayoutRect>() || parent->FindInParents<CanvasElement>());
    // Gives the parent a rectangle if it has none, so that the chain up to the canvas has no gaps.
    return onCanvas ? &RectOf(*parent) : nullptr;
}

} // namespace

LayoutRect& AddRect(Object& parent, std::string name) {
    return RectOf(parent.AddChild(std::move(name)));
}

LayoutRect& RectOf(Object& object) {
    auto* rect = object.Find<LayoutRect>();
    return rect ? *rect : object.Add<LayoutRect>();
}

LayoutRect& CanvasElement::GetRect() const {
    if (!rect)
        rect = RectOf(GetObject());
    return *rect;
}

LayoutRect& LayoutRect::Stretch(Margins margins) {
    return Span({0, 0}, {1, 1}, margins);
}

LayoutRect& LayoutRect::Span(Vec2 from, Vec2 to, Margins margins) {
    SetAnchors(from, to);
    SetSizeDelta(-margins.Total());
    // With margins of 10 and 30 and a pivot of 0.5 the offset is -10 and the size delta -40. In a
    // parent 200 wide that is 160 about 90, thus from 10 to 170. The pivot is read here, so it
    // must be set before.
    SetAnchoredPosition(margins.Inset({}).At(pivot));
    return *this;
}

LayoutRect& LayoutRect::Pin(Vec2 anchor, Vec2 fixedSize, Vec2 offset) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(fixedSize);
    SetAnchoredPosition(offset);
    return *this;
}

LayoutRect& LayoutRect::Dock(Vec2 edge, float thickness, Margins margins) {
    // The axis that the thickness is measured on: vertical for the top and bottom edges,
    // horizontal for the left and right ones.
    const int across = edge.x == Anchor::center.x ? 1 : 0;
    Vec2 from{0}, to{1}, delta = -margins.Total();
    from[across] = to[across] = edge[across];
    delta[across] = thickness;
    SetPivot(edge);
    Span(from, to, margins);
    // Span has just set the size delta from the margins on both axes, so the thickness has to be
    // put in afterwards.
    SetSizeDelta(delta);
    return *this;
}

LayoutRect& LayoutRect::Flex(float share) {
    flex = share;
    return *this;
}

LayoutRect& LayoutRect::IgnoreLayout() {
    ignoreLayout = true;
    return *this;
}

Vec2 LayoutRect::AnchoredPosition() {
    Sync();
    const Vec2 local(GetObject().LocalPosition());
    // After a move from outside the stored offset is stale, and the real position counts.
    return local == written ? anchoredPosition : local - origin;
}

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void LayoutRect::SetPivot(Vec2 value) {
    Sync();
    pivot = value;
    Resolve();
}

void LayoutRect::SetSizeDelta(Vec2 value) {
    Sync();
    if (std::exchange(sizeDelta, value) != value)
        Resolve();
}

void LayoutRect::SetAnchoredPosition(Vec2 value) {
    Sync();
    // Marks the current position as known; otherwise Resolve would take an outside move for newer
    // and replace the value set here.
    written = Vec2(GetObject().LocalPosition());
    anchoredPosition = value;
    carriedOver = false;
    Resolve();
}

Vec2 LayoutRect::Size() {
    Sync();
    return size;
}

void LayoutRect::SetSize(Vec2 value) {
    Sync();
    // The reverse of the sum in Resolve: a width of 300 in a parent of 400 with anchors 0 and 0.5
    // needs a delta of 100. A length given by Place still overrides it.
    SetSizeDelta(value - ParentArea().Size() * (anchorMax - anchorMin));
}

void LayoutRect::SetLength(Orientation side, float length) {
    Sync();
    const int axis = IndexOf(side);
    Vec2 delta = sizeDelta;
    delta[axis] = length - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    SetSizeDelta(delta);
}

Rect LayoutRect::LocalArea() {
    Sync();
    return area;
}

Rect LayoutRect::WorldArea() {
    const Rect local = LocalArea();
    // Starts inside out, so that the first corner replaces both bounds. A turned rectangle yields
    // the upright box around it.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Anchor::bottomLeft, Anchor::bottomRight, Anchor::topLeft, Anchor::topRight}) {
        const Vec2 point(GetObject().TransformPoint({local.At(corner), 0}));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec2 LayoutRect::WorldPosition() {
    Sync();
    return Vec2(GetObject().Position());
}

void LayoutRect::SetWorldPosition(Vec2 position) {
    Sync();
    GetObject().SetPosition({position, GetObject().Position().z});
}

Vec2 LayoutRect::ToLocal(Vec2 worldPoint) {
    Sync();
    const Mat4& world = GetObject().WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // A rectangle scaled to nothing has no inverse; the answer is then a point far away from any
    // ordinary area.
    if (glm::determinant(axes) == 0)
        return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(axes) * (worldPoint - Vec2(world[3]));
}

void LayoutRect::Relayout() {
    // The width pass fills this list with parents before their children, and the height pass keeps
    // that order.
    std::vector<LayoutRect*> arranged;
    ArrangeWidths(arranged);
    for (LayoutRect* rect : arranged)
        rect->Arrange(Orientation::Vertical);
}

float LayoutRect::ContentLength(Orientation side) {
    float length = 0;
    for (const auto& element : Elements()) {
        if (!element->Enabled())
            continue;
        // An element that arranges children answers alone, even if an earlier one measured more.
        // Without such an element the longest measure wins.
        if (element->ArrangesChildren())
            return element->Measure(side);
        length = std::max(length, element->Measure(side));
    }
    return length;
}

void LayoutRect::Place(Orientation side, float start, float length) {
    Sync();
    const Placement wanted{start, length};
    if (std::exchange(placement[IndexOf(side)], wanted) != wanted)
        Resolve();
    // A rectangle carried over from another parent still has the offset that kept it in place;
    // dropping it lets the rectangle settle in its slot.
    if (carriedOver)
        SetAnchoredPosition({0, 0});
}

const std::vector<Ref<CanvasElement>>& LayoutRect::Elements() {
    const auto& components = GetObject().Components();
    // Components are only ever appended, so an unchanged count with the same last one means the same components.
    if (components.size() != componentsSeen || lastComponentSeen != components.back().get()) {
        componentsSeen = components.size();
        lastComponentSeen = components.back().get();
        elements.clear();
        for (CanvasElement* element : GetObject().FindAll<CanvasElement>())
            elements.emplace_back(element);
    }
    return elements;
}

void LayoutRect::OnWake() {
    Sync();
}

Rect LayoutRect::ParentArea() const {
    return parent ? parent->area : Rect{{0, 0}, Canvas::ScreenSize()};
}

void LayoutRect::Sync() {
    // A rectangle at the top has no parent to pass on a new screen size, so it resolves at every
    // Sync.
    if (!bound || GetObject().Parent() != boundTo)
        Bind();
    else if (!parent)
        Resolve();
}

void LayoutRect::Bind() {
    LayoutRect* above = RectAbove(GetObject());
    if (above)
        above->Sync();
    // A position changed since the last write is taken as deliberate, for instance when a change
    // of parent kept the place on the screen.
    carriedOver = bound && Vec2(GetObject().LocalPosition()) != written;
    const bool keepsSize = carriedOver && parent && above;
    parent = above;
    boundTo = GetObject().Parent();
    bound = true;
    // The old placement came from the former parent's layout and means nothing under the new one.
    placement = {};

    const Rect outer = ParentArea();
    // Moving a width of 400 into a parent of 200 with anchors 0 and 1 gives a delta of 200, so the
    // width stays.
    if (keepsSize)
        sizeDelta = size - outer.Size() * (anchorMax - anchorMin);
    // Resolve subtracts origin from the present position, so origin must already belong to the new
    // parent for the rectangle to stay put.
    if (carriedOver)
        origin = outer.At(anchorMin + (anchorMax - anchorMin) * pivot);
    Resolve();
}

void LayoutRect::Resolve() {
    Object& self = GetObject();
    const Vec3 local = self.LocalPosition();
    // Must come before origin changes, since the outside move was made relative to the old one.
    if (Vec2(local) != written)
        anchoredPosition = Vec2(local) - origin;

    const Rect outer = ParentArea();
    size = outer.Size() * (anchorMax - anchorMin) + sizeDelta;
    origin = outer.At(anchorMin + (anchorMax - anchorMin) * pivot);
    for (int axis = 0; axis < 2; ++axis) {
        if (const auto& placed = placement[axis]) {
            size[axis] = placed->length;
            // A placement replaces the anchors on its axis: a parent starting at -200, start 10,
            // length 100 and pivot 0.5 give -140.
            origin[axis] = outer.min[axis] + placed->start + placed->length * pivot[axis];
        }
    }
    written = origin + anchoredPosition;
    if (written != Vec2(local))
        self.SetLocalPosition({written, local.z});

    // The area is relative to the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect resolved{-size * pivot, size * (1.0f - pivot)};
    // Children depend on this area alone, so an unchanged one ends the descent; a mere move
    // reaches them through the transform.
    if (std::exchange(area, resolved) == resolved)
        return;
    for (Object& child : self.Children())
        if (auto* rect = child.Find<LayoutRect>(); rect && rect->parent == this)
            rect->Resolve();
}

void LayoutRect::ReleasePlacement() {
    if (!placement[0] && !placement[1])
        return;
    placement = {};
    Resolve();
}

void LayoutRect::ArrangeWidths(std::vector<LayoutRect*>& arranged) {
    Sync();
    const bool placesChildren = Arrange(Orientation::Horizontal);
    // Reading the field is enough here, because Arrange has just refreshed it through Fit and
    // Elements.
    if (!elements.empty())
        arranged.push_back(this);
    for (Object& child : GetObject().Children()) {
        if (!child.ActiveSelf())
            continue;
        LayoutRect& rect = RectOf(child);
        if (rect.parent != this)
            rect.Bind();
        // Sends a child back to its anchors when no layout places it any more, for instance after
        // the layout was disabled.
        if (!placesChildren || rect.ignoreLayout)
            rect.ReleasePlacement();
        rect.ArrangeWidths(arranged);
    }
}

bool LayoutRect::Arrange(Orientation side) {
    // Fitting comes first, so that the children are arranged in the final length. Only the first
    // enabled arranging element gets to place them.
    Fit(side);
    for (const auto& element : elements) {
        if (element->Enabled() && element->ArrangesChildren()) {
            element->Arrange(side);
            return true;
        }
    }
    return false;
}

void LayoutRect::Fit(Orientation side) {
    for (const auto& element : Elements())
        if (element->Enabled())
            element->Fit(side);
}

} // namespace Engine

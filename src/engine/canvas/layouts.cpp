/*
 * Sizes the children of a rectangle and puts them in their places, one side at a time. `Measure`
 * adds up the room that the children ask for, `Arrange` gives each laid-out child a start and a
 * length through `LayoutRect::Place`, and the fitters change their own rectangle's size instead.
 * The children are gathered afresh on each call, so no list is kept that could go stale. Heights
 * may depend on widths, so a width should be settled before the height is measured.
 */
#include "engine/canvas/layouts.h"

#include "engine/canvas/canvas.h"
#include "engine/math/scalar.h"

namespace Engine {

namespace {

std::vector<LayoutRect*> LaidOutChildren(const Object& parent) {
    std::vector<LayoutRect*> children;
    children.reserve(static_cast<std::size_t>(parent.ChildCount()));
    for (Object& child : parent.Children()) {
        if (!child.ActiveSelf())
            continue;
        // `RectOf` gives a rectangle to a child that has none, so merely measuring can add a
        // component. Inactive children are passed over before that.
        if (LayoutRect& rect = RectOf(child); !rect.ignoreLayout)
            children.push_back(&rect);
    }
    return children;
}

/// The length that the child insists on; 0 when it leaves it to the layout.
float FixedLength(LayoutRect& child, Orientation side) {
    const int axis = IndexOf(side);
    // Between separate anchors the size delta is only a correction to their span, not a length.
    if (child.AnchorMin()[axis] != child.AnchorMax()[axis])
        return 0;
    // The child's fitters may change the size delta, so they have to run before it is read.
    child.Fit(side);
    return std::max(child.SizeDelta()[axis], 0.0f);
}

float WantedLength(LayoutRect& child, Orientation side) {
    const float fixed = FixedLength(child, side);
    return fixed > 0 ? fixed : child.ContentLength(side);
}

float Gaps(std::size_t count, float spacing) {
    // The guard also keeps `count - 1` from wrapping round at 0.
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

/// The room inside the padding, measured from the rectangle's bottom left.
Rect InnerArea(LayoutRect& rect, const Margins& padding) {
    return padding.Inset({{0, 0}, rect.Size()});
}

} // namespace

float StackLayout::Measure(Orientation side) {
    const auto children = LaidOutChildren(GetObject());
    float length = side == orientation ? Gaps(children.size(), spacing) : 0;
    for (LayoutRect* child : children) {
        const float wanted = WantedLength(*child, side);
        // Children of 40 and 60 with a spacing of 10 ask for 110 along the line, but 60 across it.
        length = side == orientation ? length + wanted : std::max(length, wanted);
    }
    return length + padding.Total()[IndexOf(side)];
}

void StackLayout::Arrange(Orientation side) {
    const Rect inner = InnerArea(GetRect(), padding);
    if (side == orientation)
        ArrangeAlong(inner);
    else
        ArrangeAcross(side, inner);
}

void StackLayout::ArrangeAlong(const Rect& inner) {
    struct Slot {
        LayoutRect* child;
        float fixed, natural;
    };
    const int axis = IndexOf(orientation);
    std::vector<Slot> slots;
    float fixedSum = 0, naturalSum = 0, flexSum = 0;
    for (LayoutRect* child : LaidOutChildren(GetObject())) {
        const float fixed = FixedLength(*child, orientation);
        const float natural = fixed > 0 || child->flex > 0 ? 0 : child->ContentLength(orientation);
        slots.push_back({child, fixed, natural});
        fixedSum += fixed;
        naturalSum += natural;
        flexSum += child->flex;
    }

    // With 300 inside, a spacing of 10 and three children (fixed 100, content 60, flex 1), the
    // room is 180, the spare 120, and the flex child gets it all. With 160 inside, the room is 40
    // and the content shrinks to two thirds.
    const float room = inner.Size()[axis] - Gaps(slots.size(), spacing) - fixedSum;
    const float shrink = naturalSum > 0 ? Clamp01(room / naturalSum) : 1;
    const float spare = room - naturalSum * shrink;
    const float perFlex = flexSum > 0 ? std::max(spare, 0.0f) / flexSum : 0;
    // Negative when the fixed lengths alone are too long; the line then sticks out on the sides
    // that `align` chooses.
    const float unused = spare - perFlex * flexSum;

    const bool downwards = orientation == Orientation::Vertical;
    // `align` counts from the bottom, but a vertical line starts at the top, so its share is
    // turned round.
    float travelled = unused * (downwards ? 1 - align[axis] : align[axis]);
    for (const auto& [child, fixed, natural] : slots) {
        const float length = fixed + natural * shrink + child->flex * perFlex;
        child->Place(orientation, downwards ? inner.max.y - travelled - length : inner.min.x + travelled, length);
        travelled += length + spacing;
    }
}

void StackLayout::ArrangeAcross(Orientation side, const Rect& inner) {
    const int axis = IndexOf(side);
    const float room = inner.Size()[axis];
    for (LayoutRect* child : LaidOutChildren(GetObject())) {
        const float fixed = FixedLength(*child, side);
        const float length = fixed > 0 ? fixed : room;
        child->Place(side, inner.min[axis] + (room - length) * align[axis], length);
    }
}

IVec2 GridLayout::Cells() {
    const int count = static_cast<int>(LaidOutChildren(GetObject()).size());
    const float room = InnerArea(GetRect(), padding).Size().x;
    constexpr float slack = 0.01f;
    // The last cell needs no gap after it, so one spacing is added to the room: 320 holds three
    // cells of 100 with gaps of 10, as 330 / 110. The slack absorbs rounding errors.
    const int perRow = columns > 0 ? columns : FloorToInt((room + spacing.x + slack) / (cellSize.x + spacing.x));
    const int used = std::clamp(perRow, 1, std::max(count, 1));
    // Rounds up: 7 children in 3 columns take 3 rows.
    return {used, (count + used - 1) / used};
}

float GridLayout::Measure(Orientation side) {
    const int axis = IndexOf(side);
    const int count = Cells()[axis];
    return static_cast<float>(count) * cellSize[axis] + Gaps(static_cast<std::size_t>(count), spacing[axis]) +
           padding.Total()[axis];
}

void GridLayout::Arrange(Orientation side) {
    const int axis = IndexOf(side);
    const IVec2 cells = Cells();
    const float first =
        InnerArea(GetRect(), padding).min[axis] + (GetRect().Size()[axis] - Measure(side)) * align[axis];
    int index = 0;
    for (LayoutRect* child : LaidOutChildren(GetObject())) {
        // Rows count from the bottom, so the first child of 7 in 3 columns goes to row 2 and the
        // last to row 0.
        const Vec2 cell(index % cells.x, cells.y - 1 - index / cells.x);
        child->Place(side, first + cell[axis] * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

void ContentFitter::Fit(Orientation side) {
    if (sides != (side == Orientation::Horizontal ? FitSides::Height : FitSides::Width))
        GetRect().SetLength(side, GetRect().ContentLength(side));
}

void AspectFitter::Fit(Orientation /*side*/) {
    LayoutRect& rect = GetRect();
    if (mode == Mode::HeightFromWidth) {
        rect.SetLength(Orientation::Vertical, rect.Width() / ratio);
    } else if (mode == Mode::WidthFromHeight) {
        rect.SetLength(Orientation::Horizontal, rect.Height() * ratio);
    } else {
        Object* parent = GetObject().Parent();
        const Vec2 room = parent ? RectOf(*parent).Size() : Canvas::ScreenSize();
        // In a parent of 400 by 200, a ratio of 1 gives 200 inside and 400 covering. The braces
        // matter: this form returns values, not references to temporaries.
        const auto [inside, covering] = std::minmax({room.x, room.y * ratio});
        const float width = mode == Mode::InsideParent ? inside : covering;
        rect.SetSize({width, width / ratio});
    }
}

} // namespace Engine

#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

// Layouts and fitters run at the end of every frame, and on `LayoutRect::Relayout`. They skip inactive children.

/// Lines its children up, left to right or top to bottom.
///
/// Along the line a child is as long as it was `Sized`; at 0, as long as its content (text, sprite, layout), shrinking
/// if the line is too short. `Flex` children share the room that is left instead.
/// Across the line a child is as it was `Sized`; at 0, it fills the layout.
class StackLayout : public CanvasElement {
public:
    StackLayout(Orientation orientation, float spacing, Margins padding, Vec2 align)
        : orientation(orientation), spacing(spacing), padding(padding), align(align) {}

    Orientation orientation;
    float spacing;
    Margins padding;
    Vec2 align; ///< where the children go when they leave room

    float Measure(Orientation side) override;
    void Arrange(Orientation side) override;
    bool ArrangesChildren() const override { return true; }

private:
    void ArrangeAlong(const Rect& inner);
    void ArrangeAcross(Orientation side, const Rect& inner);
};

class HorizontalLayout final : public StackLayout {
public:
    explicit HorizontalLayout(float spacing = 0, Margins padding = {}, Vec2 align = Anchor::center)
        : StackLayout(Orientation::Horizontal, spacing, padding, align) {}
};

class VerticalLayout final : public StackLayout {
public:
    explicit VerticalLayout(float spacing = 0, Margins padding = {}, Vec2 align = Anchor::top)
        : StackLayout(Orientation::Vertical, spacing, padding, align) {}
};

/// Equal cells, row by row from the top left.
class GridLayout final : public CanvasElement {
public:
    GridLayout(Vec2 cellSize, Vec2 spacing, int columns = 0) : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    int columns; ///< 0 for as many as fit
    Margins padding;
    Vec2 align = Anchor::top;

    float Measure(Orientation side) override;
    void Arrange(Orientation side) override;
    bool ArrangesChildren() const override { return true; }

private:
    IVec2 Cells();
};

enum class FitSides { Width, Height, Both };

/// Sizes its rectangle, about the pivot, to the text or the layout on the same object.
class ContentFitter final : public CanvasElement {
public:
    explicit ContentFitter(FitSides sides = FitSides::Both) : sides(sides) {}

    FitSides sides;

    void Fit(Orientation side) override;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter final : public CanvasElement {
public:
    enum class Mode { HeightFromWidth, WidthFromHeight, InsideParent, CoverParent };

    explicit AspectFitter(float ratio, Mode mode = Mode::InsideParent) : ratio(ratio), mode(mode) {}

    float ratio;
    Mode mode;

    void Fit(Orientation side) override;
};

} // namespace Engine

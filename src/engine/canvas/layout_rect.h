#pragma once

#include "engine/canvas/rect.h"
#include "engine/scene/object.h"

#include <array>
#include <optional>

namespace Engine {

class CanvasElement;

/// The rectangle of an object on a canvas, in canvas units with y up. It hangs between two anchors, fractions of its
/// parent's rectangle (or of the screen): its size is the span of the anchors plus `SizeDelta`, and its pivot stands
/// `AnchoredPosition` away from the same fraction of that span. A new one fills its parent.
///
/// The pivot is the object's position, so the object may also be moved, turned and scaled like any other. World
/// positions are canvas units from the bottom left of the screen. Every change shows at once, in children too.
class LayoutRect final : public Component {
public:
    // Building. Each returns the rectangle, and a rectangle can be passed wherever an `Object&` is wanted:
    //     auto& title = AddRect(panel, "Title").Pin(Anchor::top, {300, 40}, {0, -16}).Add<RichText>("Hello");

    /// Fills the parent, less the margins.
    LayoutRect& Stretch(Margins margins = {});
    /// Fills that part of the parent, less the margins.
    LayoutRect& Span(Vec2 from, Vec2 to, Margins margins = {});
    /// A fixed size, with the same point of itself and of the parent (`Anchor::topLeft`...) `offset` apart.
    LayoutRect& Pin(Vec2 anchor, Vec2 fixedSize, Vec2 offset = {0, 0});
    /// A band along one edge of the parent: `Anchor::top`, `bottom`, `left` or `right`.
    LayoutRect& Dock(Vec2 edge, float thickness, Margins margins = {});
    /// A fixed size, centred; in a `StackLayout`, 0 leaves that side to the layout.
    LayoutRect& Sized(Vec2 fixedSize) { return Pin(Anchor::center, fixedSize); }
    LayoutRect& Flex(float share = 1);
    LayoutRect& IgnoreLayout();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return GetObject().Add<T>(std::forward<Args>(args)...);
    }
    operator Object&() const { return GetObject(); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    /// In a layout, the offset from the place that the layout gives it.
    Vec2 AnchoredPosition();
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// These set the size delta that gives that size under the present anchors.
    void SetSize(Vec2 value);
    void SetLength(Orientation side, float length);

    /// In its own space, whose origin is the pivot.
    Rect LocalArea();
    /// The upright box around it on the screen.
    Rect WorldArea();
    Vec2 WorldPosition();
    void SetWorldPosition(Vec2 position);
    Vec2 ToLocal(Vec2 worldPoint);

    /// Runs the layouts and fitters of this rectangle and below now, instead of at the end of the frame.
    void Relayout();
    /// The room that its text or its layout asks for; for the height, at the present width.
    float ContentLength(Orientation side);
    /// For layouts: runs its own fitters.
    void Fit(Orientation side);
    /// For layouts: puts one side there, measured from the parent's left or bottom edge, whatever the anchors say.
    void Place(Orientation side, float start, float length);

    /// The object's canvas components, enabled or not.
    const std::vector<Ref<CanvasElement>>& Elements();

    float flex = 0;            ///< its share of the room left over along a `StackLayout`
    bool ignoreLayout = false; ///< it keeps to its anchors inside a layout

    void OnWake() override;

private:
    struct Placement {
        float start, length;
        bool operator==(const Placement&) const = default;
    };

    Rect ParentArea() const;
    /// Catches up with a new parent or, at the top, a new screen size.
    void Sync();
    void Bind();
    void Resolve();
    void ReleasePlacement();
    void ArrangeWidths(std::vector<LayoutRect*>& arranged);
    /// True if a layout placed the children.
    bool Arrange(Orientation side);

    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, sizeDelta{0}, anchoredPosition{0};
    std::array<std::optional<Placement>, 2> placement;

    Vec2 size{0};
    Vec2 origin{0};  ///< where the pivot would be, in the parent's space, at an anchored position of 0
    Vec2 written{0}; ///< the local position last given to the object; any other was set from outside
    Rect area;
    const Object* boundTo = nullptr;
    Ref<LayoutRect> parent;
    bool bound = false;
    bool carriedOver = false; ///< it changed parents keeping its place on the screen, which no layout should preserve

    std::vector<Ref<CanvasElement>> elements;
    std::size_t componentsSeen = 0;
    Ref<Component> lastComponentSeen;
};

/// A new last child that fills `parent`.
LayoutRect& AddRect(Object& parent, std::string name);

/// The object's rectangle; one that has none is given one that fills its parent.
LayoutRect& RectOf(Object& object);

} // namespace Engine

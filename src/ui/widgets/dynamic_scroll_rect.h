#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/math/curve.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

class IDynamicScrollable {
public:
    /// Redraws the view for that entry.
    virtual void UpdateContent(int index) = 0;

protected:
    ~IDynamicScrollable() = default;
};

/// A list of any length shown by a screenful of views: one that leaves on one side comes back on the other.
class DynamicScrollRect final : public ScrollView {
public:
    Margins padding;
    Vec2 spacing{0};
    Orientation layoutAxis = Orientation::Vertical;

    /// `view` gives a copy its `T`. The views are built in the next frame; `Clear` an earlier list first.
    template <std::derived_from<IDynamicScrollable> T>
    void Init(Template view, float childDimension, int count, std::function<void()> onBuilt = {},
              std::function<void(T&)> onEachView = {}) {
        Start(std::move(view), childDimension, count, std::move(onBuilt),
              [onEachView = std::move(onEachView)](Object& copy) -> IDynamicScrollable& {
                  T& child = copy.Get<T>();
                  if (onEachView)
                      onEachView(child);
                  return child;
              });
    }

    /// With entries as long as the template makes its rectangle.
    template <std::derived_from<IDynamicScrollable> T>
    void Init(const Template& view, int count, std::function<void()> onBuilt = {},
              std::function<void(T&)> onEachView = {}) {
        Init<T>(view, LengthOf(view), count, std::move(onBuilt), std::move(onEachView));
    }

    void Clear();
    bool Initialized() const { return initialized; }

    /// Centres the entry as far as the content allows, over that much scaled time.
    void MoveTo(int target, float time, std::optional<Curve> curve = {});
    void MoveToStart(float time, std::optional<Curve> curve = {}) { MoveTo(0, time, std::move(curve)); }
    void MoveToEnd(float time, std::optional<Curve> curve = {}) { MoveTo(childCount, time, std::move(curve)); }
    void TeleportTo(int target) { MoveTo(target, 0); }
    void TeleportToStart() { MoveToStart(0); }
    void TeleportToEnd() { MoveToEnd(0); }

    // The list is moved by entries only: a raw position is ignored.
    void SetScrollPosition(float /*position*/, Orientation /*axis*/) {}
    void SetHorizontalScrollPosition(float position) { SetScrollPosition(position, Orientation::Horizontal); }
    void SetVerticalScrollPosition(float position) { SetScrollPosition(position, Orientation::Vertical); }

    /// A view holds that entry, on the screen or just off it.
    bool IsVisible(int index) const;

    void OnDragPossible(const Pointer& pointer) override;

private:
    using Adopter = std::function<IDynamicScrollable&(Object&)>;

    struct ScrollableChild {
        int index;
        Ref<LayoutRect> rectTransform;
        IDynamicScrollable* child; ///< lives on `rectTransform`'s object
    };

    void SetContentPosition(Vec2 position) override;
    /// Recycles the views before the move is announced, so that listeners see the entries of the new position.
    void OnMoved() override;

    void Start(Template view, float childDimension, int count, std::function<void()> onBuilt, Adopter adopt);
    float LengthOf(const Template& view);
    Routine MakeChildren(Template view, std::function<void()> onBuilt, Adopter adopt);
    void MakeChild(const Template& view, const Adopter& adopt, int index);
    void Place(const ScrollableChild& view);
    void OnScroll();
    int RollsFor(const ScrollableChild& view, bool forward);
    Routine MoveCR(Vec2 target, float time, std::optional<Curve> curve);
    void ShowAt(Vec2 position);

    bool Horizontal() const { return layoutAxis == Orientation::Horizontal; }
    float InitialPadding() const { return Horizontal() ? padding.left : padding.top; }
    float FinalPadding() const { return Horizontal() ? padding.right : padding.bottom; }
    float Spacing() const { return spacing[IndexOf(layoutAxis)]; }
    float TargetDimension() const { return GetRect().Size()[IndexOf(layoutAxis)]; }
    /// From the start of the content to the middle of that entry.
    float CentreOf(int index) const;
    /// How far into the list a position of the content is, and back.
    float Scrolled(Vec2 position) const { return Horizontal() ? -position.x : position.y; }
    Vec2 PositionFor(float scrolled) const { return Horizontal() ? Vec2(-scrolled, 0) : Vec2(0, scrolled); }

    bool initialized = false;
    bool isAnimating = false;
    float childSize = 0;
    int childCount = 0;
    Vec2 oldScrollPos{0}, newScrollPos{0}; ///< at the last recycling pass, and now
    std::vector<ScrollableChild> visibleChildren;
    RoutineHandle pendingBuild;
};

/// Couples a slider and a scroll view, both ways.
class SliderScrollBar final : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    Ref<ScrollView> scrollRect;
    Ref<Slider> slider;
    Direction direction = Direction::Vertical;

    void OnScroll(Vec2 position);
    void OnSlider(float value);

    void OnWake() override;
};

} // namespace Morvale::Halcyn::UI

/*
 * Shows a long list through a few recycled views. `Start` stores the sizes and `MakeChildren`
 * builds the views a frame later; from then on moves lead to `OnScroll`, which shifts views by
 * whole rounds of the view count and has `Place` position and redraw them. `oldScrollPos` is where
 * the last pass took place, and gives the direction of the next.
 */
#include "ui/widgets/dynamic_scroll_rect.h"

#include "engine/canvas/slider.h"

namespace Morvale::Halcyn::UI {

namespace {

/// Smaller moves add up until they pass it.
constexpr float squaredMoveThreshold = 0.1f;

} // namespace

void DynamicScrollRect::Start(Template view, float childDimension, int count, std::function<void()> onBuilt,
                              Adopter adopt) {
    childCount = std::max(count, 0);
    childSize = childDimension;
    initialized = true;
    // A build still waiting for its frame is dropped, or two calls in a row would both add views.
    pendingBuild.Stop();
    pendingBuild = StartRoutine(MakeChildren(std::move(view), std::move(onBuilt), std::move(adopt)));
}

float DynamicScrollRect::LengthOf(const Template& view) {
    Object& probe = Instantiate(view, &content->GetObject());
    probe.SetActive(false);
    probe.Destroy();
    return RectOf(probe).Size()[IndexOf(layoutAxis)];
}

void DynamicScrollRect::Clear() {
    pendingBuild.Stop();
    for (Object& child : content->GetObject().Children())
        child.Destroy();
    visibleChildren.clear();
    initialized = false;
    SetContentPosition({0, 0});
}

// The arguments come by value, since they must outlive the first suspension.
Routine DynamicScrollRect::MakeChildren(Template view, std::function<void()> onBuilt, Adopter adopt) {
    co_await NextFrame{};
    if (childSize <= 0)
        throw std::logic_error(
            "When initializing a DynamicScrollRect, ensure that childDimension is greater than zero");

    const float stride = childSize + Spacing();
    // No gap follows the last entry: three entries of 100 with gaps of 10 and no padding give 110
    // * 3 - 10 = 320. An empty list can come out negative, hence the floor at 0 below.
    const float length = InitialPadding() + FinalPadding() + stride * static_cast<float>(childCount) - Spacing();
    content->Dock(Horizontal() ? Anchor::left : Anchor::top, std::max(length, 0.0f));
    content->SetPivot(Horizontal() ? Anchor::left : Anchor::top);
    ShowAt({0, 0});

    // Covers the viewport with some to spare for recycling: a viewport of 500 with entries of 100
    // and gaps of 10 gives floor(710 / 110) + 1 = 7 views.
    const int fitting = FloorToInt((TargetDimension() + Spacing() + 2 * childSize) / stride) + 1;
    for (int index = 0; index < std::min(childCount, fitting); ++index)
        MakeChild(view, adopt, index);
    if (onBuilt)
        onBuilt();
}

void DynamicScrollRect::MakeChild(const Template& view, const Adopter& adopt, int index) {
    Object& copy = Instantiate(view, &content->GetObject());
    IDynamicScrollable& child = adopt(copy);
    LayoutRect& rect = RectOf(copy);
    // Stretched across the content, so that the entries follow a change of the window's size.
    rect.SetAnchors(Horizontal() ? Anchor::bottomLeft : Anchor::topLeft,
                    Horizontal() ? Anchor::topLeft : Anchor::topRight);
    rect.SetPivot(Anchor::center);
    // Across the list the rectangle is stretched, so the delta takes the padding off; along it the
    // anchors coincide, so the delta is the size itself.
    Vec2 sizeDelta = -padding.Total();
    sizeDelta[IndexOf(layoutAxis)] = childSize;
    rect.SetSizeDelta(sizeDelta);
    copy.SetLocalScale(Vec3(1));
    Place(visibleChildren.emplace_back(ScrollableChild{index, rect, &child}));
}

void DynamicScrollRect::Place(const ScrollableChild& view) {
    // An entry lies opposite to the way the content moves to reveal it: in a vertical list a
    // centre at 150 becomes y = -150.
    view.rectTransform->SetAnchoredPosition(-PositionFor(CentreOf(view.index)));
    view.child->UpdateContent(view.index);
}

float DynamicScrollRect::CentreOf(int index) const {
    return InitialPadding() + childSize / 2 + (Spacing() + childSize) * static_cast<float>(index);
}

bool DynamicScrollRect::IsVisible(int index) const {
    return std::ranges::find(visibleChildren, index, &ScrollableChild::index) != visibleChildren.end();
}

void DynamicScrollRect::OnMoved() {
    const Vec2 moved = newScrollPos - oldScrollPos;
    // Both sides are squared, so 0.1 stands for a move of about 0.32.
    if (glm::dot(moved, moved) > squaredMoveThreshold)
        OnScroll();
}

void DynamicScrollRect::OnDragPossible(const Pointer& pointer) {
    ScrollView::OnDragPossible(pointer);
    // Ends a running `MoveCR`, which tests the flag each time it resumes.
    isAnimating = false;
}

void DynamicScrollRect::SetContentPosition(Vec2 position) {
    ScrollView::SetContentPosition(position);
    isAnimating = false;
    newScrollPos = position;
}

void DynamicScrollRect::OnScroll() {
    const bool forward = Scrolled(newScrollPos) > Scrolled(oldScrollPos);
    for (ScrollableChild& view : visibleChildren) {
        if (const int rolls = RollsFor(view, forward)) {
            // Steps of the view count keep the views on different entries.
            view.index += rolls * static_cast<int>(visibleChildren.size());
            Place(view);
        }
    }
    oldScrollPos = newScrollPos;
}

/// How many times the view must go round, worked out at once so that a long jump costs no more than a step.
int DynamicScrollRect::RollsFor(const ScrollableChild& view, bool forward) {
    const int viewCount = static_cast<int>(visibleChildren.size());
    const float round = (childSize + Spacing()) * static_cast<float>(viewCount);
    const float margin = Spacing() + childSize / 2;
    const float centre = CentreOf(view.index) - Scrolled(newScrollPos);
    // With 7 views of 100 and gaps of 10, a round is 770 and the margin 60. Scrolled by 150, view
    // 0 has its centre at -100, so ceil(40 / 770) = 1 and it takes entry 7. The upper limit keeps
    // the index below `childCount`: of 20 entries, a view at 15 has (19 - 15) / 7 = 0 rounds left.
    if (forward)
        return std::clamp(CeilToInt((-margin - centre) / round), 0,
                          std::max(childCount - 1 - view.index, 0) / viewCount);
    // The mirror image, where `view.index / viewCount` keeps the index from falling below 0.
    return -std::clamp(CeilToInt((centre - TargetDimension() - margin) / round), 0, view.index / viewCount);
}

void DynamicScrollRect::MoveTo(int target, float time, std::optional<Curve> curve) {
    if (childCount == 0)
        return;
    const float range = std::max(content->Size()[IndexOf(layoutAxis)] - TargetDimension(), 0.0f);
    // `MoveToEnd` passes `childCount`, one past the last entry, which the clamp turns into the
    // last.
    const float centred = CentreOf(std::clamp(target, 0, childCount - 1)) - TargetDimension() / 2;
    StartRoutine(MoveCR(PositionFor(std::clamp(centred, 0.0f, range)), time, std::move(curve)));
}

Routine DynamicScrollRect::MoveCR(Vec2 target, float time, std::optional<Curve> curve) {
    isAnimating = true;
    const Vec2 origin = content->AnchoredPosition();
    // With a `time` of 0 the loop is skipped, so nothing is divided by it and the target is set
    // directly.
    for (float clock = Time::Delta(); clock < time; clock += Time::Delta()) {
        ShowAt(Lerp(origin, target, curve ? curve->Evaluate(clock / time) : clock / time));
        co_await NextFrame{};
        if (!isAnimating)
            co_return;
    }
    ShowAt(target);
    isAnimating = false;
}

void DynamicScrollRect::ShowAt(Vec2 position) {
    // Goes to the content itself, as `SetContentPosition` would clear `isAnimating` and so end the
    // animation that calls this.
    content->SetAnchoredPosition(position);
    newScrollPos = position;
    StopMovement();
    OnScroll();
}

void SliderScrollBar::OnWake() {
    scrollRect->onValueChanged.Connect(*this, &SliderScrollBar::OnScroll);
    slider->onValueChanged.Connect(*this, &SliderScrollBar::OnSlider);
}

void SliderScrollBar::OnScroll(Vec2 position) {
    // Set silently, or the slider's own signal would come back through `OnSlider`.
    slider->SetValueSilently(Clamp01(direction == Direction::Horizontal ? position.x : position.y));
}

void SliderScrollBar::OnSlider(float value) {
    scrollRect->SetNormalizedPosition(direction == Direction::Horizontal ? Vec2(value, 0) : Vec2(0, value));
}

} // namespace Morvale::Halcyn::UI

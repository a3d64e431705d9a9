/*
 * Reports what can be found, pressed and read on the canvases, by walking the shown rectangles and
 * asking PointerRouter which handlers a press would get. ClickPoint and Reachable probe a grid of
 * points on the part of a rectangle that its clip leaves, and both lists of texts come from one
 * walk. Nothing is cached, so an answer holds for the moment of the call.
 */
#include "engine/canvas/inspection.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rich_text.h"

#include <algorithm>
#include <charconv>

namespace Engine::Inspection {

namespace {

// Works from the last name backwards: for "A/B/C" the object must be C, and some object above it
// must match "A/B" in turn. Other objects may lie between. If the nearest B has no A above it, the
// search goes on to the next B further up.
bool Matches(const Object& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == path.npos)
        return object.name == path;
    if (object.name != path.substr(slash + 1))
        return false;
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (Matches(*above, path.substr(0, slash)))
            return true;
    return false;
}

/// Takes a last "[N]" off the path.
std::optional<std::size_t> TakeIndex(std::string_view& path) {
    // "Panel/Name[2]" becomes "Panel/Name" and 2. The path is cut only once a number was read, so
    // "Name[]" stays a plain name.
    const auto open = path.rfind('[');
    std::size_t index = 0;
    if (open == path.npos || !path.ends_with(']') ||
        std::from_chars(&path[open + 1], &path.back(), index).ec != std::errc{})
        return std::nullopt;
    path = path.substr(0, open);
    return index;
}

/// Where a press is tried, as fractions of a rectangle, the likeliest first.
constexpr std::array samples{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

bool Refuses(const Ref<Component>& handler) {
    const auto* button = dynamic_cast<const Clickable*>(handler.Get());
    // A handler that is not a Clickable, such as a drag area, never refuses.
    return button && !button->Interactable();
}

std::vector<std::string> Texts(bool overflowingOnly) {
    std::vector<std::string> texts;
    CanvasSystem::Instance().Walk([&](LayoutRect& rect, const CanvasContext& context) {
        auto* label = rect.GetObject().Find<RichText>();
        if (!label || !label->Enabled() || label->color.a <= 0)
            return;
        // A label may hang on a rectangle without an area; one that is scaled to nothing is not seen.
        const Rect shown = context.clip.Intersection(rect.WorldArea());
        const Vec3 scale = rect.GetObject().WorldScale();
        if (shown.Size().x < 0 || shown.Size().y < 0 || scale.x * scale.y == 0)
            return;
        // An empty intersection counts as clipped away only if the rectangle itself has an area.
        if (shown.Empty() && !rect.WorldArea().Empty())
            return;
        if (std::string text = label->PlainText(); !text.empty() && (!overflowingOnly || label->Overflows()))
            texts.push_back(std::move(text));
    });
    return texts;
}

} // namespace

std::vector<Object*> Find(std::string_view path) {
    const auto index = TakeIndex(path);
    std::vector<Object*> found;
    CanvasSystem::Instance().Walk([&](LayoutRect& rect, const CanvasContext&) {
        if (Matches(rect.GetObject(), path))
            found.push_back(&rect.GetObject());
    });
    if (!index)
        return found;
    // The index counts from zero in walking order; one past the matches gives an empty list, not
    // an error.
    return *index < found.size() ? std::vector{found[*index]} : std::vector<Object*>{};
}

std::optional<Vec2> ClickPoint(Object& object) {
    const auto wanted = PointerRouter::PressHandlersFor(&object);
    auto* rect = object.Find<LayoutRect>();
    // A single refusing handler is enough to rule the object out, before any point is tried.
    if (!rect || wanted.empty() || std::ranges::any_of(wanted, Refuses))
        return std::nullopt;

    const Rect shown = ContextOf(object).clip.Intersection(rect->WorldArea());
    if (shown.Empty())
        return std::nullopt;
    // Tries up to 25 points, the centre first. Handlers are compared instead of objects, so a hit
    // on a label inside a button counts for the button, while a hit on a cover with other handlers
    // does not.
    for (const float y : samples)
        for (const float x : samples)
            if (PointerRouter::PressHandlersFor(CanvasSystem::Instance().ObjectAt(shown.At({x, y}))) == wanted)
                return shown.At({x, y});
    return std::nullopt;
}

bool Reachable(Object& object) {
    // Anything with press handlers is judged by ClickPoint, so a button that is not interactable
    // is unreachable even where the pointer would land on it.
    if (!PointerRouter::PressHandlersFor(&object).empty())
        return ClickPoint(object).has_value();
    auto* rect = object.Find<LayoutRect>();
    if (!rect || !object.ActiveInHierarchy())
        return false;
    const Rect shown = ContextOf(object).clip.Intersection(rect->WorldArea());
    if (shown.Empty())
        return false;
    for (const float y : samples)
        for (const float x : samples)
            if (const Object* hit = CanvasSystem::Instance().ObjectAt(shown.At({x, y})); hit && hit->IsWithin(object))
                return true;
    return false;
}

std::vector<Object*> ReachableButtons() {
    std::vector<Object*> buttons;
    CanvasSystem::Instance().Walk([&](LayoutRect& rect, const CanvasContext&) {
        if (const auto* button = dynamic_cast<Component*>(rect.GetObject().Find<Clickable>());
            button && button->Running())
            buttons.push_back(&rect.GetObject());
    });
    // Filtering after the walk keeps the drawing order and makes no hit tests while the walk is
    // running.
    std::erase_if(buttons, [](Object* button) { return !ClickPoint(*button); });
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    return Texts(false);
}

std::vector<std::string> OverflowingTexts() {
    return Texts(true);
}

} // namespace Engine::Inspection

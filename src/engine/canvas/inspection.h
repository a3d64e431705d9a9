#pragma once

#include "engine/scene/object.h"

#include <optional>

/// What a player could see and reach on the canvases now; for shortcuts, the driver and tests.
namespace Engine::Inspection {

/// The shown objects that a path names, in drawing order. "Name" is any object of that name, "Panel/Name" one
/// somewhere below a "Panel", and a last "[2]" keeps only the third match.
std::vector<Object*> Find(std::string_view path);

/// A place, in canvas units, where a press would reach that object's handlers, or those of the button that it is a
/// part of. None when it is hidden, covered or not interactable.
std::optional<Vec2> ClickPoint(Object& object);

/// Whether a press could reach it now: for a button or a part of one, where `ClickPoint` finds a place; for anything
/// else, such as a panel, where a press somewhere on it would land on it or on something inside it.
bool Reachable(Object& object);

/// Every `Clickable` that a click would reach, in drawing order.
std::vector<Object*> ReachableButtons();

/// Every text on the screen, without its tags, in drawing order. Being covered does not count as hidden.
std::vector<std::string> VisibleTexts();
/// Those of them that do not fit their rectangles.
std::vector<std::string> OverflowingTexts();

} // namespace Engine::Inspection

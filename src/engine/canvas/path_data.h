#pragma once

#include "engine/canvas/outline.h"

#include <string_view>

namespace Engine {

/// Reads path data such as "M2 2h10l-5 8Z" (see docs/canvas.md). Throws `std::invalid_argument` at a mistake.
Outline ParsePathData(std::string_view data);

Outline EllipseOutline(Vec2 center, Vec2 radii);
Outline RoundedRectOutline(Vec2 corner, Vec2 size, float radius);

/// Turns x towards y.
glm::mat2 Turn(float radians);

} // namespace Engine

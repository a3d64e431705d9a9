#pragma once

#include "engine/canvas/text_format.h"

namespace Engine {

class Painter;
struct TextLayout;

/// Glow, outline, letters and strokes through them, in that order.
void DrawText(Painter& painter, const TextLayout& layout, Vec2 topLeft, Color color, const FontMaterial& material);

} // namespace Engine

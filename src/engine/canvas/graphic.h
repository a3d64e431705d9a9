#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/math/color.h"

namespace Engine {

/// Something drawn in a rectangle. Fields may be changed at any time; disabling the component hides it alone.
class Graphic : public CanvasElement {
public:
    Color color;
    Color tint;         ///< multiplies `color`; a `Control` shows its state with it
    bool blocksPointer; ///< only while it is not wholly transparent; images begin true, texts false

    bool StopsPointer() const override { return blocksPointer && color.a > 0; }

protected:
    Graphic(Color color, bool blocksPointer) : color(color), blocksPointer(blocksPointer) {}
};

} // namespace Engine

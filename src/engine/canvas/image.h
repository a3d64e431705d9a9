#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine {

/// How an image meets what lies behind it. The default changes nothing.
struct ImageMaterial {
    Color tint;
    float additive = 0; ///< 0 covers, 1 only adds light

    static ImageMaterial Read(const AssetNode& node);
    bool operator==(const ImageMaterial&) const = default;
};

/// Where a partly filled image grows from. The two turns begin at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite multiplied by a colour, or without a sprite a plain rectangle. A sprite with a border is nine-sliced.
class Image final : public Graphic {
public:
    explicit Image(Color color = Colors::white) : Graphic(color, true) {}
    explicit Image(Sprite sprite, Color color = Colors::white) : Graphic(color, true), sprite(sprite) {}
    explicit Image(std::string_view spriteName, Color color = Colors::white) : Image(Sprite(spriteName), color) {}

    Image& KeepAspect();
    Image& Filled(FillFrom from, float amount = 1);
    /// Lets the pointer through.
    Image& Decorative();

    Sprite sprite;
    ImageMaterial material;
    float fillAmount = 1; ///< 0 to 1
    FillFrom fillFrom = FillFrom::Left;
    bool keepAspect = false; ///< the largest undistorted picture, centred
    float borderScale = 1;   ///< of a nine-sliced sprite's border

    void Draw(Painter& painter) override;
    /// The sprite's own size.
    float Measure(Orientation side) override;
};

} // namespace Engine

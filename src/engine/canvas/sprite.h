#pragma once

#include "engine/canvas/rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetNode;
struct VectorArt;

/// A handle to a drawing in one of the sheets assets/sprites/*.json, whose format docs/canvas.md gives. It is
/// rasterised when first drawn, at the size it has on the screen. Valid for the running application only.
class Sprite {
public:
    Sprite() = default;
    /// An unknown name is an `AssetError`; an empty one gives no sprite.
    explicit Sprite(std::string_view name);

    static Sprite Read(const AssetNode& name);
    static bool Exists(std::string_view name);
    /// Every sprite of every sheet, sorted.
    static std::vector<std::string> Names();

    std::string_view Name() const;
    /// As drawn in its source, in canvas units.
    Vec2 Size() const;
    const VectorArt* Art() const { return art; }

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    const VectorArt* art = nullptr;
};

} // namespace Engine

#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Flat-shaded faces that know where their edges are, so that a shader can light them. The text format is described in
/// docs/rendering.md.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        Color color;   ///< the alpha is how much the face glows by itself
        Vec4 edges{0}; ///< distances to up to four sides of the face
    };

    /// "meshes/NAME.mesh", read once for the running application.
    static MeshPtr Load(const std::string& name);
    /// A mistake is an `AssetError` that names the file and the line.
    static Mesh Parse(std::string_view text, std::string_view fileName);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< triangles, clockwise seen from outside
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
};

} // namespace Engine

#pragma once

#include "engine/render/mesh.h"

#include <span>

namespace Engine {

/// Makes a `Mesh` out of flat convex faces and convex solids.
class MeshBuilder {
public:
    Color color{1, 1, 1, 0}; ///< of what is added from now on; see `Mesh::Vertex::color`
    bool brightEdges = true;

    /// The corners go clockwise as seen from the front. False, and nothing is added, when they enclose no area.
    bool AddFace(std::span<const Vec3> corners);
    /// The convex hull of the points. False, and nothing is added, when they enclose no volume.
    bool AddSolid(std::span<const Vec3> points);

    Mesh Finish();

private:
    void AddFan(std::span<const Vec3> corners, Vec3 normal, std::span<const std::size_t> litSides);

    Mesh mesh;
};

} // namespace Engine

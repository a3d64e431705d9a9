/*
 * Turns flat convex polygons and convex point sets into triangles whose vertices carry their
 * distances to the face's sides. A solid is first split into faces by `Hull`, and each outline
 * then takes the same path as a face given directly: `AddFace` finds the normal, `AddFan` writes
 * vertices and indices. `Finish` measures the bounds and moves the mesh out, so it comes after
 * everything is added.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t sidesPerVertex = 4;
constexpr float farFromEdges = 1000;
/// Points closer to a plane than this share of the solid's size lie in it.
constexpr float flatness = 2e-4f;

Vec3 Centre(std::span<const Vec3> points) {
    Vec3 sum(0);
    for (const Vec3& point : points)
        sum += point;
    return sum / static_cast<float>(points.size());
}

// A vector too short to have a direction gives zero, by which degenerate faces and planes are
// recognised later.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : Vec3(0);
}

/// Orders points that lie in one plane around their centre, and drops those that are no corner.
std::vector<Vec3> Outline(std::vector<Vec3> points, Vec3 normal) {
    const Vec3 centre = Centre(points);
    const Vec3 across = Direction(points[0] - points[1]);
    // Angles grow from `across` towards `along`, so the sorted corners turn around the normal in
    // the sense from which `AddFace` computes that same normal again.
    const Vec3 along = glm::cross(normal, across);
    const auto angle = [&](Vec3 p) { return std::atan2(glm::dot(p - centre, along), glm::dot(p - centre, across)); };
    std::sort(points.begin(), points.end(), [&](Vec3 a, Vec3 b) { return angle(a) < angle(b); });

    // The cross product of two unit directions has the sine of the turn as its length. A point
    // midway along a side gives 0 and goes; its neighbours then have new directions, so the check
    // starts over.
    for (std::size_t i = 0; i < points.size() && points.size() > 3;) {
        const Vec3 in = Direction(points[i] - points[(i + points.size() - 1) % points.size()]);
        const Vec3 out = Direction(points[(i + 1) % points.size()] - points[i]);
        if (glm::dot(glm::cross(in, out), normal) > flatness) {
            ++i;
        } else {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
    }
    return points;
}

/// Finds the faces of a convex hull by trying every plane through three of its few points.
class Hull {
public:
    struct Face {
        Vec3 normal;
        std::vector<Vec3> corners;
    };

    explicit Hull(std::span<const Vec3> given) {
        // A cube with corners at ±1 reaches 1.73 from its centre, so its tolerance is about
        // 0.00035.
        const Vec3 centre = Centre(given);
        for (const Vec3& point : given)
            tolerance = std::max(tolerance, glm::distance(point, centre) * flatness);
        for (const Vec3& point : given)
            if (std::none_of(points.begin(), points.end(),
                             [&](Vec3 p) { return glm::distance(p, point) <= tolerance; }))
                points.push_back(point);

        for (std::size_t a = 0; a < points.size(); ++a)
            for (std::size_t b = a + 1; b < points.size(); ++b)
                for (std::size_t c = b + 1; c < points.size(); ++c)
                    Try(points[a], Direction(glm::cross(points[b] - points[a], points[c] - points[a])));
    }

    std::vector<Face> faces;

private:
    void Try(Vec3 origin, Vec3 normal) {
        bool above = false;
        bool below = false;
        std::vector<Vec3> inPlane;
        for (const Vec3& point : points) {
            const float height = glm::dot(point - origin, normal);
            above |= height > tolerance;
            below |= height < -tolerance;
            if (above && below)
                return;
            if (std::abs(height) <= tolerance)
                inPlane.push_back(point);
        }
        // Nothing on either side means flat input, or the zero normal of three points in a line;
        // neither bounds a solid.
        if (!above && !below)
            return;
        const Vec3 outwards = above ? -normal : normal;
        // The four corners of a cube's side form four triples in one plane; the first to come
        // makes the face.
        const auto same = [&](const Face& face) { return glm::dot(face.normal, outwards) > 1 - 1e-5f; };
        if (std::none_of(faces.begin(), faces.end(), same))
            faces.push_back({outwards, Outline(std::move(inPlane), outwards)});
    }

    std::vector<Vec3> points;
    float tolerance = 0;
};

} // namespace

bool MeshBuilder::AddFace(std::span<const Vec3> corners) {
    Vec3 area(0);
    // For a flat polygon the sum is the normal times twice the area. With fewer than three corners
    // it stays zero.
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const Vec3 normal = Direction(area);
    if (normal == Vec3(0))
        return false;

    constexpr std::array<std::size_t, sidesPerVertex> sides{0, 1, 2, 3};
    if (!brightEdges || corners.size() <= sidesPerVertex) {
        AddFan(corners, normal, std::span(sides).first(brightEdges ? corners.size() : 0));
        return true;
    }
    // Too many sides for one vertex to know: each gets a triangle of its own.
    const Vec3 centre = Centre(corners);
    // A hexagon becomes six triangles around the centre, each knowing only its side 0, the outer
    // one.
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddFan(std::array{corners[i], corners[(i + 1) % corners.size()], centre}, normal, std::span(sides).first(1));
    return true;
}

bool MeshBuilder::AddSolid(std::span<const Vec3> points) {
    const Hull hull(points);
    for (const Hull::Face& face : hull.faces)
        AddFace(face.corners);
    return !hull.faces.empty();
}

void MeshBuilder::AddFan(std::span<const Vec3> corners, Vec3 normal, std::span<const std::size_t> litSides) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners) {
        // Distance to a straight side varies linearly over the face, so interpolation between the
        // vertices keeps it exact. Corner 0 of a unit square gets (0, 1, 1, 0); the fourth value
        // of a triangle stays at `farFromEdges`.
        Vec4 edges(farFromEdges);
        for (const std::size_t side : litSides) {
            const Vec3 along = Direction(corners[(side + 1) % corners.size()] - corners[side]);
            edges[static_cast<int>(side)] = glm::length(glm::cross(corner - corners[side], along));
        }
        mesh.vertices.push_back({corner, normal, color, edges});
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

Mesh MeshBuilder::Finish() {
    // Starting from a real vertex keeps the origin out of the bounds; an empty mesh keeps them at
    // zero.
    if (!mesh.vertices.empty())
        mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, vertex.position);
        mesh.boundsMax = glm::max(mesh.boundsMax, vertex.position);
    }
    return std::move(mesh);
}

} // namespace Engine

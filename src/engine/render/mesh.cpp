/*
 * Reads meshes from a line-based text format and keeps one per name. MeshParser handles one
 * statement a line: style statements change the builder's state for later shapes, shape statements
 * produce points, and block statements push or pop a list of placements. Each shape is added once
 * for every placement in the innermost open block, whose list already includes those of the blocks
 * around it.
 */
#include "engine/render/mesh.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh_builder.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Engine {
namespace {

constexpr int mostCopies = 256;

struct LoadedMeshes : std::map<std::string, MeshPtr> {};

class MeshParser {
public:
    explicit MeshParser(std::string_view fileName) : fileName(fileName) {}

    Mesh Parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            // Without a "//", find gives npos and the whole line is kept.
            line = line.substr(0, line.find("//"));
            std::replace(line.begin(), line.end(), ',', ' ');
            words = std::istringstream(line);
            if (std::string keyword; words >> keyword)
                Statement(keyword);
        }
        // The outermost entry is the identity placement, not a block; anything above it was left
        // open.
        Require(placements.size() == 1, "a block has no \"end\"");
        Mesh mesh = builder.Finish();
        Require(!mesh.indices.empty(), "the mesh has no faces");
        return mesh;
    }

private:
    void Statement(const std::string& keyword) {
        // The first group that knows the keyword also consumes its values, so whatever remains
        // afterwards is surplus.
        if (!Style(keyword) && !Shape(keyword) && !Block(keyword))
            Fail("unknown statement \"" + keyword + "\"");
        Require(!HasMore(), "too many values");
    }

    bool Style(const std::string& keyword) {
        if (keyword == "color") {
            const auto color = Color::Parse(Word());
            Require(color.has_value(), "expected a colour as #RRGGBB");
            // The optional number after the colour becomes its alpha, 0 if left out. Style is not
            // tied to blocks, so it lasts beyond an "end".
            builder.color = color->WithAlpha(HasMore() ? Number() : 0);
        } else if (keyword == "edges") {
            const std::string setting = Word();
            Require(setting == "on" || setting == "off", "expected \"on\" or \"off\"");
            builder.brightEdges = setting == "on";
        } else {
            return false;
        }
        return true;
    }

    bool Shape(const std::string& keyword) {
        if (keyword == "face")
            Face(Points());
        else if (keyword == "solid")
            Solid(Points());
        else if (keyword == "box")
            Solid(Box());
        else if (keyword == "beam")
            Solid(Beam());
        else if (keyword == "column")
            Solid(Column());
        else
            return false;
        return true;
    }

    bool Block(const std::string& keyword) {
        const Mat4 same(1);
        if (keyword == "mirror") {
            Open({same, glm::scale(same, Vec3(-1, 1, 1))});
        } else if (keyword == "place") {
            const Mat4 moved = glm::translate(same, Point());
            // Rotates about the block's own origin first, then moves.
            Open({HasMore() ? moved * glm::mat4_cast(FromEuler(Point())) : moved});
        } else if (keyword == "around") {
            const Vec3 axis = NamedAxis();
            const int count = Count();
            // "around y 4" turns by 90 degrees a step, giving copies at 0, 90, 180 and 270.
            OpenRepeated(count, glm::mat4_cast(AngleAxis(360.0f / static_cast<float>(count), axis)));
        } else if (keyword == "repeat") {
            const int count = Count();
            // "repeat 3 2 0 0" places copies at x = 0, 2 and 4.
            OpenRepeated(count, glm::translate(same, Point()));
        } else if (keyword == "end") {
            Require(placements.size() > 1, "there is no block to end");
            placements.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<Vec3> Box() {
        const Vec3 centre = Point();
        const Vec3 half = Point() / 2.0f;
        std::vector<Vec3> corners;
        // Each bit of i picks a side on one axis: i = 5 has bits 1 and 4 set, so the corner is at
        // +x, -y, +z.
        for (int i = 0; i < 8; ++i)
            corners.push_back(centre + half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
        return corners;
    }

    std::vector<Vec3> Beam() {
        const Vec3 from = Point();
        const Vec3 to = Point();
        const float half = Number() / 2;
        const Vec3 along = Normalized(to - from);
        // The cross product nearly vanishes when both directions are close to parallel, so a beam
        // running along z is crossed with up instead.
        const Vec3 side = Normalized(glm::cross(along, std::abs(along.z) < 0.9f ? Axis::forward : Axis::up)) * half;
        // Already has the length of side, as along is a unit vector at right angles to it. The
        // section is thus a square.
        const Vec3 top = glm::cross(along, side);
        std::vector<Vec3> corners;
        for (const Vec3& end : {from, to})
            corners.insert(corners.end(), {end + side + top, end + side - top, end - side + top, end - side - top});
        return corners;
    }

    std::vector<Vec3> Column() {
        const Vec3 foot = Point();
        const int sides = Count();
        const float footRadius = Number();
        const float topRadius = Number();
        const Vec3 top = foot + Axis::up * Number();
        std::vector<Vec3> corners;
        for (int i = 0; i < sides; ++i) {
            // The first corner lies towards -z, and the others follow at equal angles about the
            // vertical.
            const Vec3 outwards =
                AngleAxis(360.0f * static_cast<float>(i) / static_cast<float>(sides), Axis::up) * -Axis::forward;
            corners.insert(corners.end(), {foot + outwards * footRadius, top + outwards * topRadius});
        }
        return corners;
    }

    // Takes the points by value, since the caller needs them unchanged for the next placement.
    static std::vector<Vec3> Placed(std::vector<Vec3> points, const Mat4& placement) {
        for (Vec3& point : points)
            point = Vec3(placement * Vec4(point, 1));
        // A mirror image has its corners in the opposite order, with the first side still first.
        if (glm::determinant(placement) < 0 && points.size() > 2) {
            // Corners a b c d end up as b a d c.
            std::swap(points[0], points[1]);
            std::reverse(points.begin() + 2, points.end());
        }
        return points;
    }

    void Face(const std::vector<Vec3>& corners) {
        for (const Mat4& placement : placements.back())
            Require(builder.AddFace(Placed(corners, placement)), "the face has no area");
    }

    void Solid(const std::vector<Vec3>& points) {
        for (const Mat4& placement : placements.back())
            Require(builder.AddSolid(Placed(points, placement)), "the solid has no volume");
    }

    // A copy is applied before the placement around it. Counts multiply: six copies inside a
    // mirror make 12 placements.
    void Open(const std::vector<Mat4>& copies) {
        std::vector<Mat4> combined;
        for (const Mat4& outer : placements.back())
            for (const Mat4& copy : copies)
                combined.push_back(outer * copy);
        placements.push_back(std::move(combined));
    }

    void OpenRepeated(int count, const Mat4& step) {
        // The first copy is the identity, so the count includes the shape where it was written.
        std::vector<Mat4> copies{Mat4(1)};
        while (std::ssize(copies) < count)
            copies.push_back(copies.back() * step);
        Open(copies);
    }

    // Skipping white space reaches the end of the line only if no word is left.
    bool HasMore() { return !(words >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        Require(static_cast<bool>(words >> word), "a value is missing");
        return word;
    }

    float Number() {
        const std::string word = Word();
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "1.5x" fails. from_chars accepts "inf" and "nan",
        // hence the separate test.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail("\"" + word + "\" is not a number");
        return value;
    }

    int Count() {
        const float value = Number();
        // Allows whole numbers from 1 to 256; 2.5 is refused rather than rounded.
        Require(value >= 1 && value <= mostCopies && value == std::floor(value), "expected a count");
        return static_cast<int>(value);
    }

    // Braces guarantee that the three reads happen from left to right; as arguments in parentheses
    // they could run in any order and mix up the axes.
    Vec3 Point() { return Vec3{Number(), Number(), Number()}; }

    std::vector<Vec3> Points() {
        std::vector<Vec3> points{Point()};
        while (HasMore())
            points.push_back(Point());
        return points;
    }

    Vec3 NamedAxis() {
        const std::string name = Word();
        Require(name == "x" || name == "y" || name == "z", "expected x, y or z");
        return name == "x" ? Axis::right : name == "y" ? Axis::up : Axis::forward;
    }

    void Require(bool condition, std::string_view complaint) const {
        if (!condition)
            Fail(complaint);
    }

    [[noreturn]] void Fail(std::string_view complaint) const {
        throw AssetError(fmt::format("{}: line {}: {}", fileName, lineNumber, complaint));
    }

    // Only a view, so the caller's string must outlive the parser.
    std::string_view fileName;
    int lineNumber = 0;
    std::istringstream words;
    MeshBuilder builder;
    std::vector<std::vector<Mat4>> placements{{Mat4(1)}}; ///< for each open block, where its shapes are copied to
};

} // namespace

MeshPtr Mesh::Load(const std::string& name) {
    // The entry is created empty. If parsing throws, it stays null and the next call tries again.
    // Sharing one pointer per name also lets the scene pass match meshes by pointer.
    MeshPtr& mesh = Global<LoadedMeshes>()[name];
    if (!mesh) {
        const std::string fileName = "meshes/" + name + ".mesh";
        mesh = std::make_shared<Mesh>(Parse(Assets::Text(fileName), fileName));
    }
    return mesh;
}

Mesh Mesh::Parse(std::string_view text, std::string_view fileName) {
    return MeshParser(fileName).Parse(text);
}

} // namespace Engine

/*
 * Reads a drawing made of shapes from an asset node and paints it into a bitmap of a given pixel
 * size. Painting takes the shapes in order: each outline is moved to pixel space, turned into
 * coverage, blurred if asked, and blended over what the earlier shapes left. Colours are looked up
 * in the shape's own coordinates, so a gradient turns and stretches with its shape.
 */
#include "engine/canvas/vector_art.h"

#include "engine/assets/asset_node.h"
#include "engine/canvas/path_data.h"
#include "engine/math/scalar.h"

#include <array>

namespace Engine {

namespace {

constexpr float fullChannel = 255;

// Fails on a misspelt field, which would otherwise be passed over and leave a default in force.
void RequireKnownKeys(const AssetNode& node, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : node.Members())
        value.Require(std::ranges::find(known, key) != known.end(), "unknown field");
}

// Trailing numbers that are left out become 0, so callers may index up to most - 1: a rect given
// as four numbers gets a corner radius of 0.
std::vector<float> Numbers(const AssetNode& node, std::size_t fewest, std::size_t most) {
    auto numbers = node.As<std::vector<float>>();
    node.Require(numbers.size() >= fewest && numbers.size() <= most, "wrong count of numbers");
    numbers.resize(most);
    return numbers;
}

Outline ReadOutline(const AssetNode& shape) {
    if (shape.Has("rect")) {
        const auto n = Numbers(shape["rect"], 4, 5);
        return RoundedRectOutline({n[0], n[1]}, {n[2], n[3]}, n[4]);
    }
    if (shape.Has("circle")) {
        const auto n = Numbers(shape["circle"], 3, 3);
        return EllipseOutline({n[0], n[1]}, Vec2(n[2]));
    }
    if (shape.Has("ellipse")) {
        const auto n = Numbers(shape["ellipse"], 4, 4);
        return EllipseOutline({n[0], n[1]}, {n[2], n[3]});
    }
    try {
        return ParsePathData(shape.Get<std::string>("path"));
    } catch (const std::invalid_argument& mistake) {
        shape["path"].Fail(mistake.what());
    }
}

StrokeStyle ReadPen(const AssetNode& shape) {
    using Join = StrokeStyle::Join;
    using Cap = StrokeStyle::Cap;
    StrokeStyle pen{shape.Get("width", 1.0f)};
    if (const auto join = shape.Find("join"))
        pen.join = join->OneOf<Join>({{"round", Join::Round}, {"miter", Join::Miter}, {"bevel", Join::Bevel}});
    if (const auto cap = shape.Find("cap"))
        pen.cap = cap->OneOf<Cap>({{"round", Cap::Round}, {"butt", Cap::Butt}, {"square", Cap::Square}});
    return pen;
}

glm::mat3 TurnAbout(Vec2 center, float degrees) {
    const glm::mat2 turn = Turn(glm::radians(degrees));
    // Moves a point p to turn * p + center - turn * center, which leaves the center where it is.
    return {Vec3(turn[0], 0), Vec3(turn[1], 0), Vec3(center - turn * center, 1)};
}

/// Paints one outline of a shape onto the bitmap.
void Apply(Bitmap& bitmap, const VectorArt::Shape& shape, const Coverage& coverage, const VectorArt::Paint& paint,
           const glm::mat3& toSource) {
    constexpr int rampSteps = 255;
    const bool plain = paint.kind == VectorArt::Paint::Kind::Plain;
    // Holds premultiplied colours from 0 to 1, so that the gradient is not evaluated again for
    // each pixel. A plain paint fills and uses only entry 0.
    std::array<Vec4, rampSteps + 1> ramp;
    for (int step = 0; step <= (plain ? 0 : rampSteps); ++step) {
        const Color color = paint.colors.Evaluate(static_cast<float>(step) / rampSteps);
        // Colour channels may pass 1, so they are clamped before the alpha goes in; this keeps the
        // blend below within 255.
        ramp[step] = glm::clamp(Vec4(color.r, color.g, color.b, 1), 0.0f, 1.0f) * Clamp01(color.a * shape.opacity);
    }

    const IVec2 low = glm::max(coverage.origin, IVec2(0)),
                high = glm::min(coverage.origin + coverage.size, bitmap.size);
    for (int y = low.y; y < high.y; ++y) {
        const std::uint8_t* row = coverage.values.data() + (y - coverage.origin.y) * coverage.size.x;
        for (int x = low.x; x < high.x; ++x) {
            const float covered = row[x - coverage.origin.x];
            if (covered == 0)
                continue;
            const float progress = plain ? 0 : paint.Progress(Vec2(toSource * Vec3(Vec2(x, y) + 0.5f, 1)));
            const Vec4 source = ramp[static_cast<int>(progress * rampSteps + 0.5f)] * covered;
            Pixel& pixel = bitmap.At(x, y);
            // Coverage runs to 255, so source is already in byte range. White at alpha 0.5, fully
            // covered, over opaque black gives 0 * 0.5 + 127.5 + 0.5 = 128, and alpha stays 255.
            // Erasing fades the old pixel but adds nothing.
            pixel = Pixel(Vec4(pixel) * (1 - source.a / fullChannel) + (shape.erase ? Vec4(0) : source) + 0.5f);
        }
    }
}

} // namespace

VectorArt::Paint VectorArt::Paint::Read(const AssetNode& node) {
    // A bare colour becomes a gradient with one stop, so Apply can treat both forms alike.
    if (!node.IsObject())
        return {Kind::Plain, Gradient{{{0, node.As<Color>()}}}};
    Paint paint{node.Has("radial") ? Kind::Radial : Kind::Linear, node.Get<Gradient>("stops")};
    const auto n = paint.kind == Kind::Radial ? Numbers(node["radial"], 3, 3) : Numbers(node["linear"], 4, 4);
    paint.from = {n[0], n[1]};
    // A linear paint is given as two points: 10, 0, 30, 0 is stored as from (10, 0) and reach (20,
    // 0).
    paint.reach = paint.kind == Kind::Radial ? Vec2(n[2], 0) : Vec2(n[2], n[3]) - paint.from;
    // Progress divides by the reach.
    node.Require(paint.reach != Vec2(0), "a gradient needs a length");
    return paint;
}

// Radial is distance over radius. Linear projects the offset onto the reach: with from (10, 0) and
// reach (20, 0), the point (15, 7) gives 100 / 400 = 0.25, and moving at right angles to the reach
// changes nothing.
float VectorArt::Paint::Progress(Vec2 point) const {
    const Vec2 offset = point - from;
    return Clamp01(kind == Kind::Radial ? glm::length(offset) / reach.x
                                        : glm::dot(offset, reach) / glm::dot(reach, reach));
}

VectorArt::Shape VectorArt::Shape::Read(const AssetNode& node) {
    RequireKnownKeys(node, {"path", "rect", "circle", "ellipse", "fill", "stroke", "width", "join", "cap", "evenOdd",
                            "blur", "erase", "opacity", "rotate", "repeat"});
    Shape shape{.outline = ReadOutline(node),
                .pen = ReadPen(node),
                .evenOdd = node.Get("evenOdd", false),
                .erase = node.Get("erase", false),
                .blur = node.Get("blur", 0.0f),
                .opacity = node.Get("opacity", 1.0f),
                .rotation = node.Get("rotate", 0.0f),
                .copies = node.Get("repeat", 1)};
    if (node.Has("fill"))
        shape.fill = node.Get<Paint>("fill");
    if (node.Has("stroke"))
        shape.stroke = node.Get<Paint>("stroke");
    node.Require(shape.fill || shape.stroke, "a shape needs a fill or a stroke");
    return shape;
}

VectorArt VectorArt::Read(const AssetNode& node) {
    RequireKnownKeys(node, {"size", "border", "soft", "shapes"});
    VectorArt art{.size = node.Get<Vec2>("size"),
                  .soft = node.Get("soft", false),
                  .shapes = node.Get<std::vector<Shape>>("shapes")};
    if (const auto border = node.Find("border"); border && border->IsNumber()) {
        art.border = border->As<float>();
    } else if (border) {
        const auto n = Numbers(*border, 4, 4);
        art.border = {n[0], n[1], n[2], n[3]};
    }
    const Vec2 middle = art.size - art.border.Total();
    node.Require(art.size.x > 0 && art.size.y > 0, "the size must be above 0");
    node.Require(middle.x >= 0 && middle.y >= 0, "the border must fit in the size");
    return art;
}

Bitmap VectorArt::Rasterise(IVec2 pixels) const {
    Bitmap bitmap(pixels);
    const Vec2 scale = Vec2(pixels) / size;
    // Flips y: a point at y = 0 lands at pixels.y and one at size.y lands at 0, so row 0 of the
    // bitmap is the bottom of the drawing.
    const glm::mat3 toPixels{Vec3(scale.x, 0, 0), Vec3(0, -scale.y, 0), Vec3(0, pixels.y, 1)};
    for (const Shape& shape : shapes) {
        // Stroked once in source units, before the transform, so the pen's width stretches with
        // the drawing and the copies share the result.
        const Outline stroke = shape.stroke ? shape.outline.Stroked(shape.pen) : Outline();
        for (int copy = 0; copy < shape.copies; ++copy) {
            // Copies are spread evenly over a full turn: rotation 10 with 4 copies gives 10, 100,
            // 190 and 280 degrees. With 0 copies nothing is painted.
            const float degrees = shape.rotation + 360.0f * static_cast<float>(copy) / static_cast<float>(shape.copies);
            const glm::mat3 transform = toPixels * TurnAbout(size / 2.0f, degrees);
            const auto paint = [&](const Outline& outline, const Paint& with, bool evenOdd) {
                const Coverage sharp = outline.Transformed(transform).Rasterise(evenOdd);
                Apply(bitmap, shape, shape.blur > 0 ? sharp.Blurred(scale * shape.blur) : sharp, with,
                      glm::inverse(transform));
            };
            if (shape.fill)
                paint(shape.outline, *shape.fill, shape.evenOdd);
            if (shape.stroke)
                paint(stroke, *shape.stroke, false);
        }
    }
    return bitmap;
}

} // namespace Engine

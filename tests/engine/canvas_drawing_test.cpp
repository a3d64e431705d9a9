/*
 * Checks canvas drawing at three levels: the coverage of rasterised vector shapes, the colour of
 * single screen pixels, and the vertices and batches a painter produces. The shape tests need no
 * window, since they sum or scan the alpha of a pixel buffer. The screen tests build boxes on one
 * shared canvas, capture it into a stored picture, then read points from that picture, so a
 * capture has to come before any reading.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/vector_art.h"
#include "engine/canvas/widgets.h"
#include "engine/render/renderer.h"
#include "platform/desktop/window.h"
#include "support/canvas_showcase.h"
#include "support/engine_test.h"

#include <fstream>

namespace Morvale::Halcyn::Testing {
namespace {

// The text goes between the brackets of a JSON array, so one string may hold several shapes
// separated by commas, as the erase case does.
VectorArt ArtOf(const std::string& shapes) {
    return VectorArt::Read(AssetNode::Parse(R"({"size": [20, 20], "shapes": [)" + shapes + "]}", "sheet.json"));
}

using SpriteArt = EngineTest;

TEST_F(SpriteArt, ShapesCoverTheAreaThatGeometrySays) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Expected areas are in square units of the 20 by 20 sheet. An arc whose radius is too short
    // for its chord is scaled up: radius 1 across 16 units becomes 8, giving half a disc, 32 pi.
    // Blur spreads alpha without changing its sum, so an 8 by 8 square stays 64. The gradient
    // fades over 10 units at height 20, averaging half: 100.
    for (
        const auto& [shapes, area] : std::vector<std::pair<std::string, float>>{
            {R"({"path": "M2,2h10v5H2z", "fill": "#ffffff"})", 50},
            {R"({"path": "m0 0 10 0-10 10z m12 12h2v2h-2z", "fill": "#ffffff"})", 54},
            {R"({"path": "M10 10h8a8 8 0 11-8-8Z", "fill": "#ffffff"})", 48 * pi},
            {R"({"path": "M10 10h8a8 8 0 0 0-8-8Z", "fill": "#ffffff"})", 16 * pi},
            {R"({"path": "M2 10A1 1 0 0 1 18 10Z", "fill": "#ffffff"})", 32 * pi},
            {R"({"path": "M0 10Q5 0 10 10T20 10", "fill": "#ffffff"})", 200.0f / 3},
            {R"({"path": "M0 0h20v20H0zM5 5h10v10H5z", "fill": "#ffffff", "evenOdd": true})", 300},
            {R"({"path": "M5 10h10", "stroke": "#ffffff", "width": 4})", 40 + 4 * pi},
            {R"({"path": "M5 10h10", "stroke": "#ffffff", "width": 4, "cap": "butt"})", 40},
            {R"({"rect": [5, 5, 10, 10], "stroke": "#ffffff", "width": 2, "join": "miter"})", 80},
            {R"({"rect": [0, 0, 20, 20, 5], "fill": "#ffffff", "opacity": 0.5})", 150 + 12.5f * pi},
            {R"({"rect": [-9, -9, 99, 99], "fill": "#ffffff"}, {"circle": [10, 10, 5], "fill": "#000000", "erase": true})",
             400 - 25 * pi},
            {R"({"rect": [9, 1, 2, 3], "fill": "#ffffff", "repeat": 5})", 30},
            {R"({"rect": [6, 6, 8, 8], "fill": "#ffffff", "blur": 4})", 64},
            {R"({"rect": [0, 0, 20, 20], "fill": {"linear": [0, 0, 10, 0], "stops": [[0, "#ffffff"], [1, "#ffffff00"]]}})",
             100}}) {
        float covered = 0;
        // 80 by 40 pixels over 20 by 20 units is 4 times 2, or 8 pixels per square unit, hence the
        // division. The uneven scale also shows that stretching keeps the proportions.
        for (const Pixel& pixel : ArtOf(shapes).Rasterise({80, 40}).pixels)
            covered += pixel.a / 255.0f / 8;
        EXPECT_NEAR(covered, area, area * 0.015f) << shapes;
    }
}

TEST_F(SpriteArt, MistakesAreAssetErrorsAndEveryShippedSpriteShowsSomething) {
    // In order: a path that doesn't start with a move, a line lacking its second coordinate, a
    // number after a close, a shape with no paint, and a misspelt key, which must be refused
    // rather than ignored.
    for (const char* shapes : {R"({"path": "L1 1", "fill": "#ffffff"})", R"({"path": "M1 1L2", "fill": "#ffffff"})",
                               R"({"path": "M1 1Z3", "fill": "#ffffff"})", R"({"circle": [1, 1, 1]})",
                               R"({"circle": [1, 1, 1], "fill": "#ffffff", "widht": 2})"})
        EXPECT_THROW(ArtOf(shapes), AssetError) << shapes;
    EXPECT_THROW(Sprite("no such sprite"), AssetError);

    for (const std::string& name : Sprite::Names())
        EXPECT_TRUE(std::ranges::any_of(Sprite(name).Art()->Rasterise({32, 32}).pixels, [](Pixel p) {
            return p.a > 0;
        })) << name;
}

class CanvasDrawing : public EngineTest {
protected:
    void Shoot(IVec2 size = {1280, 720}) {
        // The size is set before the frames run so that layout has settled on it by the time of
        // the capture.
        runtime->SetScreenSize(size);
        Frames();
        const Platform::Desktop::Window window({.size = {size.x, size.y}, .offscreen = true});
        picture = Renderer().CaptureScreen();
    }
    /// At a place in canvas units, as 0xRRGGBB.
    unsigned At(Vec2 point) const {
        // Canvas y grows upwards while picture rows run from the top, so the row is flipped.
        // Pixels take four bytes, and the fourth is left out.
        const IVec2 pixel(point * Canvas::PixelsPerUnit());
        const auto* bytes = &picture.pixels[4 * ((picture.size.y - 1 - pixel.y) * picture.size.x + pixel.x)];
        return static_cast<unsigned>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
    }
    LayoutRect& Box(float x) { return AddRect(canvas, "Box").Pin(Anchor::bottomLeft, {100, 100}, {x, 0}); }

    LayoutRect& canvas = AddCanvas(SceneManager::Instance().Active(), "Canvas");
    Picture picture;
};

TEST_F(CanvasDrawing, OrderAlphaClippingFillsAndSlicesReachTheScreen) {
    constexpr unsigned red = 0xff0000, blue = 0x0000ff, black = 0;
    auto& above = Box(0);
    // The next box overlaps this one from 50 to 100 and is added later; the canvas order of 1 is
    // what keeps red on top at 75.
    above.Add<Canvas>(1);
    above.Add<Image>(Color::Hex(red));
    Box(50).Add<Image>(Color::Hex(blue));
    auto& faded = Box(200);
    // Group and image alpha multiply: 0.5 times 0.4 is 0.2, and 0.2 of 255 is 51, the 0x33
    // expected over black.
    faded.Add<CanvasGroup>(0.5f);
    AddRect(faded, "Image").Add<Image>(Color::Hex(red, 0.4f));
    auto& clip = Box(400);
    clip.Add<RectClip>();
    // The negative inset makes the child 300 larger on each side, so it covers the clip box even
    // when rotated, and the edges seen at 500 and 100 are the clip's own.
    AddRect(clip, "Large").Stretch(-300).Add<Image>(Color::Hex(red)).GetObject().Rotate({0, 0, 30});
    Box(600).Add<Image>(Color::Hex(red)).Filled(FillFrom::Right, 0.25f);
    // 0.625 of a turn is 225 degrees from the top, ending on the lower left diagonal: 840, 20 lies
    // at about 198 degrees and is filled, 820, 40 at about 252 and is not.
    Box(800).Add<Image>(Color::Hex(red)).Filled(FillFrom::Clockwise, 0.625f);
    Box(1000).Add<Image>("widget_frame", Color::Hex(blue));

    for (const IVec2& size : {IVec2(1280, 720), IVec2(2560, 1440)}) {
        Shoot(size);
        for (const auto& [point, color] : std::vector<std::pair<Vec2, unsigned>>{{{75, 50}, red},
                                                                                 {{125, 50}, blue},
                                                                                 {{250, 50}, 0x330000},
                                                                                 {{499, 99}, red},
                                                                                 {{500, 50}, black},
                                                                                 {{450, 100}, black},
                                                                                 {{675, 50}, red},
                                                                                 {{674, 50}, black},
                                                                                 {{875, 75}, red},
                                                                                 {{840, 20}, red},
                                                                                 {{820, 40}, black},
                                                                                 {{825, 75}, black},
                                                                                 {{1050, 0}, blue},
                                                                                 {{1050, 1}, 0xb8},
                                                                                 {{1050, 50}, 0xb8},
                                                                                 {{1001, 98}, black},
                                                                                 {{1008, 92}, 0xb8}})
            EXPECT_EQ(At(point), color) << point.x << ", " << point.y << " at width " << size.x;
    }
}

TEST_F(CanvasDrawing, AFullAtlasIsRefilledWithinTheFrame) {
    auto& text = AddRect(canvas, "Text").Add<RichText>("ABCDEFGH");
    Painter painter;
    // Each pass asks the same painter for eight glyphs at a new size. Six vertices per glyph make
    // 48, so a letter lost during a refill shows up at once.
    for (text.fontSize = 150; text.fontSize < 220; ++text.fontSize) {
        painter.PaintCanvases();
        ASSERT_EQ(painter.Vertices().size(), 8 * 6) << text.fontSize;
    }
    EXPECT_EQ(painter.GetAtlas().Side(), Atlas().Side());
}

TEST_F(CanvasDrawing, TheShowcaseFitsEveryShapeOfScreenInAFewBatches) {
    Build([] { BuildCanvasShowcase(SceneManager::Instance().Active()); });
    for (const IVec2& size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2560, 1080)}) {
        Shoot(size);
        if (const char* folder = std::getenv("HALCYN_SHOTS"))
            std::ofstream(fmt::format("{}/canvas_{}x{}.png", folder, size.x, size.y)) << picture.ToPng();
        // An exact match: a new overflow fails, and so does this sample if it stops being cut off.
        EXPECT_EQ(Inspection::OverflowingTexts(),
                  std::vector<std::string>{"Cut off with an ellipsis when the line is too long for it"});
        Painter painter;
        painter.PaintCanvases();
        EXPECT_LE(painter.Batches().size(), 8);
    }
}

} // namespace
} // namespace Morvale::Halcyn::Testing

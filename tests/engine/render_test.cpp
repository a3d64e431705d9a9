/*
 * Checks mesh text by its geometry, particles by their count and place, and rendering by reading
 * pixels back from a small display. The Drawing fixture puts a camera 5 units in front of the
 * origin, and its tests change the scene and then sample the colour where a world point lands.
 * Draw calls are counted as well, to show when materials are batched.
 */
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/splash_screen.h"
#include "support/drawing.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

/// Positive only when the faces close the solid and all look outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    // Each triangle forms a signed tetrahedron with the origin. On a closed surface the parts
    // outside the solid cancel, so the sum does not depend on where the solid stands; a missing or
    // reversed face spoils it.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshText, SolidsAreClosedAndFaceOutwardsWhereverTheyAreCopied) {
    for (const auto& [text, volume] : std::vector<std::pair<std::string, float>>{
             {"box 5 0 0, 1 2 3", 6},
             {"solid 0 0 0, 3 0 0, 0 2 0, 0 0 1, 0.1 0.1 0.1, 1.5 0 0 // one inside, one on an edge", 1},
             {"beam 0 0 0, 3 4 0, 0.5", 1.25f},
             {"column 0 1 0, 6 1 0 2", std::sqrt(3.0f)},
             {"mirror\n repeat 3, 0 0 2\n box 2 0 0, 1 1 1\n end\nend", 6},
             {"place 1 2 3, 30 40 50\n around z 5\n box 0 4 0, 1 1 1\n end\nend", 5}})
        EXPECT_NEAR(Volume(Mesh::Parse(text, "test")), volume, 1e-3f) << text;
}

TEST(MeshText, MistakesNameTheirLine) {
    for (const std::string line :
         {"ball 1", "box 0 0 0, 1 1", "box 0 0 0, 1 1 1 1", "box 0 0 0, 1 x 1", "end", "solid 0 0 0, 1 0 0, 0 1 0",
          "face 0 0 0, 1 0 0", "color red", "around z 0", "mirror"})
        EXPECT_THAT([&] { Mesh::Parse("box 0 0 0, 1 1 1\n" + line, "a.mesh"); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith("a.mesh: line 2")))
            << line;
}

using Particles = EngineTest;

TEST_F(Particles, FollowTheirRateLifetimeAndSpace) {
    Object& object = NewObject();
    auto& system = object.Add<ParticleSystem>();
    system.settings.emissionRate = 30;
    system.settings.startSpeed = 2;
    system.settings.worldSpace = true;
    Seconds(3);
    // The steady count is rate times lifetime, so 30 a second with a lifetime of one second holds
    // about 30.
    EXPECT_NEAR(system.ParticleCount(), 30, 1);

    object.SetPosition({100, 0, 0});
    std::vector<ParticleSystem::Sprite> sprites;
    system.AppendSprites(sprites);
    // The front sprite is about a second old and has covered 2 units at speed 2.
    EXPECT_NEAR(sprites.front().position.z, 2, 0.1f);
    EXPECT_EQ(sprites.front().position.x, 0) << "left behind in the world";

    // With time at a standstill, Stop ends the emission but living particles do not age. They run
    // out once scaled time resumes.
    Time::SetScale(0);
    system.Stop();
    Seconds(2);
    EXPECT_GT(system.ParticleCount(), 25);
    Time::SetScale(1);
    Seconds(1.1);
    EXPECT_EQ(system.ParticleCount(), 0);
}

class Drawing : public EngineTest {
protected:
    Drawing() { camera.GetObject().SetPosition({0, 0, -5}); }

    static MeshRenderer& AddCube(Vec3 position) {
        Object& cube = NewObject();
        cube.SetPosition(position);
        return cube.Add<MeshRenderer>("cube", "enemy");
    }

    // Viewport y grows upwards and image rows grow downwards, hence 1 - y. The point must lie
    // inside the view, or the pixel falls outside the image.
    Color SeenAt(Vec3 point) {
        const Vec3 place = camera.WorldToViewport(point);
        return display->CaptureScreen().At(static_cast<int>(place.x * 160), static_cast<int>((1 - place.y) * 120));
    }

    Display display{{160, 120}};
    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(Drawing, XIsRightYIsUpAndTheNearerThingWins) {
    AddCube({2, 1.5f, 0});
    EXPECT_GT(display->CaptureScreen().At(124, 27).r, 0.1f);
    // Column 36 mirrors column 124, so a flipped x axis would show up here.
    EXPECT_EQ(display->CaptureScreen().At(36, 27), Colors::black);

    // The nearer cube is added first, so the farther one would cover it if order decided instead
    // of depth.
    AddCube({0, 0, 0}).tint = Colors::black;
    AddCube({0, 0, 2});
    EXPECT_EQ(SeenAt({0, 0, 0}), Colors::black);
}

TEST_F(Drawing, HiddenCulledAndFoggedThingsDoNotShow) {
    MeshRenderer& cube = AddCube({0, 0, 0});
    const float unlit = SeenAt({0, 0, 0}).r;
    NewObject().Add<Light>();
    EXPECT_GT(SeenAt({0, 0, 0}).r, unlit + 0.3f);

    cube.SetEnabled(false);
    EXPECT_EQ(SeenAt({0, 0, 0}), Colors::black);
    cube.SetEnabled(true);
    camera.cullingMask = ~1u;
    EXPECT_EQ(SeenAt({0, 0, 0}), Colors::black);
    // Restored so that the black expected below can come only from the fog, which is complete at 3
    // units while the cube is centred 5 away.
    camera.cullingMask = 1;

    auto& air = NewObject().Add<Atmosphere>();
    air.fogStart = 1;
    air.fogEnd = 3;
    EXPECT_EQ(SeenAt({0, 0, 0}), Colors::black);
}

TEST_F(Drawing, CopiesOfAMaterialShareADrawUntilMoreThanTheirColourDiffers) {
    AddCube({-2, 0, 0});
    const int calls = display->DrawFrame();
    MeshRenderer& green = AddCube({2, 0, 0});
    // Copied before any change, because the loaded material is shared; the last check confirms
    // that the original kept its emission.
    green.material = green.material->Copy();
    green.material->SetColor("_Color", {0, 1, 0});
    EXPECT_EQ(display->DrawFrame(), calls);
    EXPECT_GT(SeenAt({2, 0, -0.5f}).g, SeenAt({2, 0, -0.5f}).r);

    green.material->SetFloat("_Emission", 7);
    EXPECT_EQ(display->DrawFrame(), calls + 1);
    EXPECT_LT(Material::Load("enemy")->GetFloat("_Emission"), 1);
}

TEST_F(Drawing, ACopyOfAnImageKeepsItsPixelsWhenTheOriginalIsDrawnAgain) {
    const auto copy = RenderTexture::Make({8, 8});
    camera.target = RenderTexture::Make({8, 8});
    camera.background = {1, 0, 0};
    camera.Render();
    Graphics::Copy(camera.target, copy);
    // The same target is drawn again in blue. If the copy merely shared its pixels, it would turn
    // blue too.
    camera.background = {0, 0, 1};
    camera.Render();
    EXPECT_EQ(display->Read(*copy).At(4, 4), (Color{1, 0, 0}));

    const auto blended = RenderTexture::Make({8, 8});
    Graphics::Copy(copy, blended);
    Graphics::Blit(camera.target, blended, *Material::Load("bloom_blur"), 1);
    EXPECT_EQ(display->Read(*blended).At(4, 4).r, 1) << "an additive pass builds on what was copied";
    EXPECT_GT(display->Read(*blended).At(4, 4).b, 0.3f);
    // Blended was itself filled from copy, so drawing into it must leave copy red.
    EXPECT_EQ(display->Read(*copy).At(4, 4), (Color{1, 0, 0}));
}

TEST_F(Drawing, TheSplashScreenShowsOnlyInFramesThatDrawItAndEndsOnTime) {
    camera.background = {1, 0, 0};
    SplashScreen::Begin();
    Seconds(1.2);
    EXPECT_FALSE(SplashScreen::IsFinished());
    EXPECT_EQ(SeenAt({0, 0, 0}), camera.background);
    SplashScreen::Draw();
    Frames();
    EXPECT_LT(display->CaptureScreen().At(0, 0).r, 0.1f);
    // 1.2 seconds have already passed, so waiting the full length again goes safely beyond the
    // end.
    Seconds(Assets::Json("splash.json").Get<float>("seconds"));
    EXPECT_TRUE(SplashScreen::IsFinished());
}

} // namespace
} // namespace Morvale::Halcyn::Testing

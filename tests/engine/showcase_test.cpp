/*
 * Fills a scene with bobbing cubes, flying debris, a sun, particles, bloom and a canvas, then
 * draws it at several screen sizes. BuildShowcase must be given the active scene, since AddCubes
 * adds to the active one and not to the parameter. The test checks the draw count, prints frame
 * times with and without drawing, and looks for the debris by colour in the captured picture.
 */
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/effects/bloom.h"
#include "support/canvas_showcase.h"
#include "support/drawing.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

struct Bobbing : Component {
    void OnFrame() override {
        Vec3 place = GetObject().LocalPosition();
        // Only x and z feed the wave and only y is written, so the height is computed afresh and
        // never drifts.
        place.y = std::sin(Time::Elapsed() * 2 + place.x * 0.25f) * std::cos(place.z * 0.2f) * 1.5f;
        GetObject().SetLocalPosition(place);
    }
};

void AddCubes() {
    auto& scene = SceneManager::Instance().Active();
    for (int i = 0; i < 1800; ++i) {
        Object& cube = scene.AddObject("Cube");
        // Integer division and remainder lay out 45 columns, -22 to 22, by 40 rows: cube 100 gets
        // (-12, 0, 2) before the scaling by 1.5.
        cube.SetPosition(Vec3(i % 45 - 22, 0, i / 45) * 1.5f);
        cube.Add<MeshRenderer>("cube", i % 7 ? "enemy_tutorial" : "enemy_beat");
        cube.Add<Bobbing>();
    }
    for (int i = 0; i < 200; ++i) {
        Object& cube = scene.AddObject("Debris");
        // Layers of six by six: piece 100 gets (4, 2, 4) before the spacing and the corner offset.
        // The top layer holds only 20 pieces.
        cube.SetPosition(Vec3(i % 6, i / 36, i / 6 % 6) * 1.3f + Vec3(17, 5, 18));
        cube.Add<MeshRenderer>("cube", "enemy");
        cube.Add<BoxCollider>();
        auto& body = cube.Add<RigidBody>();
        body.WakeUp();
        body.SetVelocity(Random::Generator().OnUnitSphere() * 5.0f + Axis::up * 7.0f);
        body.SetAngularVelocity(Random::Generator().OnUnitSphere() * 3.0f);
    }
}

void BuildShowcase(Scene& scene) {
    AddCubes();
    Object& sun = scene.AddObject("Sun");
    sun.SetEuler({45, -20, 0});
    sun.Add<Light>();
    sun.Add<Atmosphere>().fogEnd = 90;

    Object& sparks = scene.AddObject("Sparks");
    sparks.SetPosition({8, 5, -2});
    auto& settings = sparks.Add<ParticleSystem>("crash").settings;
    settings.looping = true;
    settings.emissionRate = 300;

    Object& eye = scene.AddObject("Camera");
    eye.SetPosition({0, 10, -14});
    eye.SetEuler({12, 0, 0});
    eye.Add<Camera>();
    eye.Add<Skybox>().material = Material::Load("sky_normal");
    auto& bloom = eye.Add<Presentation::BloomEffect2>();
    bloom.lightDetector = Material::Load("light_detector");
    bloom.bloom = Material::Load("bloom_blur");
    bloom.merger = Material::Load("bloom_merger");
    bloom.preDownSampling = bloom.downSampling = 4;
    BuildCanvasShowcase(scene);
}

class Showcase : public EngineTest, public testing::WithParamInterface<IVec2> {
protected:
    /// Printed for whoever runs it; speed is not asserted.
    void Time(const char* label, const std::function<void()>& draw) {
        constexpr int frames = 20;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            // The simulated frame is inside the timed span, so the cost of drawing is the
            // difference between the two printed figures.
            Frames();
            draw();
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        fmt::print("{}: {:.2f} ms a frame\n", label, spent.count() / frames);
    }
};

TEST_P(Showcase, DrawsThousandsOfCubesInAFewCalls) {
    const IVec2 size = GetParam();
    Display display(size);
    Build([] { BuildShowcase(SceneManager::Instance().Active()); });
    Frames(2);
    // Some 2000 cubes have to share draw calls to stay under 30.
    EXPECT_LT(display->DrawFrame(), 30);
    Time("undrawn", [] {});
    Time("drawn", [&] {
        display->DrawFrame();
        display->Finish();
    });

    const Picture picture = display->CaptureScreen();
    KeepForViewing(picture, fmt::format("showcase_{}x{}", size.x, size.y));
    // Row 0 is the top. At 1280x720 the search covers 360 rows from x 853 on, and more than 2880
    // pixels must have red above blue by over 0.3.
    int hot = 0;
    for (int y = 0; y < size.y / 2; ++y)
        for (int x = size.x * 2 / 3; x < size.x; ++x)
            hot += picture.At(x, y).r > picture.At(x, y).b + 0.3f;
    EXPECT_GT(hot, size.y * 4) << "the debris flies at the top right";
}

INSTANTIATE_TEST_SUITE_P(Screens, Showcase, testing::Values(IVec2(1280, 720), IVec2(1024, 768), IVec2(2560, 1080)));

} // namespace
} // namespace Morvale::Halcyn::Testing

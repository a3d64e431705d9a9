/*
 * Checks the stack of picture effects on a camera, the quality tier that picks their look, and the
 * single effects: fades, bloom, echoes and the road's reflection. The fixture loads a profile
 * before it sets up the shipped options, as the tier is part of the saved settings. Cases then
 * either run the chain on tiny pictures, call the camera's pre-render hook by hand or capture a
 * drawn screen. Effects and materials are fetched by name, so what a case changes is seen by the
 * code that uses them.
 */
#include "data/all_stats.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/effects/bloom.h"
#include "presentation/effects/planar_reflection.h"
#include "presentation/effects/simple_fadeable_fx.h"
#include "presentation/effects/temporal_blur.h"
#include "presentation/effects/vfx_options.h"
#include "support/drawing.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using testing::ElementsAre;

/// Notes what happens to it. It has a look for the low and the high tier.
struct Probe : VFX {
    // Writes its letter into the shared notes, small for the low look and capital for the high
    // one, so the notes give both order and look.
    Probe(char name, int place, std::string& notes) : name(name), notes(notes) {
        priority = place;
        Init();
    }
    void StartFX(Component&) override { ++starts; }
    void RenderLow(Image, Image) override { notes += name; }
    void RenderHigh(Image, Image) override { notes += static_cast<char>(std::toupper(name)); }

    char name;
    std::string& notes;
    int starts = 0;
};

class PostEffects : public EngineTest {
protected:
    PostEffects() {
        AllStats::Load();
        VFXOptions::Shipped().Init();
        Build([&] {
            eye.Add<Camera>();
            stack = eye.Add<VFXStack>();
            stack->options = VFXOptions::Shipped();
        });
    }

    template <class T>
    static T& Shipped(const char* name) {
        // The cast to a reference throws if the named effect is of another type.
        return dynamic_cast<T&>(VFXOptions::Effect(name));
    }

    void RunChain() { stack->OnRenderImage(RenderTexture::Make({4, 4}), RenderTexture::Make({4, 4})); }

    PlanarReflection& AddReflection() {
        Build([&] {
            auto& reflection = eye.Add<PlanarReflection>();
            reflection.reflectionVFX = Shipped<PlanarReflectionVFX>("road_reflection");
            reflection.reflectionCamera = NewObject().Add<Camera>();
            reflection.reflectionCamera->SetEnabled(false);
            reflection.groundMaterial = Material::Load("road_reflective");
        });
        return eye.Get<PlanarReflection>();
    }

    Object& eye = NewObject("Camera");
    Ref<VFXStack> stack;
};

TEST_F(PostEffects, RunByPriorityNewestFirstInTheLookOfTheTier) {
    std::string notes;
    Probe a('a', 5, notes), b('b', 5, notes), c('c', 3, notes);
    // The second a and the null are ignored. The lower priority runs first, and of the equal a and
    // b the newer b does, which gives "cba". Medium uses the low look, high gives "CBA", and
    // without b "CA" remains; removing b twice does no harm.
    for (VFX* effect : std::vector<VFX*>{&a, &b, &a, nullptr, &c})
        stack->Add(effect);
    EXPECT_EQ(a.starts, 1);

    for (const VFXTier tier : {VFXTier::medium, VFXTier::high}) {
        VFXOptions::SwitchTierTo(tier);
        RunChain();
    }
    stack->Remove(&b);
    stack->Remove(&b);
    RunChain();
    EXPECT_EQ(notes, "cbaCBACA");
}

TEST_F(PostEffects, TheTierIsSavedAndFollowsEveryLoadedProfile) {
    VFXOptions::SwitchTierTo(VFXTier::high);
    EXPECT_EQ(AllStats::Global().QualityLevel.Value(), VFXTier::high);
    EXPECT_EQ(Graphics::QualityLevel(), 2);

    SaveData other;
    // The loaded profile differs from the current tier, so the check fails unless installing it
    // also switches the tier.
    other.globalStats.QualityLevel = VFXTier::low;
    AllStats::Install(std::move(other));
    EXPECT_EQ(VFXOptions::GlobalTier(), VFXTier::low);
}

TEST_F(PostEffects, AFadeRunsWhilePausedAndStartsAgainWhenAddedOnItsWayOut) {
    auto& fade = Shipped<SimpleFadeableFX>("magnet");
    const auto strength = [&] { return fade.material->GetFloat(fade.variableToFade); };
    // The fade has to move although game time stands still.
    Time::SetScale(0);
    stack->Add(&fade);
    Seconds(fade.fadeTime / 2);
    EXPECT_NEAR(strength(), 0.5f, 0.15f);
    Seconds(fade.fadeTime);
    EXPECT_EQ(strength(), 1);

    stack->Remove(&fade);
    Seconds(fade.fadeTime / 2);
    // Added halfway through its way out, the effect turns back to full strength and is not put on
    // the stack a second time.
    stack->Add(&fade);
    Seconds(fade.fadeTime * 2);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_EQ(strength(), 1);

    stack->Remove(&fade);
    // Removing only starts the way out; the effect keeps its place until the fade has reached 0.
    EXPECT_EQ(stack->Count(), 1);
    Seconds(fade.fadeTime + 0.1f);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_EQ(strength(), 0);
}

TEST(BloomChain, NarrowsUntilItIsTooLowAndNeverToNothing) {
    const auto heights = [](IVec2 source, int pre, int count, BloomChain::Taper taper) {
        std::vector<int> found;
        for (const IVec2& size : BloomChain{.preDownSampling = pre, .downSampling = count}.ChainSizes(source, taper)) {
            EXPECT_GE(size.x, 1);
            found.push_back(size.y);
        }
        return found;
    };
    // The first size is the source divided by the pre-sampling, 1080 / 2 = 540, and it appears
    // twice before the taper sets in. Halves are rounded down, 135 to 67, and the chain ends at 2
    // although 12 steps are allowed.
    EXPECT_THAT(heights({1920, 1080}, 2, 12, Bloom::taper), ElementsAre(540, 540, 270, 135, 67, 33, 16, 8, 4, 2));
    // A pre-sampling of 0 doubles the source, 50 to 100, and a count of 1 gives a single size.
    EXPECT_THAT(heights({100, 50}, 0, 1, Bloom::taper), ElementsAre(100));
    // This taper divides by three. The width of 2 would soon fall to 0 and is held at 1.
    EXPECT_THAT(heights({2, 100}, 1, 16, BloomEffect2::taper), ElementsAre(100, 100, 33, 11, 3));
    EXPECT_THAT(heights({3, 3}, 4, 5, Bloom::taper), ElementsAre(1, 1));
}

TEST_F(PostEffects, BloomPutsAHaloRoundLightAtTheHighTierOnly) {
    Display display({320, 180});
    Object& coin = NewObject();
    coin.SetPosition({0, 0, 2});
    coin.Add<MeshRenderer>("pickup", "pickup_multiplied");
    stack->Add(&VFXOptions::Effect("bloom"));

    VFXOptions::SwitchTierTo(VFXTier::medium);
    const auto plain = display->CaptureScreen();
    // Walks right from the middle of the picture, where the coin is, to the first black pixel
    // beside it. The same pixel must glow at the high tier, while one far from the coin stays
    // black.
    int beside = 160;
    while (beside < 200 && plain.At(beside, 90) != Colors::black)
        ++beside;
    ASSERT_LT(beside, 200) << "without a halo, the black begins at the coin's edge";

    VFXOptions::SwitchTierTo(VFXTier::high);
    EXPECT_GT(display->CaptureScreen().At(beside, 90).r, 0.05f);
    EXPECT_EQ(display->CaptureScreen().At(20, 20), Colors::black);
}

TEST_F(PostEffects, EchoesAgeByScaledTime) {
    auto& blur = Shipped<TemporalBlur>("temporal_blur");
    blur.effectTime = 0.1f;
    blur.decayTime = 0.5f;
    VFXOptions::SwitchTierTo(VFXTier::high);
    stack->Add(&blur);
    // A snapshot every 0.1 s that lasts 0.5 s makes five at a time. The second round starts with
    // those five: at scale 0 none may fade and none may be added.
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        for (int frame = 0; frame < 63; ++frame) {
            Frames();
            RunChain();
        }
        EXPECT_EQ(blur.SnapshotCount(), 5);
    }
}

TEST_F(PostEffects, TheReflectionMirrorsTheCameraAndFollowsTheScreen) {
    VFXOptions::SwitchTierTo(VFXTier::high);
    const PlanarReflection& reflection = AddReflection();
    eye.SetPosition({1, 2, -3});
    eye.SetEuler({10, 0, 5});
    // A height of 1 divided by the reflection's resolution would round down to 0; the size checked
    // below shows that it is held at 1.
    runtime->SetScreenSize({900, 1});
    eye.Get<Camera>().onPreRender();

    const Camera& mirrored = *reflection.reflectionCamera;
    EXPECT_EQ(mirrored.GetObject().Position(), Vec3(1, -2, -3));
    // The mirror is the plane y = 0, so position and axes keep x and z and change the sign of y.
    EXPECT_LT(glm::distance(mirrored.GetObject().Right(), eye.Right() * Vec3(1, -1, 1)), 1e-4f);
    EXPECT_EQ(mirrored.target->Size(), IVec2(900 / reflection.reflectionVFX->GetRenderTextureResolution(), 1));
    EXPECT_EQ(reflection.groundMaterial->GetTexture("_ReflectionTex"), mirrored.target);

    VFXOptions::SwitchTierTo(VFXTier::low);
    // The change of tier reaches the road at the next pre-render, which takes the texture off the
    // material.
    eye.Get<Camera>().onPreRender();
    EXPECT_EQ(reflection.groundMaterial->GetTexture("_ReflectionTex"), nullptr);
}

TEST_F(PostEffects, TheRoadKeepsNoReflectionOfAnEarlierRun) {
    VFXOptions::SwitchTierTo(VFXTier::high);
    const MaterialPtr road = AddReflection().groundMaterial;
    eye.Get<Camera>().onPreRender();
    // The material outlives the camera, so the reflection has to take its texture back when it is
    // destroyed.
    eye.Destroy();
    Frames();
    EXPECT_EQ(road->GetTexture("_ReflectionTex"), nullptr);
}

TEST_F(PostEffects, TheReflectionStaysOffAtTheLowTier) {
    // The tier is set before the reflection is added, so it begins switched off and its camera
    // never gets a target.
    VFXOptions::SwitchTierTo(VFXTier::low);
    const PlanarReflection& reflection = AddReflection();
    EXPECT_FALSE(reflection.Enabled());
    EXPECT_EQ(reflection.reflectionCamera->target, nullptr);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

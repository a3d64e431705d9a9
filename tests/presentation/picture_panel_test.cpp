/*
 * Drives the developer's picture panel by scripted keys and clicks and checks what it changes: the
 * tier, the road's material and the effects on the stack. The developer setting is in place before
 * the stage starts.
 */
#include "engine/render/material.h"
#include "presentation/effects/vfx_options.h"
#include "support/run_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using PicturePanel = RunTest;

TEST_F(PicturePanel, DrivesTheTierTheRoadAndEveryTrialEffect) {
    settings = R"({"developerTools": true})";
    StartSafeStage();
    Play("key press Tab\nframes 2\nexpect /overflowingTexts []\nclick TIER\nclick Option2");
    EXPECT_EQ(VFXOptions::GlobalTier(), VFXTier::high);

    Play("click STRENGTH\nclick RED\nclick GRAIN");
    const MaterialPtr road = Material::Load("road_reflective");
    EXPECT_NEAR(road->GetFloat("_ReflectionStrength"), 0.5f, 0.01f);
    EXPECT_NEAR(road->GetColor().r, 0.5f, 0.01f);
    EXPECT_EQ(road->GetTexture(Material::mainTexture), nullptr);

    Play("click BLOOM\nclick LIGHTS\nclick BLUR\nclick ECHOES\nclick GLITCH");
    // Draws a few frames with the clicked effects in place, so a failure in drawing would show as
    // an error.
    Play("render on\nframes 4\nrender off\nexpect /errors 0");

    const int effects = The<VFXStack>().Count();
    // The key is a switch: the first press takes its effect away, the second brings it back, and
    // Keypad 1 adds another on top.
    Play("key press Keypad 0");
    EXPECT_EQ(The<VFXStack>().Count(), effects - 1);
    Play("key press Keypad 0\nkey press Keypad 1");
    EXPECT_EQ(The<VFXStack>().Count(), effects + 1);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

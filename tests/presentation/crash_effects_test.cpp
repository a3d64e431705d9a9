/*
 * Checks that hitting an enemy puts two effects on the stack, on top of those already there, and
 * that a second of play takes both away.
 */
#include "presentation/effects/vfx_stack.h"
#include "support/run_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using CrashEffects = RunTest;

TEST_F(CrashEffects, BreakThePictureUpForAMomentAndThenLeaveIt) {
    StartSafeStage();
    const int before = The<VFXStack>().Count();
    HitAnEnemy();
    EXPECT_EQ(The<VFXStack>().Count(), before + 2) << "the glitch and the echoes";
    Play("seconds 1");
    EXPECT_EQ(The<VFXStack>().Count(), before);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

/*
 * Plays runs from short text scripts and checks the sound and the events they cause. One test
 * records a crash over the music into a temporary file and measures its peak; the other counts
 * bumps and crashes after a shockwave meets a wall.
 */
#include "data/difficulty/difficulty.h"
#include "engine/audio/audio_clip.h"
#include "presentation/effects/halcyn_effects.h"
#include "presentation/music/music_player.h"
#include "presentation/sound/audio_singleton.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;
using RunAudio = RunTest;

TEST_F(RunAudio, ARunPlaysItsDifficultysMusicAndACrashOverItDoesNotClip) {
    Play("veteran\ndifficulty Hard\nlaunch\nwithin 10 /run/stage 1");
    EXPECT_THAT(MusicPlayer::CurrentMusic()->name, testing::AnyOf("afterburn", "five_towers"));

    AudioSingleton::SetMusicVolume(1);
    AudioSingleton::SetSFXVolume(1);
    LayWallAhead();
    const auto file = folder.Path() / "crash.wav";
    Play("record " + file.string() + " 1.5\nexpect /sounds has \"crash\"");

    const AudioClip heard(file);
    EXPECT_NEAR(heard.Length(), 1.5, 1e-3);
    const auto [lowest, highest] = std::ranges::minmax(heard.ReadFrames(0, heard.FrameCount()));
    // The peak is taken on both sides of zero. Reaching INT16_MAX would mean clipping, and a peak
    // under a third of it would mean that the crash was hardly heard.
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(INT16_MAX / 3), testing::Lt(INT16_MAX)));
}

TEST_F(RunAudio, AShockwaveClearsTheWallAhead) {
    StartSafeStage();
    AllStats::Global().godMode = false;
    // Both are references to running counts, so the checks after Play see what happened during the
    // script.
    const int& breakUps = Count(Event::OnEnemyBump);
    const int& crashes = Count(Event::OnCrash);
    LayWallAhead();
    HalcynEffects::ShockwaveEffect({0, 0, 0}, 60, 10, 2);
    Play("seconds 0.4");
    EXPECT_GE(breakUps, 4);
    EXPECT_EQ(crashes, 0);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

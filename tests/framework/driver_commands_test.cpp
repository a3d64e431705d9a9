/*
 * Sends text commands to the game's driver and checks the answers, including how a formula is
 * evaluated and how a short-lived state is awaited.
 */
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

using FrameworkCommandsTest = GameTest;

TEST_F(FrameworkCommandsTest, FormulaAnswersAsTheGameWould) {
    // x is 3 and the sum is grouped first: 10 - (2 + 3).
    EXPECT_EQ(Driver().Execute("formula 3 10 - 2 + x")["value"], 5);
    const Drive::Json broken = Driver().Execute("formula 3 2x + 1");
    EXPECT_EQ(broken["value"], 0);
    EXPECT_EQ(broken["problems"][0], "Could not parse 2x to a float");
}

TEST_F(FrameworkCommandsTest, UntilSeesAStateThatLastsLessThanAFrameAndOnlyOnce) {
    Play("veteran\nuntil GenericExitState 10"); // the end of the menu's chain of popups
    EXPECT_EQ(Driver().State()["states"].back(), "MainMenu");
    // The first wait used up that sighting, so a second one fails.
    EXPECT_THROW(Play("until GenericExitState 1"), Drive::CommandError);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

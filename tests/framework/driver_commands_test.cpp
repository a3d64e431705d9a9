#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

using FrameworkCommandsTest = GameTest;

TEST_F(FrameworkCommandsTest, FormulaAnswersAsTheGameWould) {
    EXPECT_EQ(Driver().Execute("formula 3 10 - 2 + x")["value"], 5);
    const Drive::Json broken = Driver().Execute("formula 3 2x + 1");
    EXPECT_EQ(broken["value"], 0);
    EXPECT_EQ(broken["problems"][0], "Could not parse 2x to a float");
}

} // namespace
} // namespace Morvale::Halcyn::Testing

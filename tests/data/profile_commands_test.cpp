/*
 * Plays driver commands that patch the profile or show the cipher, and checks what outlasts a
 * refused value, a restart or a change of settings.
 */
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

using ProfileCommandsTest = GameTest;

TEST_F(ProfileCommandsTest, APatchOutlivesARestartAndABadOneChangesNothing) {
    const std::string soft = "/globalStats/<SoftCurrency>k__BackingField/value";
    Play("patch " + soft +
         " 1234\n"
         "patch /inventory/purchasesNonConsumable/- \"softx2\"");
    // Neither the null nor the path without the whole key may touch the 1234 from before, which is
    // read back after the restart.
    EXPECT_ANY_THROW(Play("patch " + soft + " null"));
    EXPECT_ANY_THROW(Play("patch /globalStats/SoftCurrency 1"));
    Play("restart\n"
         "expect /profile" +
         soft +
         " 1234\n"
         "expect /profile/inventory/purchasesNonConsumable [\"softx2\"]");
}

TEST_F(ProfileCommandsTest, TheCipherFollowsItsSettingAndAMalformedOneStopsTheStart) {
    settings = R"({"saveCipher": {"ivPrefix": "AAAAAAAA", "saveVersionHash": "..AAAAAAAA..", "ivSuffix": "AAAAAA=="}})";
    const auto cipher = Driver().Execute("cipher");
    EXPECT_EQ(cipher["iv"], "AAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_EQ(cipher["deviceId"], Driver().Execute("profile")["profile"]["deviceUniqueIdentifier"]);

    // The cipher's settings are read at the start, and after `Quit` it is `Driver()` that starts
    // the game.
    Quit();
    settings = R"({"saveCipher": {"saveVersionHash": "AAAA"}})";
    EXPECT_ANY_THROW(Driver());
}

} // namespace
} // namespace Morvale::Halcyn::Testing

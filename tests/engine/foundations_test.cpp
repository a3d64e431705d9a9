/*
 * Checks number conversions, the reading of curves and vectors from JSON text, and steering by
 * keys and stick. The input tests queue events with Post and run a frame before reading
 * Horizontal, because the frame turns events into steering.
 */
#include "engine/assets/asset_node.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

TEST(Maths, EulerAnglesReadBackFrom0To360) {
    // Angles read back in degrees, so -10 becomes 350 and 540 becomes 180. A pitch of 270 is
    // vertical, where yaw and roll blur into each other, yet both must read as zero.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, -30}, {350, 340, 330}},
                                           {{-90, 0, 0}, {270, 0, 0}},
                                           {{0, 0, 540}, {0, 0, 180}}};
    for (const auto& [written, read] : cases)
        EXPECT_LT(glm::distance(ToEuler(FromEuler(written)), read), 0.01f) << written.x << ' ' << written.z;
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::forward, Axis::right), 1e-5f);
}

TEST(Maths, ConversionsRoundToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Out-of-range input clamps and NaN becomes 0, where a bare cast would be undefined.
    EXPECT_EQ(TruncateToInt(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(2'000'000'000, 2'000'000'000), std::numeric_limits<int>::max());
}

TEST(AssetNode, CurvesAreLinesUnlessSlopesAreGiven) {
    const auto curve = AssetNode::Parse("[[0, 0], [2, 4], [3, 0]]", "f").As<Curve>();
    // Outside the keys the end values hold. 2.25 lies a quarter of the way from 4 down to 0, which
    // gives 3.
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.5f, 1.0f}, {2.25f, 3.0f}, {9.0f, 0.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    // Zero slopes at both ends give 3t² - 2t³: 0.1875 - 0.03125 at 0.25, where a line would give
    // 0.25.
    EXPECT_FLOAT_EQ(AssetNode::Parse("[[0, 0, 0, 0], [1, 1, 0, 0]]", "f").As<Curve>().Evaluate(0.25f), 0.15625f);
}

TEST(AssetNode, MistakesNameTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ships": [{"size": [1, "2", 3]}]})", "ships.json, at /ships/0/size/1: must be a number"},
        {R"({"ships": [{"size": [1, 2]}]})", "ships.json, at /ships/0/size: must hold 3 numbers"},
        {R"({"ships": [{}]})", "ships.json, at /ships/0: \"size\" is missing"},
        {R"({"ships": )", "ships.json: parse error at line 1"},
    };
    for (const auto& [text, complaint] : cases) {
        try {
            AssetNode::Parse(text, "ships.json")["ships"].Items().front().Get<Vec3>("size");
            // Reached only if the whole chain of lookups accepted the bad text.
            ADD_FAILURE() << text;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(complaint)) << error.what();
        }
    }
}

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameStillSteers) {
    Input::Post(Platform::KeyEvent{Key::Left, true});
    Input::Post(Platform::KeyEvent{Key::Left, false});
    Frames();
    EXPECT_EQ(Input::Horizontal(), -1);
    Frames();
    EXPECT_EQ(Input::Horizontal(), 0);
}

TEST_F(InputTest, TheLaterKeyWinsAndKeysOverrideTheStick) {
    Input::Post(Platform::PadAxisEvent{0.5f});
    Frames();
    EXPECT_EQ(Input::Horizontal(), 0.5f);
    Input::Post(Platform::KeyEvent{Key::D, true});
    Input::Post(Platform::KeyEvent{Key::Left, true});
    Frames();
    EXPECT_EQ(Input::Horizontal(), -1);
    // D is still held, so steering falls back to 1 and not to the stick's 0.5.
    Input::Post(Platform::KeyEvent{Key::Left, false});
    Frames();
    EXPECT_EQ(Input::Horizontal(), 1);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

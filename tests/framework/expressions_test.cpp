/*
 * Pins down how MathExpression parses and evaluates formulas, including where its rules differ
 * from ordinary arithmetic. A formula is text kept in the expression together with named argument
 * values; x can also be passed in when solving. A formula that can't be read solves to 0, and the
 * reason reaches the log only when Parse is asked for it. Further tests cover edits after ToFunc,
 * random draws, argument names and loading from assets.
 */
#include "framework/expressions/math_expression.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using FormulaTest = EngineTest;

TEST_F(FormulaTest, HasItsOwnPrecedenceOrderAndConstants) {
    // x is 3 throughout. Sums are grouped before differences and products before quotients, and
    // equal operators group from the right: 8-3-2 is 8-(3-2) = 7 and 8/2*4 is 8/(2*4) = 1. The
    // sign binds tighter than the power, so -2^2 is 4. A missing bracket is tolerated at either
    // end, and round takes halves to the even neighbour.
    const std::pair<const char*, float> cases[] = {{"8-3-2", 7},
                                                   {"10-2+3", 5},
                                                   {"10+2-3", 9},
                                                   {"8/2*4", 1},
                                                   {"8*2/4", 4},
                                                   {"8/4/2", 4},
                                                   {"2^3^2", 512},
                                                   {"-3+2", -1},
                                                   {"2+-3", -1},
                                                   {"-2^2", 4},
                                                   {"2^-1", 0.5f},
                                                   {"--x", 3},
                                                   {"1+7%4", 4},
                                                   {"(-7)%4", -3},
                                                   {"(1+2", 3},
                                                   {"1+2)*3", 9},
                                                   {" PI ", 3.141529f},
                                                   {"phi", 1.61803f},
                                                   {"e", 2.71828f},
                                                   {"1_000+1e2+.5", 1100.5f},
                                                   {"x²+x³", 36},
                                                   {"sqrt(x+1)", 2},
                                                   {"sqrt(4)+5", 7},
                                                   {"max(min(1,5),3)", 3},
                                                   {"min(2)", 2},
                                                   {"min(9-1,2*x)", 6},
                                                   {"round(2.5)", 2},
                                                   {"round(3.5)", 4},
                                                   {"round(-2.5)", -2},
                                                   {"sign(0)", 0},
                                                   {"sign(-x)", -1},
                                                   {"floor(-1.5)", -2},
                                                   {"ceil(1.2)", 2},
                                                   {"abs(1-x)", 2},
                                                   {"log(8,2)", 3},
                                                   {"log(8,2*3)", 9},
                                                   {"log10(1000)", 3},
                                                   {"ln(e)", 1},
                                                   {"atan2(1,0)", 1.5707964f},
                                                   {"sin(asin(0.5))", 0.5f},
                                                   {"cos(acos(0.5))", 0.5f},
                                                   {"tan(atan(2))", 2},
                                                   {"1/0", std::numeric_limits<float>::infinity()}};
    // In log(8,2*3) the factor after the 2 applies to the result and not to the base: log(8,2) is
    // 3, and times 3 gives 9.
    for (const auto& [formula, value] : cases) {
        float result = 0;
        EXPECT_TRUE(MathExpression(formula).TrySolveFor(3, result)) << formula;
        EXPECT_FLOAT_EQ(result, value) << formula;
    }
}

TEST_F(FormulaTest, AnErrorGivesZeroAndIsLoggedOnlyOnRequest) {
    // Some messages list the operands left over, with x as 1: 5sqrt(x+3) leaves 5 and 2, because
    // no operator joins the number to the root.
    const std::pair<const char*, const char*> cases[] = {{"", "Input format error"},
                                                         {"  ", "operator closing"},
                                                         {"3+", "operator closing"},
                                                         {"+3", "Can't open an expression"},
                                                         {"1,2", "Unbalance between"},
                                                         {"2x", "Could not parse 2x to a float"},
                                                         {"inf", "Could not parse inf"},
                                                         {"2.5(x)", "invalid numeric sequence: 2.5 1"},
                                                         {"2*/3", "invalid operator sequence: * /"},
                                                         {"(-)-1", "prioritized unary operator"},
                                                         {"(1*)-1", "something other than a number"},
                                                         {"5sqrt(x+3)", "Can't solve expression: 5 2 "}};
    for (const auto& [formula, message] : cases) {
        const MathExpression expression(formula);
        EXPECT_EQ(expression.SolveFor(1), 0) << formula;
        EXPECT_FALSE(log.Contains(message)) << formula;
        // The third argument switches logging on; the same formula solved through SolveFor just
        // before must have logged nothing.
        EXPECT_EQ(MathExpressionSolver::Parse(expression, 1, true), 0) << formula;
        EXPECT_TRUE(log.Contains(message)) << formula;
        log.Clear();
    }

    const MathExpression partlyReadable("2x+5");
    // Parse counts the unreadable 2x as 0 and goes on to 0+5, while SolveFor gives 0 for the whole
    // formula.
    EXPECT_EQ(partlyReadable.SolveFor(1), 0);
    EXPECT_EQ(MathExpressionSolver::Parse(partlyReadable, 1), 5);
}

TEST_F(FormulaTest, ArgumentsCountWithSevenDigitsWhateverTheirSizeAndEditsAreSeen) {
    MathExpression expression("a*x+b", {{"a", 2}, {"b", 3}, {"x", 100}});
    const auto function = expression.ToFunc();
    // The value passed in overrides the stored x of 100: 2*4+3 = 11.
    EXPECT_EQ(function(4), 11);

    // function was made before this edit and still follows it, as it does the later changes to a.
    // Stored values count with seven significant digits, so 16777216 becomes 16777220.
    expression.formula = "a*x";
    const std::pair<float, float> cases[] = {
        {0.00001f, 0.00001f}, {-2.5e-7f, -2.5e-7f}, {3e12f, 3e12f}, {16777216.f, 16777220.f}, {1.f / 3, 0.3333333f}};
    for (const auto& [stored, counted] : cases) {
        expression.SetValueOf("a", stored);
        EXPECT_EQ(function(1), counted);
    }
}

TEST_F(FormulaTest, RandomDrawsAnewEachTime) {
    const MathExpression expression("random(1, 2*3)");
    std::set<float> values;
    for (int draw = 0; draw < 20; ++draw)
        values.insert(expression.Solve());
    EXPECT_EQ(values.size(), 20u);
    // As with log above, the 3 multiplies the result: a draw between 1 and 2 ends up between 3 and
    // 6.
    EXPECT_GE(*values.begin(), 3);
    EXPECT_LE(*values.rbegin(), 6);
}

TEST_F(FormulaTest, ALongFormulaIsEvaluatedWhole) {
    MathExpression expression("x");
    for (int term = 1; term < 100; ++term)
        expression.formula += "+x";
    // One term from the constructor and 99 appended ones, at 2 apiece.
    EXPECT_EQ(expression.SolveFor(2), 200);
}

TEST_F(FormulaTest, ListsItsArgumentNames) {
    // Function names, here even with a capital, and the constants e and pi are left out, and base
    // is listed once.
    EXPECT_THAT(MathExpressionSolver::GetArguments("Max(base, gain*x) + e*pi - 2*base"),
                testing::ElementsAre("base", "gain", "x"));
}

TEST_F(FormulaTest, IsReadFromAnAssetAndCheckedThere) {
    // A formula may be a plain number, a text or an object with arguments, where a as 4 and x as 2
    // give 8. The bad one throws while being read, unlike the solver, which would answer 0.
    const AssetNode asset = AssetNode::Parse(R"({"number": -0.00002, "text": "x+1", "bad": "2x",
        "whole": {"formula": "a*x", "arguments": {"a": 4}}})",
                                             "tuning.json");
    EXPECT_EQ(asset.Get<MathExpression>("number").Solve(), -0.00002f);
    EXPECT_EQ(asset.Get<MathExpression>("text").SolveFor(2), 3);
    EXPECT_EQ(asset.Get<MathExpression>("whole").SolveFor(2), 8);
    EXPECT_THROW(asset.Get<MathExpression>("bad"), AssetError);
}

} // namespace
} // namespace Morvale::Halcyn::Testing

#pragma once

#include "framework/expressions/formula_operators.h"
#include "framework/expressions/math_expression.h"

namespace Morvale::Halcyn::Framework {

/// A formula as a list of steps. Which operator goes next, and whether that fails, depends on the text alone and never
/// on `x`, so both are worked out once.
class CompiledFormula {
public:
    explicit CompiledFormula(const MathExpression& expression);

    bool IsOf(const MathExpression& expression) const;
    bool Valid() const { return errors.empty(); }
    /// The last message may quote numbers, which are those reached at that `x`.
    std::vector<std::string> Errors(float x) const;
    float Evaluate(float x) const;

private:
    struct Token {
        const FormulaOperator* mathOperator = nullptr; ///< null for a number
        int depth = 0;                                 ///< of brackets around an operator
        std::size_t slot = 0;                          ///< of a number
    };
    using Tokens = std::vector<Token>;

    /// The result replaces the left operand.
    struct Step {
        float (*apply)(float, float);
        std::size_t left;
        std::size_t right;
    };

    Tokens Tokenise(std::string_view text);
    void AddNumber(Tokens& tokens, std::string_view piece);
    bool CheckExpression(Tokens& tokens);
    bool ReduceOnce(Tokens& tokens);
    static bool HigherOrEqualPriority(const Token& later, const Token& candidate);
    /// Always false.
    bool Error(std::string message);
    /// Always false. The message goes on with those numbers, a blank between each two, and then the ending.
    bool Error(std::string message, const Tokens& quoted, std::string ending = {});
    float Run(float* slots, float x) const;

    std::string formula;
    std::vector<MathExpression::SingleArgument> arguments;

    std::vector<float> numbers; ///< the slots' first values
    std::vector<std::size_t> slotsOfX;
    std::vector<Step> steps;
    std::optional<std::size_t> resultSlot; ///< none when the result is 0 regardless
    std::vector<std::string> errors;
    Tokens quotedNumbers; ///< by the last error
    std::string quoteEnding;
};

} // namespace Morvale::Halcyn::Framework

#pragma once

#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Framework {

class CompiledFormula;

/// A designer's formula of `x`, compiled on first use and again after any edit.
///
/// Operators from the loosest to the tightest: - + % / * ^, each applied right to left, so bracket subtractions and
/// divisions: 10-2+3 is 5 and 8/2*4 is 1. Negation binds tighter than all of them. Functions: sqrt floor ceil abs sign
/// round sin cos tan asin acos atan ln log10 min max, and atan2, random and log, whose arguments need brackets of their
/// own. Constants: e, pi, phi. Argument names are lower case and replaced as plain text, so none may be part of
/// another.
class MathExpression {
public:
    struct SingleArgument {
        std::string name;
        float value = 0;

        bool operator==(const SingleArgument&) const = default;
    };

    MathExpression() = default;
    explicit MathExpression(std::string formula, std::vector<SingleArgument> arguments = {})
        : formula(std::move(formula)), arguments(std::move(arguments)) {}

    /// A number, a formula's text, or {"formula": "a*x+b", "arguments": {"a": 2, "b": 3}}. It must be valid.
    static MathExpression Read(const AssetNode& node);

    /// 0 after any error.
    float SolveFor(float x) const;
    float Solve() const { return SolveFor(0); }
    bool TrySolveFor(float x, float& result) const;
    bool TrySolve(float& result) const { return TrySolveFor(0, result); }
    /// Follows later edits, so it must not outlive this.
    std::function<float(float)> ToFunc() const;
    bool Valid() const;

    /// 0 for an unknown name.
    float ValueOf(std::string_view name) const;
    /// Ignores an unknown name.
    void SetValueOf(std::string_view name, float value);
    /// Makes these the arguments; those that were there keep their values.
    void MakeArguments(const std::vector<std::string>& names);
    MathExpression GetCopy() const { return *this; }

    std::string formula;
    std::vector<SingleArgument> arguments;

private:
    friend class MathExpressionSolver;

    const CompiledFormula& Compiled() const;

    mutable std::shared_ptr<const CompiledFormula> compiled;
};

class MathExpressionSolver {
public:
    /// A piece that is not a number counts as 0 and the rest is still worked out; any other error gives 0.
    static float Parse(const MathExpression& expression, float x, bool logErrors = false);
    static bool TryParse(const MathExpression& expression, float x, float& result, bool logErrors = false);
    /// 0 after any error.
    static float ParseSafely(const MathExpression& expression, float x, bool logErrors = false);

    /// What is wrong with it, in the order found.
    static std::vector<std::string> Errors(const MathExpression& expression, float x);
    /// The distinct names in a formula's text, "x" included, in order of appearance.
    static std::vector<std::string> GetArguments(std::string_view formula);
};

} // namespace Morvale::Halcyn::Framework

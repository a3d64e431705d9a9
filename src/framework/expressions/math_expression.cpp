/*
 * Reads, edits and solves formulas, leaving the arithmetic to a compiled form that is cached in
 * the expression. Solving runs through MathExpressionSolver, whose TryParse fetches that form,
 * evaluates it and reports whether the formula is valid. Parse and ParseSafely differ only in what
 * they return for an invalid one. Formula and arguments can be edited freely, because Compiled
 * checks the cache against them at each use.
 */
#include "framework/expressions/math_expression.h"

#include "framework/expressions/compiled_formula.h"
#include "framework/expressions/formula_text.h"

namespace Morvale::Halcyn::Framework {

MathExpression MathExpression::Read(const AssetNode& node) {
    MathExpression expression;
    if (node.IsNumber()) {
        // A plain number becomes an argument named "value", so it can still be read and changed
        // through ValueOf and SetValueOf.
        expression = MathExpression("value", {{"value", node.As<float>()}});
    } else if (node.IsString()) {
        expression.formula = node.As<std::string>();
    } else {
        expression.formula = node.Get<std::string>("formula");
        if (const auto arguments = node.Find("arguments"))
            for (const auto& [name, value] : arguments->Members())
                expression.arguments.push_back({name, value.As<float>()});
    }
    // Checking validity compiles the formula, so a returned expression already holds its compiled
    // form.
    if (!expression.Valid())
        node.Fail(expression.Compiled().Errors(0).front());
    return expression;
}

float MathExpression::SolveFor(float x) const {
    return MathExpressionSolver::ParseSafely(*this, x);
}

bool MathExpression::TrySolveFor(float x, float& result) const {
    return MathExpressionSolver::TryParse(*this, x, result);
}

std::function<float(float)> MathExpression::ToFunc() const {
    return [this](float x) { return SolveFor(x); };
}

bool MathExpression::Valid() const {
    return Compiled().Valid();
}

float MathExpression::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(arguments, name, &SingleArgument::name);
    return found == arguments.end() ? 0 : found->value;
}

void MathExpression::SetValueOf(std::string_view name, float value) {
    const auto found = std::ranges::find(arguments, name, &SingleArgument::name);
    if (found != arguments.end())
        found->value = value;
}

void MathExpression::MakeArguments(const std::vector<std::string>& names) {
    std::vector<SingleArgument> made;
    // ValueOf reads the old list, so the new one is built apart and moved in last. With a=2 and
    // b=3, the names b and c give b=3 and c=0.
    for (const std::string& name : names)
        made.push_back({name, ValueOf(name)});
    arguments = std::move(made);
}

const CompiledFormula& MathExpression::Compiled() const {
    // Copies of an expression share one compiled formula. An edited copy gets a new one here and
    // the others keep theirs, which is why the pointer is replaced and the shared object is left
    // alone. A reference returned earlier may end with that replacement.
    if (!compiled || !compiled->IsOf(*this))
        compiled = std::make_shared<CompiledFormula>(*this);
    return *compiled;
}

float MathExpressionSolver::Parse(const MathExpression& expression, float x, bool logErrors) {
    float result = 0;
    TryParse(expression, x, result, logErrors);
    return result;
}

bool MathExpressionSolver::TryParse(const MathExpression& expression, float x, float& result, bool logErrors) {
    const CompiledFormula& compiled = expression.Compiled();
    if (logErrors)
        for (const std::string& error : compiled.Errors(x))
            Log::Error("{}", error);
    // Written even when the formula is invalid: Parse returns this partial result, while
    // ParseSafely discards it for 0.
    result = compiled.Evaluate(x);
    return compiled.Valid();
}

float MathExpressionSolver::ParseSafely(const MathExpression& expression, float x, bool logErrors) {
    float result = 0;
    return TryParse(expression, x, result, logErrors) ? result : 0;
}

std::vector<std::string> MathExpressionSolver::Errors(const MathExpression& expression, float x) {
    return expression.Compiled().Errors(x);
}

std::vector<std::string> MathExpressionSolver::GetArguments(std::string_view formula) {
    return FormulaText::ArgumentNames(formula);
}

} // namespace Morvale::Halcyn::Framework

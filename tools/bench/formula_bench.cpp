#include "framework/expressions/math_expression.h"

#include <benchmark/benchmark.h>

namespace Morvale::Halcyn::Framework {
namespace {

MathExpression MotionFormula() {
    return MathExpression("min(base + gain * sqrt(x), limit) * (1 + 0.25 * sin(x * pi / 4))",
                          {{"base", 1.5f}, {"gain", 0.4f}, {"limit", 6}});
}

/// What every moving enemy pays in every frame.
void FormulaEvaluation(benchmark::State& state) {
    const MathExpression expression = MotionFormula();
    int stage = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(expression.SolveFor(static_cast<float>(++stage % 20)));
}
BENCHMARK(FormulaEvaluation);

/// Paid once for each formula, when its asset loads.
void FormulaCompilation(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(MotionFormula().SolveFor(1));
}
BENCHMARK(FormulaCompilation);

} // namespace
} // namespace Morvale::Halcyn::Framework

#include "driver/commands.h"

#include "framework/expressions/math_expression.h"
#include "framework/states/state.h"
#include "framework/states/state_manager.h"

namespace Morvale::Halcyn::Drive {
namespace {

constexpr double defaultPatience = 60; ///< seconds

std::vector<std::string> ActiveStateNames() {
    std::vector<std::string> names;
    for (const State* state : StateManager::ActiveStates())
        names.push_back(ClassName(typeid(*state)));
    return names;
}

void Until(Driver& driver, Arguments& arguments) {
    const std::string wanted = arguments.Word();
    const double seconds = arguments.Empty() ? defaultPatience : arguments.Number();
    const auto isCurrent = [&wanted] {
        const auto names = ActiveStateNames();
        return !names.empty() && names.back() == wanted;
    };
    if (!driver.RunUntil(isCurrent, seconds))
        throw CommandError(fmt::format("{} did not become current within {} s; the states are {}", wanted, seconds,
                                       Json(ActiveStateNames()).dump()));
}

/// Answers as the game would: 0 for a formula with errors, which are listed beside it.
void Formula(Arguments& arguments, Json& answer) {
    const auto x = static_cast<float>(arguments.Number());
    const MathExpression expression(arguments.Empty() ? "" : arguments.Rest());
    answer["value"] = expression.SolveFor(x);
    if (!expression.Valid())
        answer["problems"] = MathExpressionSolver::Errors(expression);
}

} // namespace

void AddFrameworkCommands(Driver& driver) {
    driver.onDescribeState.Connect(driver, [](Json& state) { state["states"] = ActiveStateNames(); });
    driver.AddCommand("until", [&](Arguments& arguments, Json&) { Until(driver, arguments); });
    driver.AddCommand("formula", Formula);
}

} // namespace Morvale::Halcyn::Drive

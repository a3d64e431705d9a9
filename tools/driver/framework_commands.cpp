#include "driver/commands.h"

#include "framework/expressions/math_expression.h"
#include "framework/states/state.h"
#include "framework/states/state_machine_driver.h"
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

/// Notes the states that were entered and left again within one frame, which no look between two frames would find.
class FleetingStates : public Tracked {
public:
    void BeginFrame() {
        StateMachineDriver::OnStateEntered().Connect(
            *this, [this](State& state) { entered.push_back(ClassName(typeid(state))); });
    }

    void EndFrame() {
        StateMachineDriver::OnStateEntered().Disconnect(*this);
        std::erase_if(framesSince, [](auto& entry) { return entry.second >= framesRemembered; });
        for (auto& [name, frames] : framesSince)
            ++frames;
        // One that is only paused under a sub-state will be current again, and is waited for.
        for (const std::string& name : std::exchange(entered, {}))
            if (std::ranges::count(ActiveStateNames(), name) == 0)
                framesSince[name] = 1;
    }

    /// Whether a state of that class has just passed. Each passage counts once.
    bool Take(const std::string& name) { return framesSince.erase(name) > 0; }

private:
    /// As many as a `click` runs, so that the next command still finds what the click caused.
    static constexpr int framesRemembered = 2;

    std::vector<std::string> entered;
    std::map<std::string, int> framesSince;
};

void Until(Driver& driver, FleetingStates& fleeting, Arguments& arguments) {
    const std::string wanted = arguments.Word();
    const double seconds = arguments.Empty() ? defaultPatience : arguments.Number();
    const auto reached = [&] { return fleeting.Take(wanted) || CurrentState() == wanted; };
    if (!driver.RunUntil(reached, seconds))
        throw CommandError(fmt::format("{} did not become current within {} s; the states are {}", wanted, seconds,
                                       Json(ActiveStateNames()).dump()));
}

/// Answers as the game would: 0 for a formula with errors, which are listed beside it.
void Formula(Arguments& arguments, Json& answer) {
    const auto x = static_cast<float>(arguments.Number());
    const MathExpression expression(arguments.Empty() ? "" : arguments.Rest());
    answer["value"] = expression.SolveFor(x);
    if (!expression.Valid())
        answer["problems"] = MathExpressionSolver::Errors(expression, x);
}

} // namespace

std::string CurrentState() {
    const auto names = ActiveStateNames();
    return names.empty() ? "" : names.back();
}

void AddFrameworkCommands(Driver& driver) {
    driver.onDescribeState.Connect(driver, [](Json& state) { state["states"] = ActiveStateNames(); });

    const auto fleeting = std::make_shared<FleetingStates>();
    driver.beforeFrame.Connect(*fleeting, &FleetingStates::BeginFrame);
    driver.afterFrame.Connect(driver, [fleeting](double) { fleeting->EndFrame(); });
    driver.AddCommand("until",
                      [&driver, fleeting](Arguments& arguments, Json&) { Until(driver, *fleeting, arguments); });
    driver.AddCommand("formula", Formula);
}

} // namespace Morvale::Halcyn::Drive

/*
 * Lets a script look at the running game and fail when it is not as expected. The state is put
 * together by listeners on `onDescribeState`, of which this adds one, and `state` copies the
 * result into its answer. `expect` tests an `Expectation` once, while `within` lets the game run
 * and tests it again until it holds or the time is up.
 */
#include "driver/commands.h"

#include "engine/scene/scene.h"
#include "engine/scene/timer.h"

namespace Morvale::Halcyn::Drive {
namespace {

// The object itself is not counted: a root with two children, one of which has a child of its own,
// gives 2 + 1 = 3.
int CountDescendants(const Object& object) {
    int count = object.ChildCount();
    for (const Object& child : object.Children())
        count += CountDescendants(child);
    return count;
}

void DescribeEngine(Driver& driver, Json& state) {
    int objects = 0;
    for (const Scene* scene : SceneManager::Instance().All())
        objects += CountDescendants(scene->Root());
    state["scene"] = SceneManager::Instance().Active().Name();
    state["errors"] = driver.ErrorCount();
    state["objects"] = objects;
    state["subscriptions"] = Subscription::Count();
    state["timers"] = Timer::PendingCount();
}

/// Unordered, so that two objects compare equal whatever the order of their members.
nlohmann::json Look(Driver& driver, const std::string& pointer) {
    // The profile is not part of the state. The `profile` command answers with it under the key
    // "profile", so the same pointer fits that document unchanged.
    const Json document = pointer.starts_with("/profile") ? driver.Execute("profile") : driver.State();
    const Json::json_pointer path(pointer);
    // A missing value is marked as discarded, which keeps it apart from a null that is really
    // there.
    return document.contains(path) ? nlohmann::json(document.at(path))
                                   : nlohmann::json(nlohmann::json::value_t::discarded);
}

/// `POINTER [has|lacks|above|below] JSON`; without a relation, the two must be equal.
class Expectation {
public:
    explicit Expectation(Arguments& arguments) : pointer(arguments.Word()) {
        // The whole text is kept because reading the first word uses it up. In `/errors 0` that
        // word is no relation, so all of "0" is parsed as the JSON.
        const std::string text = arguments.Rest();
        Arguments words(text);
        const std::string first = words.Word();
        const bool related = first == "has" || first == "lacks" || first == "above" || first == "below";
        relation = related ? first : "be";
        wanted = nlohmann::json::parse(related ? words.Rest() : text);
    }

    // Keeps the value it found for `Fail`, which must therefore come after it. A missing value
    // meets no relation, not even `lacks`, which needs an array.
    bool Holds(Driver& driver) {
        found = Look(driver, pointer);
        if (relation == "has" || relation == "lacks")
            return found.is_array() && (std::ranges::find(found, wanted) != found.end()) == (relation == "has");
        // Both are strict, so 5 is neither above nor below 5.
        if (relation == "above" || relation == "below")
            return found.is_number() && wanted.is_number() && (relation == "above" ? found > wanted : found < wanted);
        return found == wanted;
    }

    [[noreturn]] void Fail() const {
        throw CommandError(fmt::format("{} is {}; expected: {}{}", pointer,
                                       found.is_discarded() ? "missing" : found.dump(),
                                       relation == "be" ? "" : relation + " ", wanted.dump()));
    }

private:
    std::string pointer;
    std::string relation;
    nlohmann::json wanted;
    nlohmann::json found;
};

} // namespace

void AddInspectionCommands(Driver& driver) {
    driver.onDescribeState.Connect(driver, [&](Json& state) { DescribeEngine(driver, state); });
    driver.AddCommand("state", [&](Arguments&, Json& answer) { answer.update(driver.State()); });
    driver.AddCommand("expect", [&](Arguments& arguments, Json&) {
        if (Expectation expectation(arguments); !expectation.Holds(driver))
            expectation.Fail();
    });
    driver.AddCommand("within", [&](Arguments& arguments, Json&) {
        const double seconds = arguments.Number();
        if (Expectation expectation(arguments); !driver.RunUntil([&] { return expectation.Holds(driver); }, seconds))
            expectation.Fail();
    });
}

} // namespace Morvale::Halcyn::Drive

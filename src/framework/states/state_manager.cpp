/*
 * Owns the single top-level manager and gives static access to it. A switch decides which of two
 * ways creates it: from the project's asset, or from a graph that the caller supplies. Both end in
 * the same step, which starts the top-level driver. The queries give empty results while no
 * manager exists.
 */
#include "framework/states/state_manager.h"

#include "engine/assets/assets.h"
#include "framework/states/graph_loader.h"
#include "framework/states/state_machine_driver.h"
#include "framework/states/state_manager_driver.h"
#include "framework/utils/date_and_time.h"

namespace MorvaleTools::StateMachine {
namespace {

constexpr std::string_view assetName = "states/StateManager.json";

// Owns the manager; its type is the key under which `Global` finds it.
struct Slot {
    std::unique_ptr<StateManager> instance;
};

} // namespace

StateManager::StateManager(const AssetNode& graph) : stateDriver(std::make_unique<StateManagerDriver>()) {
    LoadTopLevelGraph(*stateDriver, graph);
}

StateManager::~StateManager() = default;

void StateManager::Initialize() {
    // Repeated calls do nothing, and in manual mode this one leaves the creation to
    // `InitializeManually`.
    if (Switches().manualInitialization || Instance())
        return;
    if (!Assets::Exists(assetName))
        throw NullReferenceError("There are no State Manager in this project. Please create a StateManager asset.");
    InitializeWith(Assets::Json(assetName));
}

void StateManager::InitializeManually(const AssetNode& graph) {
    // The mode is checked first, so a call in the wrong mode throws even when a manager already
    // exists.
    if (!Switches().manualInitialization)
        throw std::logic_error(
            "Can't manually initalize the state manager if manualInitialization (check source code) is false");
    if (!Instance())
        InitializeWith(graph);
}

void StateManager::InitializeWith(const AssetNode& graph) {
    Log("Initializing State Management System...");
    // The instance is stored before the start, since starting enters the first node and code that
    // runs then may ask for `Instance()`. Starting in the constructor would leave it null for
    // them.
    Global<Slot>().instance = std::make_unique<StateManager>(graph);
    Instance()->Driver().Start();
}

StateManager* StateManager::Instance() {
    return Global<Slot>().instance.get();
}

std::shared_ptr<const SceneLoad> StateManager::LoadOp() {
    return Instance() ? Instance()->Driver().LoadOp() : nullptr;
}

std::vector<State*> StateManager::ActiveStates() {
    // A scene that is current but whose behaviour is not bound yet counts as having no active
    // states.
    const StateLink* scene = Instance() ? Instance()->Driver().CurrentState() : nullptr;
    if (!scene || !scene->behaviour)
        return {};

    const StateMachineDriver& machine = scene->behaviour->Driver();
    // This copies the stack, so adding the current node leaves the driver's own stack alone. The
    // result runs from the outermost paused parent to the current state: with A paused under B and
    // B current, it is A, B.
    std::vector<StateLink*> nodes = machine.SubstateStack();
    nodes.push_back(machine.CurrentState());
    std::vector<State*> states;
    // The current node is null before the scene's machine starts, and a state may have been
    // destroyed; both are left out.
    for (const StateLink* node : nodes)
        if (node && node->state)
            states.push_back(node->state.Get());
    return states;
}

void StateManager::Log(std::string_view message) {
    // The switch spares only the time lookup and the output; callers have already formatted their
    // message.
    if (!Switches().verbose)
        return;
    const Platform::UtcTime now = Time::UtcNow();
    // The offset is asked for this very moment, as it can change over the year.
    const auto localNow = now + Services().clock->LocalOffset(now);
    Platform::Log::Message("{} > {}", Morvale::Halcyn::Framework::DateAndTime::ToText(localNow), message);
}

} // namespace MorvaleTools::StateMachine

/*
 * Ties a scene's graph to the top-level one. On waking it builds the graph from the states in its
 * scene, then announces itself and waits, disabled. Entering it as a state starts the scene's
 * driver, and each update as a state advances that driver. Its frame callback drives the top
 * level, not the scene's graph directly.
 */
#include "framework/states/state_machine_behaviour.h"

#include "engine/assets/assets.h"
#include "framework/states/graph_loader.h"
#include "framework/states/state_machine_driver.h"
#include "framework/states/state_manager.h"
#include "framework/states/state_manager_driver.h"

namespace MorvaleTools::StateMachine {

StateMachineBehaviour::StateMachineBehaviour(AssetNode graph)
    : graph(std::move(graph)), machineDriver(std::make_unique<StateMachineDriver>()) {}

StateMachineBehaviour::~StateMachineBehaviour() = default;

std::string StateMachineBehaviour::DefaultName(std::string_view sceneName) {
    return fmt::format("{}StateMachine", sceneName);
}

Signal<StateMachineBehaviour&>& StateMachineBehaviour::OnStateMachineReady() {
    // The local type gives this signal a key of its own, apart from other signals with the same
    // argument.
    struct Ready : Signal<StateMachineBehaviour&> {};
    return Global<Ready>();
}

bool StateMachineBehaviour::IsInExitState() const {
    return machineDriver->IsInExitState();
}

void StateMachineBehaviour::OnWake() {
    SetEnabled(false); // until the top level enters it
    // The search starts at the scene's root and includes inactive objects, since a state may show
    // its object only on entry.
    auto states = GetObject().GetScene().Root().FindAllInChildren<State>(Search::IncludeInactive);
    // This component is a state too and would turn up among the nodes of its own graph.
    std::erase(states, this);
    LoadSceneGraph(*machineDriver, graph, states);
    // Listeners are told only after the graph is loaded, so they can already use the driver.
    MarkAsReady(*this);
    StateManager::Log(fmt::format("StateMachineBehaviour {} has awoken", GetObject().name));
}

void StateMachineBehaviour::OnFrame() {
    if (stateManager)
        stateManager->Driver().Update();
}

void StateMachineBehaviour::ResetState() {
    // The base clears readiness and triggers. Dropping the manager afterwards stops this object's
    // frames from driving the top level.
    State::ResetState();
    stateManager = nullptr;
}

void StateMachineBehaviour::OnStateEnter() {
    StateManager::Log(fmt::format("Entering StateMachineDriver on {}...", GetObject().name));
    SetEnabled(true);
    machineDriver->Start();
}

void StateMachineBehaviour::OnStateUpdate() {
    machineDriver->Update();
}

StateMachineBehaviour& AddStateMachine(Scene& scene) {
    AssetNode graph = Assets::Json("states/" + scene.Name() + ".json");
    return scene.AddObject(StateMachineBehaviour::DefaultName(scene.Name()))
        .Add<StateMachineBehaviour>(std::move(graph));
}

} // namespace MorvaleTools::StateMachine

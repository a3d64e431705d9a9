#pragma once

#include "engine/assets/asset_node.h"
#include "engine/scene/scene.h"
#include "framework/states/state.h"

namespace MorvaleTools::StateMachine {

class StateMachineDriver;
class StateManager;

/// Runs one scene's graph. To the top level it is itself a state. It finds its nodes' states when it wakes and is
/// entered once the whole scene has woken, so a builder may add it at any point.
class StateMachineBehaviour : public State {
public:
    explicit StateMachineBehaviour(AssetNode graph);
    ~StateMachineBehaviour() override;

    /// What the top level expects a scene's machine object to be called, unless its graph says otherwise.
    static std::string DefaultName(std::string_view sceneName);

    static Signal<StateMachineBehaviour&>& OnStateMachineReady();
    static void MarkAsReady(StateMachineBehaviour& behaviour) { OnStateMachineReady()(behaviour); }

    StateMachineDriver& Driver() const { return *machineDriver; }
    bool IsInExitState() const;

    void OnWake() override;
    /// The only place where the game's state machines advance.
    void OnFrame() override;
    void ResetState() override;

    Ref<StateManager> stateManager; ///< set while this is the current top-level state

private:
    void OnStateEnter() override;
    void OnStateUpdate() override;

    AssetNode graph;
    std::unique_ptr<StateMachineDriver> machineDriver;
};

/// Gives the scene its machine, with the graph "states/<scene name>.json".
StateMachineBehaviour& AddStateMachine(Scene& scene);

} // namespace MorvaleTools::StateMachine

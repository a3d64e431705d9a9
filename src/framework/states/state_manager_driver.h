#pragma once

#include "framework/states/state_driver.h"

namespace MorvaleTools::StateMachine {

/// Runs the top-level graph: a switch exits the old scene's current state, loads the new node's scene unless it is
/// loaded, and enters that scene's machine. No machine advances in between.
class StateManagerDriver final : public StateDriver, public Tracked {
public:
    void Start() override;
    void Update() override;
    /// A switch to the current node restarts its machine.
    void SwitchStateTo(StateLink* node, bool isSubstate) override;
    bool IsManager() const override { return true; }
    StateLink* GetStateLink(const StatePath& path) const override;

    StateLink* PreviousState() const { return previousState; }
    /// Null unless an asynchronous load is under way.
    std::shared_ptr<const SceneLoad> LoadOp() const { return loadOp && !loadOp->done ? loadOp : nullptr; }

private:
    /// The current node of the current scene's own machine, or null.
    StateLink* CurrentSceneNode() const;
    void CheckTransitions();
    void ExitCurrentState();
    void LoadScene(const StateLink& node);
    void OnMachineReady(StateMachineBehaviour& behaviour);
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    void DoLoadScene(StateMachineBehaviour& behaviour);

    StateLink* previousState = nullptr;
    std::shared_ptr<const SceneLoad> loadOp;
    bool sceneIsAwake = false;
    Ref<StateMachineBehaviour> announced; ///< woke before the rest of its scene had
};

} // namespace MorvaleTools::StateMachine

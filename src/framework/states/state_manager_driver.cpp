/*
 * Carries a switch of the top-level graph through to the entry of the new scene's machine, at once
 * when the scene is already loaded and otherwise through two callbacks. SwitchStateTo exits the
 * old state, makes the new node current and hands it to LoadScene, which enters directly or
 * subscribes to the machine-ready and scene-loaded signals. DoLoadScene runs once both have
 * arrived, in either order.
 */
#include "framework/states/state_manager_driver.h"

#include "framework/states/graph_loader.h"
#include "framework/states/state_machine_driver.h"
#include "framework/states/state_manager.h"

namespace MorvaleTools::StateMachine {

void StateManagerDriver::Start() {
    StateManager::Log("Attempting to enter the first State...");
    const StateLink* root = RootState();
    // A missing root or entry path becomes a null node, which SwitchStateTo turns into an
    // exception.
    SwitchStateTo(root && root->entryPath ? GetStateLink(*root->entryPath) : nullptr, false);
}

void StateManagerDriver::Update() {
    if (CurrentState() && CurrentState()->behaviour) {
        CurrentState()->behaviour->InvokeOnUpdate();
        // Tested again, so that a machine lost during its own update is not asked for its exit
        // state.
        if (CurrentState()->behaviour && CurrentState()->behaviour->IsInExitState())
            CheckTransitions();
    }
    // During an asynchronous load the current node is already the new one, so the outgoing machine
    // gets its update call from here.
    if (LoadOp() && previousState && previousState->behaviour)
        previousState->behaviour->InvokeOnUpdate();
}

void StateManagerDriver::SwitchStateTo(StateLink* node, bool /*isSubstate*/) {
    if (!node)
        throw NullReferenceError("The top-level graph has no node to switch to");
    StateManager::Log(fmt::format("Switching State to {}...", node->behaviourName));
    ExitCurrentState();
    // Taken after the exit and before the update, while CurrentState still gives the node being
    // left.
    previousState = CurrentState();
    UpdateCurrentState(*node);
    LoadScene(*node);
}

StateLink* StateManagerDriver::GetStateLink(const StatePath& path) const {
    if (StateManager::Instance()) // not while the graph is being read
        StateManager::Log("Retrieving State Driver Reference...");
    return StateDriver::GetStateLink(path);
}

StateLink* StateManagerDriver::CurrentSceneNode() const {
    return CurrentState() && CurrentState()->behaviour ? CurrentState()->behaviour->Driver().CurrentState() : nullptr;
}

void StateManagerDriver::CheckTransitions() {
    const StateLink& exit = *CurrentSceneNode();
    // A node that ends itself stays until the state on its exit node is ready, and so also while
    // that node has no state.
    if (CurrentState()->endsItself && !(exit.state && exit.state->ReadyToEnd()))
        return;
    // The exit node's own transitions go first; the scene node's list is polled only if that poll
    // returns false.
    if (!PollTransition(exit.CheckTransitions()))
        PollTransition(exit.CheckTransitions(CurrentState()->transitions));
}

void StateManagerDriver::ExitCurrentState() {
    const StateLink* sceneNode = CurrentSceneNode();
    if (!sceneNode || !sceneNode->state)
        return;
    // sceneNode was fetched beforehand, so the exit below does not depend on what the reset leaves
    // current.
    CurrentState()->behaviour->ResetState();
    // With the machine stopped, a failure here must not also keep the next scene from loading.
    Guarded([sceneNode] { sceneNode->state->InvokeOnExit(); });
}

void StateManagerDriver::LoadScene(const StateLink& node) {
    StateManager::Log("Loading State...");
    SceneManager& scenes = SceneManager::Instance();
    if (scenes.IsLoaded(node.scene)) {
        auto* behaviour = StateManager::FindReference<StateMachineBehaviour>(node.behaviourName);
        if (!behaviour)
            throw NullReferenceError(fmt::format("Couldn't find an instance of type {} in this scene. Does it exist ? "
                                                 "(It must also be on an active object)",
                                                 node.behaviourName));
        return DoLoadScene(*behaviour);
    }

    StateManager::Log(fmt::format("Need scene change from {} to {}", scenes.Active().Name(), node.scene));
    const LoadMode mode = node.additive ? LoadMode::Additive : LoadMode::Single;
    // Without a previous machine to keep updating meanwhile, the load is synchronous even when
    // loadAsync is set.
    if (node.loadAsync && previousState && previousState->behaviour) {
        StateManager::Log("Requesting asynchronous load");
        loadOp = scenes.LoadAsync(node.scene, mode);
    } else {
        scenes.Load(node.scene, mode);
    }
    // Both halves of the handshake are cleared, or a value left by an earlier load could cause
    // entry too early.
    sceneIsAwake = false;
    announced = nullptr;
    StateMachineBehaviour::OnStateMachineReady().Connect(*this, &StateManagerDriver::OnMachineReady);
    scenes.onSceneLoaded.Connect(*this, &StateManagerDriver::OnSceneLoaded);
}

void StateManagerDriver::OnMachineReady(StateMachineBehaviour& behaviour) {
    StateManager::Log(fmt::format("StateMachineBehaviour {} is now ready", behaviour.GetObject().name));
    // The signal is shared by all machines, so only the object that the current node names counts.
    if (behaviour.GetObject().name != CurrentState()->behaviourName)
        return;
    announced = behaviour;
    if (sceneIsAwake)
        DoLoadScene(behaviour);
}

void StateManagerDriver::OnSceneLoaded(Scene& scene, LoadMode /*mode*/) {
    if (scene.Name() != CurrentState()->scene)
        return;
    sceneIsAwake = true;
    if (announced)
        Guarded([this] { DoLoadScene(*announced); });
}

void StateManagerDriver::DoLoadScene(StateMachineBehaviour& behaviour) {
    // Dropped before entry, so that a signal raised from here on cannot enter the machine a second
    // time.
    StateMachineBehaviour::OnStateMachineReady().Disconnect(*this);
    SceneManager::Instance().onSceneLoaded.Disconnect(*this);

    StateLink& node = *CurrentState();
    node.behaviour = behaviour;
    CheckSceneExits(*this, node);
    StateManager::Log("Loading successful! Entering State...");
    // Repeats the call made in SwitchStateTo, now that the node carries the machine just found.
    UpdateCurrentState(node);
    behaviour.stateManager = StateManager::Instance();
    behaviour.InvokeOnEnter();
}

} // namespace MorvaleTools::StateMachine

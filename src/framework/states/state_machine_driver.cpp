/*
 * Moves a scene's graph from state to state and keeps a stack of parents paused under open
 * sub-states. Each switch ends by evaluating the new node's transitions, so switching and checking
 * call each other recursively until nothing holds. Code that follows such a call must therefore
 * read the current node afresh. The chain of evaluated nodes bounds that recursion.
 */
#include "framework/states/state_machine_driver.h"

namespace MorvaleTools::StateMachine {

/// One evaluation's place in the chain that it belongs to.
class StateMachineDriver::ChainLink {
public:
    // `outermost` is read before the node is pushed, so only the first evaluation finds the chain
    // empty.
    ChainLink(std::vector<const StateLink*>& chain, const StateLink& node) : chain(chain), outermost(chain.empty()) {
        // With 100 nodes in the chain, the next evaluation throws. The destructor does not run for
        // this unfinished link, but unwinding reaches the outermost one, which clears the chain
        // for later calls.
        if (chain.size() >= longestChain)
            throw std::logic_error("The state graph has a cycle of transitions that hold at once: " + CycleTo(node));
        chain.push_back(&node);
    }

    ~ChainLink() {
        if (outermost)
            chain.clear();
    }

private:
    static constexpr std::size_t longestChain = 100;

    std::string CycleTo(const StateLink& node) const {
        std::string text(node.Name());
        // Walks back from the newest node to the last earlier visit of this one. For a chain A, B,
        // A, B and the node A the text becomes "A > B > A".
        for (const StateLink* earlier : chain | std::views::reverse) {
            text = fmt::format("{} > {}", earlier->Name(), text);
            if (earlier == &node)
                break;
        }
        return text;
    }

    std::vector<const StateLink*>& chain;
    bool outermost;
};

Signal<State&>& StateMachineDriver::OnStateEntered() {
    struct Entered : Signal<State&> {};
    return Global<Entered>();
}

void StateMachineDriver::Update() {
    // Until the start there is no current node, and its state may since have been destroyed;
    // either way nothing advances.
    if (!CurrentState() || !CurrentState()->state)
        return;
    CurrentState()->state->InvokeOnUpdate();
    CheckTransitions();
}

void StateMachineDriver::SwitchStateTo(StateLink* node, bool isSubstate) {
    if (!node)
        throw NullReferenceError("Switching to Null state. Check the Driver for non-traversable state machines");
    // A transition to the current node neither leaves nor enters it again.
    if (node == CurrentState())
        return;
    // The entry is found and checked before the current state is left, so a throw here leaves the
    // driver where it was.
    StateLink* entry = FindNearestEntry(node);
    if (!entry)
        throw NullReferenceError(
            "Switching to Null state. Check the StateMachineBehaviour for non-traversable state machines");
    if (!entry->state)
        throw NullReferenceError(fmt::format("Switching to State {}, that doesn't have a State reference. Check the "
                                             "StateMachineBehaviour for missing state refs.",
                                             entry->Name()));

    if (CurrentState())
        LeaveCurrentState(isSubstate);
    // Clearing the triggers comes before the entry hook, so one that the hook fires survives for
    // the check below.
    UpdateCurrentState(*entry);
    OnStateEntered()(*entry->state);
    entry->state->InvokeOnEnter();
    CheckTransitions();
}

StateLink* StateMachineDriver::FindNearestEntry(StateLink* node) const {
    // Entries may lead through several machines. One without an entry, or whose entry names no
    // node, ends the search with null.
    while (node && node->isMachine)
        node = node->entryPath ? GetStateLink(*node->entryPath) : nullptr;
    return node;
}

bool StateMachineDriver::IsInExitState() const {
    return CurrentState() && RootState() && IsFurthestExit(*CurrentState(), RootState()->path);
}

void StateMachineDriver::LeaveCurrentState(bool isSubstate) {
    if (State* state = CurrentState()->state.Get()) {
        if (isSubstate)
            state->InvokeOnPause();
        else
            state->InvokeOnExit();
        // Resetting after the hook lets the hook still see the readiness and triggers that led out
        // of the state.
        state->ResetState();
    }
    // The parent is pushed before the sub-state becomes current, so a sub-state that closes at
    // once already finds it.
    if (isSubstate)
        substateStack.push_back(CurrentState());
}

void StateMachineDriver::CheckTransitions() {
    const StateLink& node = *CurrentState();
    if (node.endsItself && !(node.state && node.state->ReadyToEnd()))
        return;
    // The link must be a named variable: it has to live through both checks below, including the
    // nested evaluations they start.
    const ChainLink link(chain, node);
    PollTransition(node.CheckTransitions());
    // This runs even after a switch, and then looks at the node that is current by now, not at
    // `node`.
    CheckSubstates();
}

void StateMachineDriver::CheckSubstates() {
    if (PollTransition(CurrentState()->CheckForwardTransitions(), true))
        return;
    // Only the innermost parent is asked, so sub-states close in the reverse of the order in which
    // they opened.
    if (!substateStack.empty() && substateStack.back()->CheckBackwardTransitions(*CurrentState(), *this))
        ResumePausedState();
}

void StateMachineDriver::ResumePausedState() {
    // This refers to the node, not to the stack's slot, so it stays valid after the pop.
    StateLink& parent = *substateStack.back();
    if (!parent.state)
        throw NullReferenceError(
            "Going out of a Substate, but there's no parent State to go back to, or it has no reference to a State.");

    CurrentState()->state->InvokeOnExit();
    substateStack.pop_back();
    UpdateCurrentState(parent);
    // The parent was paused, not exited, so it resumes without being entered again. Its
    // transitions are then checked as after an entry.
    parent.state->InvokeOnResume();
    CheckTransitions();
}

} // namespace MorvaleTools::StateMachine

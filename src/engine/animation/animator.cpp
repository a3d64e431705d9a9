/*
 * Runs a state machine over animation clips. Each step first takes at most one transition, then
 * advances the current clip, notes whether it has reached its end and finally raises the events it
 * passed. States and transitions come from an asset or from chained calls, and the animator works
 * on its own copies. The current clip is a pointer into the list of states, which therefore must
 * not move its elements.
 */
#include "engine/animation/animator.h"

#include "engine/assets/assets.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace Engine {

namespace {

struct AnimatorAsset {
    std::vector<AnimationClip> states;
    std::vector<Animator::Transition> transitions;

    const AnimationClip& StateNamedBy(const AssetNode& name) const {
        // Sees only the states read so far, so a reversed state has to come after the one it
        // reverses.
        const auto found = std::ranges::find(states, name.As<std::string>(), &AnimationClip::name);
        name.Require(found != states.end(), "no such state");
        return *found;
    }

    AnimationClip ReadState(const AssetNode& node) const {
        if (node.IsString())
            return AnimationClip::Load(node.As<std::string>());
        const AnimationClip own = AnimationClip::Read(node);
        if (!node.Has("reverse"))
            return own;
        // Of the state's own clip only the events are used; tracks, length and looping come from
        // the reversed one. An event past the end lengthens the clip: with one at 1.2 s on a
        // one-second motion, the end pose is held for 0.2 s before the motion runs back.
        AnimationClip reversed = StateNamedBy(node["reverse"]).Reversed({});
        for (const auto& [time, name] : own.events)
            reversed.Event(time, name);
        return reversed;
    }

    Animator::Transition ReadTransition(const AssetNode& node) const {
        return {.from = node.Has("from") ? StateNamedBy(node["from"]).name : std::string(),
                .to = StateNamedBy(node["to"]).name,
                .trigger = node.Get<std::string>("trigger", {}),
                .flag = node.Get<std::string>("flag", {}),
                .flagValue = node.Get("flagValue", true),
                .atEnd = node.Get("atEnd", false),
                .blend = node.Get("blend", 0.0f)};
    }

    static AnimatorAsset Read(const AssetNode& node) {
        AnimatorAsset asset;
        // The key in the asset overrides the clip's own name. This changes a copy, so a clip
        // loaded by name keeps its name elsewhere.
        for (const auto& [name, state] : node["states"].Members())
            asset.states.emplace_back(asset.ReadState(state)).name = name;
        node.Require(!asset.states.empty(), "an animator needs a state");
        if (const auto transitions = node.Find("transitions"))
            for (const AssetNode& transition : transitions->Items())
                asset.transitions.push_back(asset.ReadTransition(transition));
        return asset;
    }
};

} // namespace

Animator::Animator(const std::string& name) {
    const auto& asset = Assets::Load<AnimatorAsset>("animations/" + name + ".json");
    states.assign(asset.states.begin(), asset.states.end());
    transitions = asset.transitions;
}

Animator::Animator(const AssetNode& node) {
    AnimatorAsset asset = AnimatorAsset::Read(node);
    states.assign(asset.states.begin(), asset.states.end());
    transitions = std::move(asset.transitions);
}

// A deque leaves its elements in place when it grows at the end, so states can be added while one
// is playing.
Animator& Animator::AddState(const AnimationClip& clip) {
    states.push_back(clip);
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    // Called only for its exception, so that a misspelt state fails here and not when the
    // transition is taken.
    StateNamed(transition.to);
    if (!transition.from.empty())
        StateNamed(transition.from);
    transitions.push_back(std::move(transition));
    return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string to, std::string from) {
    return AddTransition({.from = std::move(from), .to = std::move(to), .trigger = std::move(trigger)});
}

Animator& Animator::OnFlag(std::string flag, bool value, std::string to, std::string from) {
    return AddTransition({.from = std::move(from), .to = std::move(to), .flag = std::move(flag), .flagValue = value});
}

Animator& Animator::After(std::string from, std::string to) {
    return AddTransition({.from = std::move(from), .to = std::move(to), .atEnd = true});
}

void Animator::SetTrigger(std::string_view name) {
    triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    triggers.erase(std::string(name));
}

// A flag that was never set counts as false, so a transition that waits for false can hold from
// the very first step.
void Animator::SetFlag(std::string_view name, bool value) {
    if (value)
        flags.emplace(name);
    else
        flags.erase(std::string(name));
}

// Poses at once instead of waiting for the next step. Events at time 0 are not raised here but by
// the step that follows.
void Animator::Play(std::string_view state) {
    Enter(StateNamed(state), 0);
    Pose(0);
}

void Animator::Rebind() {
    triggers.clear();
    flags.clear();
    if (!states.empty())
        Play(states.front().name);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    if (current)
        return current->name;
    return states.empty() ? none : states.front().name;
}

void Animator::OnActivate() {
    // Activated after this frame's step, it would otherwise be drawn once as it was left.
    if (!current && !states.empty())
        Play(states.front().name);
}

void Animator::OnDeactivate() {
    // If the object is still active, only this component was disabled, and it keeps its place in
    // the clip. Otherwise the state is dropped, and the next activation starts at the first one.
    // Flags survive, unlike in Rebind.
    if (GetObject().ActiveInHierarchy())
        return;
    current = nullptr;
    finished = false;
    triggers.clear();
}

const AnimationClip& Animator::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationClip::name);
    if (found == states.end())
        throw std::invalid_argument("The animator has no state \"" + std::string(name) + '"');
    return *found;
}

void Animator::Enter(const AnimationClip& state, float blend) {
    current = &state;
    time = 0;
    finished = false;
    Begin(state, blend);
}

bool Animator::Holds(const Transition& transition) const {
    // Without a trigger, a transition from any state must not lead to the current one, or it would
    // restart that clip on every step while its flag holds. With a trigger it may, because the
    // trigger is used up.
    const bool fromHere = transition.from.empty() ? !transition.trigger.empty() || transition.to != current->name
                                                  : transition.from == current->name;
    return fromHere && (!transition.atEnd || finished) &&
           (transition.trigger.empty() || triggers.contains(transition.trigger)) &&
           (transition.flag.empty() || Flag(transition.flag) == transition.flagValue);
}

void Animator::FollowTransitions() {
    const auto taken = std::ranges::find_if(transitions, [this](const Transition& each) { return Holds(each); });
    if (taken == transitions.end())
        return;
    // Only the trigger of the transition taken is used up; others stay set for later steps.
    triggers.erase(taken->trigger);
    Enter(StateNamed(taken->to), taken->blend);
}

void Animator::Step(float seconds) {
    // An animator may have been activated before its first state was added, so the start is tried
    // again here.
    OnActivate();
    if (!current)
        return;
    FollowTransitions();
    // A clip shorter than its blend goes on after its end: 0.1 s long with a blend of 0.3 s, it is
    // posed until the blend is complete.
    if (finished && !current->loop && !Blending())
        return;
    // Posing can run code that enters another state. The end reached then belongs to the old clip
    // and must not mark the new one as finished.
    const unsigned begun = BeginCount();
    const bool reachedEnd = Advance(time, seconds * std::max(speed, 0.0f));
    if (reachedEnd && current && begun == BeginCount())
        finished = true;
    RaisePassedEvents();
}

} // namespace Engine

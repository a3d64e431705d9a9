#pragma once

#include "engine/animation/clip_driver.h"

#include <deque>
#include <set>

namespace Engine {

/// A state machine whose states are clips, moved by triggers, flags and the ends of clips:
///
///     object.Add<Animator>().AddState(AnimationClip("Idle")).AddState(open).AddState(close)
///         .OnTrigger("Open", "Open").OnFlag("Shown", false, "Close", "Open").After("Close", "Idle");
///
/// Deactivating its object sends it back to its first state and drops its triggers; disabling it only holds it.
class Animator final : public ClipDriver {
public:
    /// Taken when all that it names holds; the first one listed wins.
    struct Transition {
        std::string from{}; ///< empty for any state; without a trigger, any but `to`
        std::string to{};
        std::string trigger{}; ///< used up by it
        std::string flag{};
        bool flagValue = true;
        bool atEnd = false; ///< waits until the clip has played through once
        float blend = 0;    ///< seconds of easing out of the present pose
    };

    Animator() = default;
    /// With the states and transitions of assets/animations/NAME.json.
    explicit Animator(const std::string& name);
    /// The same, out of a part of another asset.
    explicit Animator(const AssetNode& node);

    /// Named after the clip. The first is where it starts.
    Animator& AddState(const AnimationClip& clip);
    /// Its states must have been added: an unknown one throws `std::invalid_argument`.
    Animator& AddTransition(Transition transition);
    Animator& OnTrigger(std::string trigger, std::string to, std::string from = {});
    Animator& OnFlag(std::string flag, bool value, std::string to, std::string from = {});
    Animator& After(std::string from, std::string to);

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFlag(std::string_view name, bool value);
    bool Flag(std::string_view name) const { return flags.contains(name); }

    /// Goes straight to the start of that state.
    void Play(std::string_view state);
    /// Back to the start of the first state, with no trigger or flag set.
    void Rebind();

    const std::string& CurrentState() const;
    /// The current clip has played through once.
    bool Finished() const { return finished; }

    float speed = 1;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Step(float seconds) override;
    const AnimationClip& StateNamed(std::string_view name) const;
    void Enter(const AnimationClip& state, float blend);
    bool Holds(const Transition& transition) const;
    void FollowTransitions();

    std::deque<AnimationClip> states;
    std::vector<Transition> transitions;
    std::set<std::string, std::less<>> triggers, flags; ///< those that are set
    const AnimationClip* current = nullptr;
    float time = 0;
    bool finished = false;
};

} // namespace Engine

#pragma once

#include "engine/assets/asset_node.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace MorvaleTools::StateMachine {

class State;
class StateManagerDriver;

/// The top-level graph, whose nodes are scenes. It belongs to the application and outlives them all.
class StateManager : public Tracked {
public:
    struct Options {
        bool verbose = false;
        bool manualInitialization = false; ///< `Initialize` then leaves the start to `InitializeManually`
    };

    explicit StateManager(const AssetNode& graph);
    ~StateManager() override;

    static Options& Switches() { return Global<Options>(); }

    /// Loads "states/StateManager.json" and asks for its first scene. Only the first call does.
    static void Initialize();
    static void InitializeManually(const AssetNode& graph);
    /// Null before that.
    static StateManager* Instance();

    /// The asynchronous scene load under way, if any.
    static std::shared_ptr<const SceneLoad> LoadOp();
    /// The current scene's paused states, outermost first, then its current one. Empty between scenes.
    static std::vector<State*> ActiveStates();

    /// Silent unless `verbose`.
    static void Log(std::string_view message);

    /// The first `T` of the loaded scenes, active or not, on an object of that name.
    template <class T>
    static T* FindReference(std::string_view name) {
        for (T* candidate : FindAllInScenes<T>(Search::IncludeInactive))
            if (candidate->GetObject().name == name)
                return candidate;
        return nullptr;
    }

    StateManagerDriver& Driver() const { return *stateDriver; }

private:
    static void InitializeWith(const AssetNode& graph);

    std::unique_ptr<StateManagerDriver> stateDriver;
};

} // namespace MorvaleTools::StateMachine

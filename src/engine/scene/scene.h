#pragma once

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace Engine {

class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return name; }
    Object& AddObject(std::string objectName) { return root->AddChild(std::move(objectName)); }

    /// The hidden object that holds the top-level ones; for walking the scene.
    Object& Root() const { return *root; }

private:
    std::string name;
    std::unique_ptr<Object> root;
};

enum class LoadMode { Single, Additive };

/// A load spread over frames.
struct SceneLoad {
    bool done = false;
};

/// Knows the scenes by name and owns the loaded ones. A scene is built at the very start of a frame, after the ones it
/// replaces are gone, never in the middle of the frame that asks for it.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Instance();
    SceneManager();

    /// The order of registration gives the build index.
    void Register(std::string name, Builder builder);
    /// -1 for an unknown name.
    int BuildIndex(std::string_view name) const;

    /// Loaded at the start of the next frame, even if it is loaded now. Throws for an unknown name.
    void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Lets one whole frame be drawn first, so that an overlay can come up.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

    bool IsLoaded(std::string_view name) const;
    /// Where new top-level objects go. Before the first load it is an empty scene without a name.
    Scene& Active() const { return *loaded.front(); }
    /// The scene that is never unloaded.
    Scene& Persistent() const { return *persistent; }
    /// The loaded scenes, then the persistent one.
    std::vector<Scene*> All() const;

    /// After the scene's components have woken, before their first frame.
    Signal<Scene&, LoadMode> onSceneLoaded;

private:
    friend class Runtime;

    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Request {
        int buildIndex;
        LoadMode mode;
        int framesToWait;
        std::shared_ptr<SceneLoad> progress;
    };

    std::shared_ptr<SceneLoad> Enqueue(std::string_view name, LoadMode mode, int framesToWait);
    void ServeRequests();
    void Serve(const Request& request);
    void DestroyEverything();

    std::vector<Entry> catalogue;
    std::vector<Request> requests;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded; ///< the active one first
};

/// Every component of that class or interface in all loaded scenes. It walks them whole: not for every frame.
template <class T>
std::vector<T*> FindAllInScenes(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const Scene* scene : SceneManager::Instance().All())
        for (T* match : scene->Root().FindAllInChildren<T>(search))
            found.push_back(match);
    return found;
}

template <class T>
T* FindInScenes(Search search = Search::ActiveOnly) {
    const auto found = FindAllInScenes<T>(search);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine

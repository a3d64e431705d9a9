/*
 * Checks load requests against the catalogue as they come in, queues them and carries them out
 * later. Serving one empties and drops the replaced scenes if the mode is Single, then appends a
 * new scene, runs its builder and raises `onSceneLoaded`. The persistent scene is kept outside
 * `loaded`, so clearing that list cannot touch it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/global.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace Engine {
namespace {

/// The farewell callbacks may leave new objects behind; they go too.
void Empty(const std::vector<Scene*>& scenes) {
    while (std::ranges::any_of(scenes, [](const Scene* scene) { return scene->Root().ChildCount() > 0; })) {
        for (const Scene* scene : scenes)
            for (Object& object : scene->Root().Children())
                object.Destroy();
        Lifecycle::Instance().DestroyDoomed();
    }
}

} // namespace

// The root takes its name from the member, as the parameter has been moved from by then; `name`
// must therefore stay declared before `root`.
Scene::Scene(std::string name) : name(std::move(name)), root(new Object(this->name)) {
    root->rootOf = this;
}

SceneManager& SceneManager::Instance() {
    return Global<SceneManager>();
}

// The nameless scene keeps `loaded` from being empty, since `Active` takes its front unchecked.
SceneManager::SceneManager() : persistent(std::make_unique<Scene>("Persistent")) {
    loaded.push_back(std::make_unique<Scene>(""));
}

void SceneManager::Register(std::string name, Builder builder) {
    catalogue.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndex(std::string_view name) const {
    const auto entry = std::ranges::find(catalogue, name, &Entry::name);
    return entry == catalogue.end() ? -1 : static_cast<int>(entry - catalogue.begin());
}

void SceneManager::Load(std::string_view name, LoadMode mode) {
    Enqueue(name, mode, 0);
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    return Enqueue(name, mode, 1);
}

std::shared_ptr<SceneLoad> SceneManager::Enqueue(std::string_view name, LoadMode mode, int framesToWait) {
    const int index = BuildIndex(name);
    if (index < 0)
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    requests.push_back({index, mode, framesToWait, std::make_shared<SceneLoad>()});
    return requests.back().progress;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return std::ranges::find(loaded, name, &Scene::Name) != loaded.end();
}

std::vector<Scene*> SceneManager::All() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded)
        scenes.push_back(scene.get());
    scenes.push_back(persistent.get());
    return scenes;
}

void SceneManager::ServeRequests() {
    // Taking the list out first lets a builder or callback ask for another load, which then waits
    // for the next call. With `framesToWait` at 1, the first call lowers it to 0 and queues the
    // request again; the second serves it.
    for (Request& request : std::exchange(requests, {})) {
        if (request.framesToWait-- > 0)
            requests.push_back(request);
        else
            Guarded([&] { Serve(request); });
    }
}

void SceneManager::Serve(const Request& request) {
    if (request.mode == LoadMode::Single) {
        // The old scenes are emptied while they are still in `loaded`, so farewell callbacks can
        // still use `Active`.
        auto replaced = All();
        std::erase(replaced, persistent.get());
        Empty(replaced);
        loaded.clear();
    }
    // A copy, because the builder may register further scenes and so move the catalogue's entries.
    const Entry entry = catalogue.at(static_cast<std::size_t>(request.buildIndex));
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(entry.name));
    request.progress->done = true;
    Build([&] { entry.builder(scene); });
    onSceneLoaded(scene, request.mode);
}

void SceneManager::DestroyEverything() {
    // The long-lived services go last: the other scenes' objects take leave of them.
    auto scenes = All();
    std::erase(scenes, persistent.get());
    Empty(scenes);
    // The persistent objects' callbacks may have left new objects in the other scenes, so those
    // are gone through again.
    Empty(All());
}

} // namespace Engine

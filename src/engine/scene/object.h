#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

enum class Keep { WorldPose, LocalPose };
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a transform, ordered children and components. Made by `Scene::AddObject`, `AddChild`
/// or `Instantiate`.
class Object final : public Tracked, public Transform {
public:
    ~Object() override;

    std::string name;
    int layer = 0; ///< 0 to 31, for physics and cameras; a new child takes its parent's

    /// Unique within one run of the application.
    int InstanceId() const { return instanceId; }

    Scene& GetScene() const;

    /// Null at the top of a scene.
    Object* Parent() const;
    /// Null moves it to the top of its scene. It becomes the last child.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    Object& AddChild(std::string childName);

    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A view of `Object&`: do not add, move or reorder children while walking it.
    auto Children() const {
        return children | std::views::transform([](const std::unique_ptr<Object>& child) -> Object& { return *child; });
    }
    int SiblingIndex() const;
    /// Clamped; on a canvas, later siblings are drawn on top.
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, active or not.
    Object* FindDescendant(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys it and its descendants at the end of the frame, or of the frame in which that much scaled time is up.
    void Destroy(float delaySeconds = 0);
    /// It will be gone by the end of this frame.
    bool Doomed() const;
    /// Moves it to the top of the scene that is never unloaded.
    void SurviveSceneChanges();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        constexpr bool skipsFrames = requires {
            requires std::same_as<decltype(&T::OnFrame), Callback>;
        };
        constexpr bool skipsLateFrames = requires {
            requires std::same_as<decltype(&T::OnLateFrame), Callback>;
        };
        Adopt(std::move(component), !skipsFrames, !skipsLateFrames);
        return added;
    }

    // The lookups take a component class or any interface, and give null when there is none.

    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// For a component that must be there: throws when it is not.
    template <class T>
    T& Get() const {
        return *Required(Find<T>(), typeid(T));
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// Begins with the object itself.
    template <class T>
    T* FindInParents() const {
        for (const Object* object = this; object; object = object->Parent())
            if (T* match = object->Find<T>())
                return match;
        return nullptr;
    }

    /// Begins with the object itself, then goes depth first.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        const auto found = FindAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Visit(search, [&](const Object& object) { object.Collect(found); });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Lifecycle;
    using Callback = void (Component::*)();

    explicit Object(std::string name);

    void Adopt(std::unique_ptr<Component> component, bool wantsFrames, bool wantsLateFrames);
    void MoveUnder(Object& newHolder, Keep keep);
    std::unique_ptr<Object> Detach();
    void ExpireAll();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Visit(Search search, const std::function<void(const Object&)>& visitor) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    T* Required(T* component, const std::type_info& type) const {
        if (!component)
            ThrowMissing(type);
        return component;
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    int instanceId;
    Object* holder = nullptr; ///< the parent, or the scene's hidden root
    Scene* rootOf = nullptr;  ///< set on that hidden root alone
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};

/// Fills a fresh object with its components and children.
using Template = std::function<void(Object&)>;

/// Runs `wiring`, and only then wakes the components that it added, in creation order. Scenes and templates are built
/// this way; inside one of them, waking waits for the outermost.
void Build(const std::function<void()>& wiring);

/// Builds a copy of the template under `parent`, or at the top of the active scene.
Object& Instantiate(const Template& source, Object* parent = nullptr);

} // namespace Engine

#pragma once

#include "framework/prelude.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace Morvale::Halcyn::Framework {

/// Implemented by the components that a `MultiPool` keeps.
class IPoolable {
public:
    virtual void SetPoolTransform(Object& parent) = 0;
    virtual void SetActive(bool active) = 0;
    virtual std::string GetTypeName() const = 0;

protected:
    ~IPoolable() = default;
};

/// One first-in, first-out pool for each class of poolable component. Using it before `Initialize`, or with a class
/// that no template has, throws.
class MultiPool : public Component {
public:
    /// Each template's root holds one `IPoolable`; a later one of the same class replaces the earlier.
    void Initialize(const std::vector<Template>& templates);
    bool Initialized() const { return initialized; }

    /// An idle one, activated, or else a new copy at the top of the scene.
    IPoolable& Get(std::type_index type);
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(Get(typeid(T)));
    }

    void Add(IPoolable& item);
    Object& GetContainer(std::type_index type);

private:
    struct Shelf {
        Template prefab;
        Ref<Object> container;
        std::deque<Ref<Component>> idle;
    };

    Shelf& ShelfOf(std::type_index type);

    std::unordered_map<std::type_index, Shelf> shelves;
    bool initialized = false;
};

} // namespace Morvale::Halcyn::Framework

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Engine {

struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The base of whatever a `Ref` can point to and whatever can own a callback: objects, components, data assets.
/// A copy is a new identity.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { *alive = false; }

protected:
    /// Empties every `Ref` to this ahead of the destructor.
    void Expire() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle. It tests false, and equals an empty one, once its target is destroyed; using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), alive(static_cast<const Tracked&>(target).alive) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        : target(other.Get()), alive(other.alive) {}

    /// Null when empty.
    T* Get() const { return alive && *alive ? target : nullptr; }

    T& operator*() const {
        T* live = Get();
        if (!live)
            ThrowEmptyRef();
        return *live;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

/// The handle that a callback keeps of its owner.
using Owner = Ref<const Tracked>;

} // namespace Engine

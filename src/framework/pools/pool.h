#pragma once

#include "framework/prelude.h"

#include <deque>

namespace Morvale::Halcyn::Framework {

/// Recycles the copies of one template, whose root holds a `T`. First in, first out.
template <class T>
class Pool : public Component {
public:
    /// An idle copy, activated, or else a new one under the container.
    virtual T& Get() {
        while (!idle.empty()) {
            T* item = idle.front().Get();
            idle.pop_front();
            if (item) {
                item->GetObject().SetActive(true);
                return *item;
            }
        }
        if (!prefabs)
            throw NullReferenceError("The pool on " + GetObject().name + " has no template to copy");
        return Instantiate(prefabs, &Container()).template Get<T>();
    }

    virtual void Add(T& item) {
        Object& copy = item.GetObject();
        copy.SetParent(&Container());
        copy.SetLocalPosition(Vec3(0));
        copy.SetActive(false);
        idle.emplace_back(item);
    }

    int IdleCount() const { return static_cast<int>(idle.size()); }

    Template prefabs;
    Ref<Object> container; ///< the pool's own object when empty

private:
    Object& Container() const { return container ? *container : GetObject(); }

    std::deque<Ref<T>> idle;
};

} // namespace Morvale::Halcyn::Framework

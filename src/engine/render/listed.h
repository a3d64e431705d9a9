#pragma once

#include "engine/scene/component.h"
#include "engine/scene/global.h"

#include <vector>

namespace Engine {

/// A component that stands in a list of its kind while it is running, so that drawing never walks the scene.
template <class T>
class Listed : public Component {
public:
    ~Listed() override { Leave(); }

    /// In no particular order.
    static const std::vector<T*>& AllRunning() { return Global<List>().members; }

    void OnActivate() override {
        list = &Global<List>();
        index = list->members.size();
        list->members.push_back(static_cast<T*>(this));
    }

    void OnDeactivate() override { Leave(); }

private:
    struct List {
        std::vector<T*> members;
    };

    void Leave() {
        if (!list)
            return;
        if (index + 1 < list->members.size()) {
            list->members[index] = list->members.back();
            static_cast<Listed*>(list->members[index])->index = index;
        }
        list->members.pop_back();
        list = nullptr;
    }

    List* list = nullptr;
    std::size_t index = 0;
};

} // namespace Engine

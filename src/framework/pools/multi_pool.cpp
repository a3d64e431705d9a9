/*
 * Keeps idle components on one shelf per concrete class and copies a template when a shelf has
 * nothing to offer. Initialize builds the shelves and has to run first; Add then puts items at the
 * back of a queue and Get takes them from the front. Items in use are not tracked, so they come
 * back through Add alone.
 */
#include "framework/pools/multi_pool.h"

namespace Morvale::Halcyn::Framework {

void MultiPool::Initialize(const std::vector<Template>& templates) {
    shelves.clear();

    // A template's class shows only in a copy. These samples never wake.
    Object& samples = GetObject().AddChild("Samples");
    samples.SetActive(false);
    samples.Destroy();

    for (const Template& prefab : templates) {
        const IPoolable& sample = Instantiate(prefab, &samples).Get<IPoolable>();
        // On a reference to a polymorphic type, typeid gives the concrete class, which is the same
        // key that Add computes.
        shelves[typeid(sample)] = {prefab, GetObject().AddChild(sample.GetTypeName() + "Container"), {}};
    }
    initialized = true;
}

IPoolable& MultiPool::Get(std::type_index type) {
    Shelf& shelf = ShelfOf(type);
    while (!shelf.idle.empty()) {
        auto* item = dynamic_cast<IPoolable*>(shelf.idle.front().Get());
        shelf.idle.pop_front();
        // The component of an idle entry may be gone by now; the cast then gives null, and the
        // loop drops the entry and tries the next.
        if (item) {
            item->SetActive(true);
            return *item;
        }
    }
    return Instantiate(shelf.prefab).Get<IPoolable>();
}

void MultiPool::Add(IPoolable& item) {
    Shelf& shelf = ShelfOf(typeid(item));
    item.SetPoolTransform(*shelf.container);
    item.SetActive(false);
    shelf.idle.emplace_back(dynamic_cast<Component&>(item));
}

Object& MultiPool::GetContainer(std::type_index type) {
    return *ShelfOf(type).container;
}

MultiPool::Shelf& MultiPool::ShelfOf(std::type_index type) {
    if (!initialized)
        throw NullReferenceError("Can't use a pool that hasn't been initialized. Please provide with the list of "
                                 "prefabs that should be pooled.");
    const auto found = shelves.find(type);
    if (found == shelves.end())
        throw std::out_of_range(fmt::format("The pool on {} has no template for {}", GetObject().name, type.name()));
    return found->second;
}

} // namespace Morvale::Halcyn::Framework

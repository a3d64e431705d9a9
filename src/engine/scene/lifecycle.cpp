/*
 * Decides when components get their callbacks and when doomed objects and components are freed. A
 * new component is held until the outermost build ends; from then on Reconcile compares the state
 * it should be in with the flags that record what it has been told, and calls the difference. The
 * frame lists hold raw pointers, which FreeDoomed prunes before it deletes a component. Doom only
 * queues or starts a countdown; DestroyDoomed later makes the farewell calls and then frees.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/global.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {

Lifecycle& Lifecycle::Instance() {
    return Global<Lifecycle>();
}

void Lifecycle::Enrol(Component& component, bool wantsFrames, bool wantsLateFrames) {
    component.serial = ++componentsMade;
    if (wantsFrames)
        frameList.push_back(&component);
    if (wantsLateFrames)
        lateFrameList.push_back(&component);
    // Outside a build this is itself the outermost one, so the component wakes before Enrol
    // returns; inside one it only joins the queue.
    Build([&] { beingBuilt.emplace_back(component); });
}

void Lifecycle::Build(const std::function<void()>& wiring) {
    ++buildDepth;
    try {
        wiring();
    } catch (...) {
        if (--buildDepth == 0)
            beingBuilt.clear(); // half-wired components never wake
        throw;
    }
    if (--buildDepth > 0)
        return;

    const auto finished = std::exchange(beingBuilt, {});
    // All are marked before the first wakes, so a callback that reconciles a later component can
    // wake it there and then; its own turn below finds it already awake.
    for (const auto& component : finished)
        component->built = true;
    for (const auto& component : finished)
        Reconcile(*component);
}

void Lifecycle::Reconcile(Component& component) {
    const auto present = [&] { return component.built && !component.destroyed && component.object->activeInHierarchy; };
    if (!component.awake && present()) {
        // Both flags change before their callbacks, so a callback that leads back into Reconcile
        // sees the new state and is not called twice for it.
        component.awake = true;
        Guarded([&] { component.OnWake(); });
    }

    const bool shouldRun = component.enabled && present();
    if (shouldRun == component.running)
        return;
    component.running = shouldRun;
    // Switching on, off and on again before the first frame queues the component twice;
    // RunFirstFrames lets only one of the entries through.
    if (shouldRun && !component.started)
        awaitingFirstFrame.emplace_back(component);
    Guarded([&] { shouldRun ? component.OnActivate() : component.OnDeactivate(); });
}

void Lifecycle::SortByAge(std::vector<Component*>& components) {
    std::ranges::sort(components, {}, &Component::serial);
}

void Lifecycle::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        std::vector<Component*> batch;
        for (const auto& component : std::exchange(awaitingFirstFrame, {}))
            if (component)
                batch.push_back(component.Get());
        SortByAge(batch);
        // One that was switched off meanwhile is dropped with started still false, so its next
        // activation queues it again.
        for (Component* component : batch)
            if (component->running && !std::exchange(component->started, true))
                Guarded([&] { component->OnFirstFrame(); });
    }
}

void Lifecycle::RunEach(const std::vector<Component*>& list, void (Component::*callback)()) {
    for (std::size_t i = 0; i < list.size(); ++i) // a callback may lengthen the list
        if (Component* component = list[i]; component->running && component->started)
            Guarded([&] { (component->*callback)(); });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& callback) {
    auto components = FindAllInScenes<Component>();
    SortByAge(components);
    for (Component* component : components)
        if (component->awake)
            Guarded([&] { callback(*component); });
}

void Lifecycle::Doom(Object& object, float delaySeconds) {
    if (delaySeconds > 0)
        delayed.push_back({object, delaySeconds});
    else if (!std::exchange(object.doomed, true))
        doomedObjects.emplace_back(object);
}

void Lifecycle::AgeDelayed() {
    // A delay of 0.05 at 0.02 a frame leaves 0.03, 0.01, then -0.01, and so dooms on the third
    // pass. Doom with no delay adds to another list, which leaves this walk undisturbed.
    for (Delayed& entry : delayed)
        if ((entry.secondsLeft -= Time::Delta()) <= 0 && entry.object)
            Doom(*entry.object, 0);
    std::erase_if(delayed, [](const Delayed& entry) { return entry.secondsLeft <= 0 || !entry.object; });
}

void Lifecycle::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The farewell callbacks may doom more, or add to what is doomed.
        for (auto batch = ComponentsToRetire(); !batch.empty(); batch = ComponentsToRetire())
            Retire(batch);
        FreeDoomed();
    }
}

std::vector<Component*> Lifecycle::ComponentsToRetire() const {
    std::vector<Component*> found;
    for (const auto& object : doomedObjects)
        object->Visit(Search::IncludeInactive, [&](const Object& each) { each.Collect(found); });
    for (const auto& component : doomedComponents)
        found.push_back(component.Get());
    std::erase_if(found, [](const Component* component) { return component->destroyed; });
    SortByAge(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Works in three passes: once all are marked, no OnDeactivate can bring another of them back, and
// all are deactivated before the first OnDestroy. One that never woke gets no OnDestroy.
void Lifecycle::Retire(const std::vector<Component*>& components) {
    for (Component* component : components)
        component->destroyed = true;
    for (Component* component : components)
        Reconcile(*component);
    for (Component* component : components)
        if (component->awake)
            Guarded([&] { component->OnDestroy(); });
}

void Lifecycle::FreeDoomed() {
    routines.Sweep();
    const auto retired = [](const Component* component) { return component->destroyed; };
    std::erase_if(frameList, retired);
    std::erase_if(lateFrameList, retired);

    // Everything is taken out of the scenes and every handle emptied before the first destructor runs.
    std::vector<std::unique_ptr<Object>> objects;
    // Declared after the objects and so destroyed before them: a component's destructor still
    // finds its object.
    std::vector<std::unique_ptr<Component>> components;
    for (const auto& component : std::exchange(doomedComponents, {})) {
        // A component doomed twice is null the second time, because Expire has emptied its
        // handles.
        if (Component* target = component.Get()) {
            auto& siblings = target->object->components;
            const auto place = std::ranges::find(siblings, target, &std::unique_ptr<Component>::get);
            components.push_back(std::move(*place));
            siblings.erase(place);
            target->Expire();
        }
    }
    // All are detached before any expires: with a parent and its child both queued, expiring the
    // parent's tree first would empty the child's handle and make this arrow throw.
    for (const auto& object : std::exchange(doomedObjects, {}))
        objects.push_back(object->Detach());
    for (const auto& object : objects)
        object->ExpireAll();
}

} // namespace Engine

#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine_scheduler.h"

namespace Engine {

/// Makes every callback of every component, from waking to destruction. Internal to the scene model.
class Lifecycle {
public:
    static Lifecycle& Instance();

    int NewInstanceId() { return ++objectsMade; }
    void Enrol(Component& component, bool wantsFrames, bool wantsLateFrames);
    void Build(const std::function<void()>& wiring);

    /// Wakes, activates or deactivates the component to match its own and its object's state.
    void Reconcile(Component& component);

    void RunFirstFrames();
    void RunFrames() { RunEach(frameList, &Component::OnFrame); }
    void RunLateFrames() { RunEach(lateFrameList, &Component::OnLateFrame); }
    /// Calls every awake component of an active object, in creation order.
    void Broadcast(const std::function<void(Component&)>& callback);

    void Doom(Object& object, float delaySeconds);
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    /// Counts the delayed destructions down by this frame's time.
    void AgeDelayed();
    void DestroyDoomed();

    RoutineScheduler routines;

private:
    struct Delayed {
        Ref<Object> object;
        float secondsLeft;
    };

    static void RunEach(const std::vector<Component*>& list, void (Component::*callback)());
    static void SortByAge(std::vector<Component*>& components);
    std::vector<Component*> ComponentsToRetire() const;
    void Retire(const std::vector<Component*>& components);
    void FreeDoomed();

    int objectsMade = 0;
    std::uint64_t componentsMade = 0;
    int buildDepth = 0;
    std::vector<Ref<Component>> beingBuilt;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Component*> frameList;
    std::vector<Component*> lateFrameList;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Delayed> delayed;
};

} // namespace Engine

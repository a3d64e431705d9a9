#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <cstdint>

namespace Engine {

class Object;

/// One behaviour of a scene object, made by `Object::Add`. Its constructor cannot reach the object yet.
/// What a callback throws is logged, and the frame goes on with the next component.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Awake, enabled, and on an object that is active in the hierarchy.
    bool Running() const { return running; }

    /// Runs the first step at once. The routine ends when the object is deactivated or this is destroyed, but not when
    /// this is disabled. On an inactive object it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Once, when the object is first active in the hierarchy, enabled or not. While a scene or a template is being
    /// built it waits until that is complete, so fields set after `Add` are in place.
    virtual void OnWake() {}
    /// Each time it starts `Running`; the first time straight after `OnWake`.
    virtual void OnActivate() {}
    /// Once, before its first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Each time it stops `Running`, also on the way to destruction.
    virtual void OnDeactivate() {}
    /// Only if it woke. Everything destroyed together with it is still there.
    virtual void OnDestroy() {}
    /// These two reach every awake component of an active object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Lifecycle;
    friend class RoutineScheduler;

    Object* object = nullptr;
    std::uint64_t serial = 0;       ///< creation order
    std::uint32_t routineEpoch = 0; ///< routines started under an earlier value are stopped
    bool enabled = true;
    bool built = false;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

} // namespace Engine

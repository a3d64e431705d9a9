/*
 * Passes a component's requests on to `Lifecycle`, which carries out activation, routines and
 * destruction.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before waking, only the flag is stored.
    if (awake)
        Lifecycle::Instance().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed)
        return {};
    if (!object->ActiveInHierarchy()) {
        Log::Warning("A routine of {} cannot start: the object {} is inactive", ClassName(typeid(*this)), object->name);
        return {};
    }
    return Lifecycle::Instance().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Running routines keep the epoch they started under and so become outdated; those started
    // afterwards carry the new value.
    ++routineEpoch;
}

void Component::DestroyComponent() {
    Lifecycle::Instance().Doom(*this);
}

} // namespace Engine

/*
 * Holds the started routines and steps the living ones once a frame. Start runs a body to its
 * first wait at once, StepAll carries on from the next frame, and Sweep drops what has ended.
 * Stopping a routine therefore only marks it.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Engine {

struct RunningRoutine {
    Routine body;
    Ref<Component> owner;
    // The owner's count at the start. Alive compares the two, so changing the owner's count ends
    // all its earlier routines without a search.
    std::uint32_t epoch;
    std::int64_t startFrame;
    bool ended = false;
};

bool RoutineHandle::Running() const {
    const auto running = routine.lock();
    return running && RoutineScheduler::Alive(*running);
}

// Only marks, as a routine may stop itself and its frame cannot be freed while it runs.
void RoutineHandle::Stop() {
    if (const auto running = routine.lock())
        running->ended = true;
}

bool RoutineScheduler::Alive(const RunningRoutine& routine) {
    return !routine.ended && routine.owner && !routine.owner->destroyed && routine.owner->routineEpoch == routine.epoch;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(
        RunningRoutine{std::move(routine), owner, owner.routineEpoch, Time::FrameCount()});
    routines.push_back(running);
    Step(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::Step(RunningRoutine& routine) {
    bool finished = true; // stays so when the step throws
    Guarded([&] { finished = routine.body.Step(); });
    routine.ended |= finished;
}

void RoutineScheduler::StepAll() {
    const std::int64_t frame = Time::FrameCount();
    // A step may start another routine and so move the list's storage; the reference is to the
    // routine itself and stays valid. One started in this frame has already had its first step.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (RunningRoutine& routine = *routines[i]; routine.startFrame != frame && Alive(routine))
            Step(routine);
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Set aside first: freeing a routine runs its locals' destructors, which may start another.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines)
        if (!Alive(*routine))
            ended.push_back(std::move(routine));
    // Moving a pointer out left a null in its place, which marks the entries to remove.
    std::erase(routines, nullptr);
}

} // namespace Engine

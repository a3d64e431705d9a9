#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Engine {

/// Steps the started routines, oldest first. Internal to the scene model.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StepAll();
    /// Frees the routines that have ended; never while one is being stepped.
    void Sweep();

    static bool Alive(const RunningRoutine& routine);

private:
    static void Step(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Engine

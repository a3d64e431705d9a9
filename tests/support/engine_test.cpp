/*
 * Steps the simulated clock and the runtime together, so that game time passes without waiting.
 */
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {

void EngineTest::Restart() {
    // There is no runtime yet on the first call, which comes from the constructor.
    if (runtime)
        runtime->Quit();
    // The old runtime is destroyed before the clock relaunches and a new one opens the device.
    runtime.reset();
    device.clock->Relaunch();
    runtime.emplace(device.Open(dataFolder.Path(), 1));
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Step(1.0 / Time::framesPerSecond);
}

void EngineTest::Step(double seconds) {
    device.clock->Advance(seconds);
    runtime->Frame(static_cast<float>(seconds));
}

} // namespace Morvale::Halcyn::Testing

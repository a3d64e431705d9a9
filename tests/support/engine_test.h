#pragma once

#include "driver/simulated_device.h"
#include "driver/temporary_folder.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace Morvale::Halcyn::Testing {

/// The engine with the shipped assets and an empty scene, on a simulated device.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// Ends the runtime, as a quit does, and starts another on the same data folder.
    void Restart();
    void Frames(int count = 1);
    void Seconds(double seconds) { Frames(RoundToInt(seconds * Time::framesPerSecond)); }
    /// One frame that covers that much real time.
    void Step(double seconds);

    static Object& NewObject(std::string name = "Object") {
        return SceneManager::Instance().Active().AddObject(std::move(name));
    }

    LogCapture log;
    Drive::TemporaryFolder dataFolder;
    Drive::SimulatedDevice device;
    std::optional<Runtime> runtime;
};

} // namespace Morvale::Halcyn::Testing

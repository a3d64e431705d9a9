#pragma once

#include "driver/driver.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace Morvale::Halcyn::Testing {

/// The real application, played through the driver's commands.
class GameTest : public testing::Test {
protected:
    /// Starts the game on first use, with `options` and `settings` as they are then.
    Drive::Driver& Driver();
    /// Runs the driver's commands, one a line; a failure ends the test.
    void Play(std::string_view script) { Driver().Run(script); }
    /// Quits the game. The next use starts it again, on the same data folder unless `options` names another.
    void Quit() { driver.reset(); }

    LogCapture log;
    Drive::TemporaryFolder folder;
    Drive::DriverOptions options{.dataFolder = folder.Path() / "data", .settingsFile = {}};
    std::string settings; ///< the JSON text of a settings file, if any

private:
    std::optional<Drive::Driver> driver;
};

} // namespace Morvale::Halcyn::Testing

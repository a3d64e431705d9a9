/*
 * Starts the driver on first demand, writing any settings text into the temporary folder
 * beforehand so that the start finds it.
 */
#include "support/game_test.h"

#include <fstream>

namespace Morvale::Halcyn::Testing {

Drive::Driver& GameTest::Driver() {
    if (driver)
        return *driver;
    if (!settings.empty()) {
        options.settingsFile = folder.Path() / "settings.json";
        std::ofstream(*options.settingsFile) << settings;
    }
    return driver.emplace(options);
}

} // namespace Morvale::Halcyn::Testing

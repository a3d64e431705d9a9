/*
 * Hands the ship to an autopilot on a script's command, and takes it back. The command and both
 * signal listeners share one optional pilot, which is empty while the autopilot is off.
 */
#include "driver/commands.h"

#include "driver/autopilot/autopilot.h"

namespace Morvale::Halcyn::Drive {

void AddAutopilotCommands(Driver& driver) {
    const auto pilot = std::make_shared<std::optional<Autopilot>>();
    driver.AddCommand("autopilot", [pilot](Arguments& arguments, Json&) {
        const bool on = arguments.Choice({"on", "off"}) == "on";
        const bool onController = on && !arguments.Empty() && arguments.Choice({"controller"}) == "controller";
        if (on && !*pilot) {
            pilot->emplace(onController);
        } else if (!on && *pilot) {
            (*pilot)->ReleaseKeys();
            // Only after the keys are let go, since no later Fly would release them.
            pilot->reset();
        }
    });
    driver.beforeFrame.Connect(driver, [pilot] {
        if (*pilot)
            (*pilot)->Fly();
    });
    // What it holds and what it has seen end with the application.
    driver.beforeQuit.Connect(driver, [pilot] {
        if (*pilot)
            pilot->emplace();
    });
}

} // namespace Morvale::Halcyn::Drive

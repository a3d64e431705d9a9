#pragma once

#include "driver/driver.h"

#include <nlohmann/json.hpp>

// Each function adds the commands of one subject, and that subject's share of `state`.
namespace Morvale::Halcyn::Drive {

void AddTimeCommands(Driver& driver);

void AddInputCommands(Driver& driver);

void AddProfileCommands(Driver& driver);

void AddAudioCommands(Driver& driver);

void AddInspectionCommands(Driver& driver);

void AddFrameworkCommands(Driver& driver);
/// The class of the current state; empty between two scenes.
std::string CurrentState();

void AddDrawingCommands(Driver& driver);

void AddCanvasCommands(Driver& driver);

void AddAutopilotCommands(Driver& driver);
void AddRunCommands(Driver& driver);
void AddBonusCommands(Driver& driver);

} // namespace Morvale::Halcyn::Drive

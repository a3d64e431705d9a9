#pragma once

#include <string>
#include <vector>

namespace Platform::Desktop {

/// Starts the program named first, found on the PATH, without a shell and without waiting for it.
/// False when there is no such program.
bool Spawn(std::vector<std::string> arguments);

} // namespace Platform::Desktop

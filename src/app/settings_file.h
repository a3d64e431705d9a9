#pragma once

#include "framework/settings.h"

#include <filesystem>
#include <optional>

namespace Morvale::Halcyn::App {

/// A bad option or settings file: the player's to mend, and the reason for exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The shipped defaults, overridden key by key by the player's file. Needs no running engine, so that a mistake is
/// told before a window opens.
Settings ReadSettings(const Platform::Services& services, const std::optional<std::filesystem::path>& overrides);

} // namespace Morvale::Halcyn::App

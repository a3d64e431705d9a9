#pragma once

#include "platform/services.h"

namespace Platform::Desktop {

/// $XDG_DATA_HOME/NAME and $XDG_CONFIG_HOME/NAME, with the usual fallbacks under the home folder.
std::filesystem::path UserDataFolder(const std::string& applicationName);
std::filesystem::path UserConfigFolder(const std::string& applicationName);

/// Where the running program's assets are: beside it in a build folder, or under its prefix once installed.
std::vector<std::filesystem::path> AssetFolders(const std::string& applicationName);

/// 128 random bits in hexadecimal, made on first use and kept in that file.
std::string StableRandomId(Files& files, const std::string& fileName);

/// The services that need no window: the device, its assets, files, key-value store, clock and a random seed.
Services OpenServices(const std::string& applicationName, const std::filesystem::path& dataFolder);

} // namespace Platform::Desktop

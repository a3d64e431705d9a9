#pragma once

#include "framework/prelude.h"

#include <filesystem>
#include <optional>

namespace Morvale::Halcyn::App {

/// One life of the game on one device. All process-wide state ends with it, so making another is a restart.
class Application {
public:
    /// The first scene is built in the first frame. Throws `UsageError` for bad settings, `AssetError` for bad assets.
    Application(Platform::Services services, IVec2 screenSize,
                const std::optional<std::filesystem::path>& settingsFile);
    /// An orderly quit.
    ~Application();

    Runtime& GetRuntime() { return runtime; }

private:
    Runtime runtime;
};

} // namespace Morvale::Halcyn::App

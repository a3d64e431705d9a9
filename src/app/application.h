#pragma once

#include "framework/settings.h"

namespace Morvale::Halcyn::App {

/// One life of the game on one device. All process-wide state ends with it, so making another is a restart.
class Application {
public:
    /// The first scene is built in the first frame. A bad asset is an `AssetError`, here or in any frame.
    Application(Platform::Services services, Settings settings, IVec2 screenSize);
    /// An orderly quit.
    ~Application();

    Runtime& GetRuntime() { return runtime; }

private:
    Runtime runtime;
};

} // namespace Morvale::Halcyn::App

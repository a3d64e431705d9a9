#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "platform/desktop/window.h"

#include <cstdlib>
#include <fstream>

namespace Morvale::Halcyn::Testing {

/// Gives the running engine an off-screen window of that size to draw into.
class Display {
public:
    explicit Display(Engine::IVec2 size) : window({.size = {size.x, size.y}, .offscreen = true}) {
        Engine::Runtime::Current().SetScreenSize(size);
    }

    Engine::Renderer* operator->() { return &renderer; }

private:
    Platform::Desktop::Window window;
    Engine::Renderer renderer;
};

/// Writes NAME.png into the folder that HALCYN_SHOTS names, if it is set.
inline void KeepForViewing(const Engine::Picture& picture, const std::string& name) {
    if (const char* folder = std::getenv("HALCYN_SHOTS"))
        std::ofstream(fmt::format("{}/{}.png", folder, name), std::ios::binary) << picture.ToPng();
}

} // namespace Morvale::Halcyn::Testing

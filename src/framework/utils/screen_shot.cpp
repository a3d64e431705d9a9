/*
 * Saves captures as PNG files in one folder, which OnWake creates first. A key press takes the
 * whole screen, while ScreenShotMaker takes the camera's view at a requested size. Both end in
 * Store, which names the file by size and count.
 */
#include "framework/utils/screen_shot.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "framework/utils/io_utils.h"

namespace Morvale::Halcyn::Framework {
namespace {

constexpr const char* folder = "Screen";

} // namespace

void ScreenShot::ScreenShotMaker(int width, int height) const {
    Store(Graphics::CaptureCamera({width, height}), {width, height});
}

void ScreenShot::OnWake() {
    GetObject().SurviveSceneChanges();
    IOUtils::CreateDirectoryIfNotExist(Services().files->PathOf(folder));
}

void ScreenShot::OnLateFrame() {
    if (!Input::Pressed(Key::P) && !Input::Pressed(Key::Escape))
        return;
    Store(Graphics::CaptureScreen(), Runtime::Current().ScreenSize());
    // Moves on even when there was no picture, so the numbers can have gaps.
    ++count;
}

void ScreenShot::Store(const std::optional<std::string>& png, IVec2 size) const {
    if (png)
        Services().files->Write(fmt::format("{}/{}x{}_{}.png", folder, size.x, size.y, count), *png);
    else
        Log::Warning("There is no picture to capture");
}

} // namespace Morvale::Halcyn::Framework

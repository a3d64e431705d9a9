/*
 * Draws the game off screen, either in every frame or for a single picture written to a file. The
 * signal listeners and both commands share one display, which goes before the application does and
 * is opened again on the next use.
 */
#include "driver/commands.h"

#include "engine/render/renderer.h"
#include "platform/desktop/window.h"

#include <fstream>

namespace Morvale::Halcyn::Drive {
namespace {

/// An off-screen window and its renderer, opened when first needed, so that a run that draws nothing needs no OpenGL.
class Display {
public:
    Renderer& Open() {
        const IVec2 wanted = Runtime::Current().ScreenSize();
        if (renderer && size == wanted)
            return *renderer;
        // Reached on first use and whenever the screen size has changed; the old renderer and
        // window go before new ones are made.
        Close();
        size = wanted;
        window.emplace(Platform::Desktop::WindowOptions{.size = {size.x, size.y}, .offscreen = true});
        return renderer.emplace();
    }

    void Close() {
        // The renderer draws through the window's OpenGL context, so it has to go first.
        renderer.reset();
        window.reset();
    }

    bool drawsEveryFrame = false;

private:
    IVec2 size{0};
    std::optional<Platform::Desktop::Window> window;
    std::optional<Renderer> renderer;
};

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a failed write to light while it can still be reported; the stream's
    // destructor would swallow it.
    if (!(file << bytes).flush())
        throw CommandError(fmt::format("cannot write \"{}\"", path));
}

} // namespace

void AddDrawingCommands(Driver& driver) {
    const auto display = std::make_shared<Display>();
    driver.beforeQuit.Connect(driver, [display] { display->Close(); });
    driver.onDraw.Connect(driver, [&driver, display] {
        if (!display->drawsEveryFrame)
            return;
        Renderer& renderer = display->Open();
        driver.mostDrawCalls = std::max(driver.mostDrawCalls, renderer.DrawFrame());
        renderer.Finish();
    });

    driver.AddCommand("render", [display](Arguments& arguments, Json&) {
        const bool on = arguments.OnOff();
        // Opened before the flag is set, so that a failure shows in this command and leaves the
        // flag as it was.
        if (on)
            display->Open();
        display->drawsEveryFrame = on;
    });
    driver.AddCommand("shot", [display](Arguments& arguments, Json&) {
        const std::string path = arguments.Rest();
        WriteFile(path, display->Open().CaptureScreen().ToPng());
    });
}

} // namespace Morvale::Halcyn::Drive

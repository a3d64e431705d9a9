/*
 * Turns the command line into options, opens the services, the settings and the window in that
 * order, and plays until the main loop ends. `main` hands the parsed options to `Play`, which
 * holds one run in local variables, so that leaving it tears down the application first, then the
 * window, then the log. Failures travel up to `main` as exceptions. It prints them and chooses the
 * exit status: 2 for a `UsageError`, 1 for another standard exception, and 0 for a normal end.
 */
#include "app/application.h"
#include "app/main_loop.h"
#include "app/settings_file.h"
#include "framework/product.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/online_services.h"
#include "platform/desktop/window.h"

#include <CLI/CLI.hpp>

namespace Morvale::Halcyn::App {
namespace {

namespace fs = std::filesystem;
using namespace Platform::Desktop;

struct Options {
    std::optional<fs::path> dataFolder;
    std::optional<fs::path> settingsFile;
    WindowOptions window{.title = Product::title, .size = {}};
};

/// Nothing when the command line only asked for the help or the version.
std::optional<Options> ParseCommandLine(int argc, char** argv) {
    // Declared before the parser, which keeps references to these fields and fills them during
    // `parse`.
    Options options;
    CLI::App commandLine("Steer a ship through cubes that move to the beat.", Product::fileName);
    commandLine.add_option("--data-dir", options.dataFolder, "Where the profile and the log live")->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Overrides the default settings")->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.window.size = WindowSize::Parse(text); },
            "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Start in full screen");
    commandLine.set_version_flag("--version", fmt::format("{} {}", Product::title, Product::version));
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 also reports a request for help or the version by throwing. Those types are
        // standard exceptions too, so this handler must stand before the general one, which would
        // make a usage error of them.
        commandLine.exit(request);
        return std::nullopt;
    } catch (const std::exception& error) {
        throw UsageError(error.what());
    }
    return options;
}

// A file named on the command line is returned without a look at the disk, so a wrong path fails
// later in `ReadSettings`. The usual file may be absent, which gives nothing.
std::optional<fs::path> SettingsFile(const Options& options) {
    if (options.settingsFile)
        return options.settingsFile;
    const fs::path usual = UserConfigFolder(Product::fileName) / "settings.json";
    return fs::exists(usual) ? std::optional(usual) : std::nullopt;
}

void Play(const Options& options) {
    const fs::path dataFolder = options.dataFolder ? *options.dataFolder : UserDataFolder(Product::fileName);
    Platform::Services services = OpenServices(Product::fileName, dataFolder);
    const LogFile log(dataFolder / "halcyn.log");
    Settings settings = ReadSettings(services, SettingsFile(options));

    Window window(options.window);
    // The services are completed here because the rumble comes from the window, and before they
    // are moved into the application, after which the local ones must not be used.
    services.vibrator = window.Rumble();
    services.shell = std::make_shared<DesktopShell>();
    AddOnlineServices(services, ShowOnDesktop);
    services.audioOutput = Platform::AudioOutput::SoundCard;

    const WindowSize size = window.PixelSize();
    Application application(std::move(services), std::move(settings), {size.width, size.height});
    MainLoop(window, application.GetRuntime()).Run();
}

} // namespace
} // namespace Morvale::Halcyn::App

int main(int argc, char** argv) {
    using namespace Morvale::Halcyn;
    try {
        if (const auto options = App::ParseCommandLine(argc, argv))
            App::Play(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", Product::fileName, error.what());
        // The error is caught by reference, so its dynamic type is still there to be asked for.
        return dynamic_cast<const App::UsageError*>(&error) ? 2 : 1;
    }
}

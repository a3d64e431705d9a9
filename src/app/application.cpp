#include "app/application.h"

#include "app/settings_file.h"
#include "scenes/catalogue.h"

namespace Morvale::Halcyn::App {

Application::Application(Platform::Services services, IVec2 screenSize,
                         const std::optional<std::filesystem::path>& settingsFile)
    : runtime(std::move(services), screenSize) {
    Global<Settings>() = ReadSettings(settingsFile);
    Scenes::RegisterScenes();
}

Application::~Application() {
    runtime.Quit();
}

} // namespace Morvale::Halcyn::App

#include "app/application.h"

#include "framework/layers.h"
#include "scenes/catalogue.h"

namespace Morvale::Halcyn::App {

Application::Application(Platform::Services services, Settings settings, IVec2 screenSize)
    : runtime(std::move(services), screenSize) {
    Global<Settings>() = std::move(settings);
    Layers::ApplyCollisionRules();
    Scenes::RegisterScenes();
}

Application::~Application() {
    runtime.Quit();
}

} // namespace Morvale::Halcyn::App

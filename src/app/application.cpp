#include "app/application.h"

#include "data/difficulty/difficulty.h"
#include "enemies/enemy_blackboard.h"
#include "framework/layers.h"
#include "scenes/catalogue.h"

namespace Morvale::Halcyn::App {

Application::Application(Platform::Services services, Settings settings, IVec2 screenSize)
    : runtime(std::move(services), screenSize) {
    Global<Settings>() = std::move(settings);
    Layers::ApplyCollisionRules();
    Difficulty::RegisterType<Enemies::EnemyBlackboard>();
    Scenes::RegisterScenes();
}

Application::~Application() {
    runtime.Quit();
}

} // namespace Morvale::Halcyn::App

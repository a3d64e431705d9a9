#include "scenes/services.h"

#include "engine/scene/scene.h"

namespace Morvale::Halcyn::Scenes {
namespace {

void BuildFrameworkServices([[maybe_unused]] Scene& scene) {}

void BuildDataServices([[maybe_unused]] Scene& scene) {}

void BuildPresentationServices([[maybe_unused]] Scene& scene) {}

void BuildInterfaceServices([[maybe_unused]] Scene& scene) {}

} // namespace

void BuildServices(Scene& scene) {
    BuildFrameworkServices(scene);
    BuildDataServices(scene);
    BuildPresentationServices(scene);
    BuildInterfaceServices(scene);
}

} // namespace Morvale::Halcyn::Scenes

/*
 * Recolours the road, the structures and the main light as one environment gives way to the next.
 * A stage's end captures the two environments and opens the transition, each frame blends them by
 * the shared progress, and the next stage's beginning closes it. The road's choice between matte
 * and reflective is made separately, on waking.
 */
#include "game/world/environment_looks.h"

#include "data/all_stats.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/world/environment.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Game {

void EnvironmentTransition::OnFirstFrame() {
    Subscribe(*this, Event::OnPlayerStage, [this](bool begins) { begins ? EndTransition() : BeginTransition(); });
    Init();
}

void EnvironmentTransition::OnFrame() {
    // Tests whether progress has a value, not its size, so a progress of 0 still blends.
    if (const auto progress = AllStats::Temporary().stageTransitionProgress; shouldTransition && progress)
        DoTransition(*progress);
}

void EnvironmentTransition::TakeEnvironments() {
    current = Environment::Current();
    next = Environment::Next();
}

void EnvironmentTransition::Init() {
    TakeEnvironments();
    DoTransition(0);
}

void EnvironmentTransition::BeginTransition() {
    shouldTransition = true;
    // The ring moves only when a stage begins, so here Current is the stage just left and Next the
    // one to come.
    TakeEnvironments();
}

void EnvironmentTransition::DoTransition(float lerp) {
    // The member pointer names the colour to mix: at 0.25 it is three quarters current and one
    // quarter next.
    const auto blend = [&](Color Environment::*color) { return Lerp((*current).*color, (*next).*color, lerp); };
    current->matteRoad->SetColor(Material::mainColor, blend(&Environment::roadColor));
    current->reflectiveRoad->SetColor(Material::mainColor, blend(&Environment::roadColor));
    current->roadEdgeMaterial->SetColor(Material::mainColor, blend(&Environment::roadEdgeColor));
    current->structureMaterial->SetColor(Material::mainColor, blend(&Environment::structureColor));
    mainLight->color = blend(&Environment::mainlightColor);
}

void RoadMaterialSwapper::OnWake() {
    const Environment& environment = Environment::Current();
    // The comparison is strict: with the threshold at medium, the medium tier still gets the matte
    // road.
    const bool reflective = UseReflective(useIfHigherThan, Presentation::VFXOptions::GlobalTier());
    roadMeshRenderer->material = reflective ? environment.reflectiveRoad : environment.matteRoad;
}

} // namespace Morvale::Halcyn::Game

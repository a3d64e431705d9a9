/*
 * Feeds the ship's velocity into particle settings and the camera's field of view each frame, and
 * switches the speed lines on at the start of a run.
 */
#include "presentation/effects/speed_visuals.h"

#include "data/all_stats.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/controls/control_values.h"
#include "game/ship/player.h"
#include "presentation/effects/vfx_options.h"

namespace Morvale::Halcyn::Presentation {

void SpeedParticlesStarter::OnFirstFrame() {
    Subscribe(*this, Event::OnGameStarted, [this] {
        // The tier is read once, when the run starts.
        if (VFXOptions::GlobalTier() > VFXTier::low)
            for (const auto& lines : particleSystems)
                lines->SetActive(true);
    });
}

void SpeedParticles::OnWake() {
    particles = GetObject().Get<ParticleSystem>();
    // The lines are computed once, on waking. With speedRange (10, 30) and speed (2, 6) the slope
    // is 0.2 and the intercept 0, so a velocity of 40 gives 8.
    speedFunc = {speedRange, speed};
    lifetimeFunc = {speedRange, lifeTime};
    emissionFunc = {speedRange, emission};
}

void SpeedParticles::OnFrame() {
    const float velocity = AllStats::Temporary().PlayerForwardVelocity;
    ParticleSettings& settings = particles->settings;
    settings.startSpeed = speedFunc.Evaluate(velocity);
    settings.startLifetime = lifetimeFunc.Evaluate(velocity);
    settings.emissionRate = emissionFunc.Evaluate(velocity);
}

void VelocityEffects::OnWake() {
    camera = GetObject().Get<Camera>();
}

void VelocityEffects::OnFrame() {
    // A velocity of 45 with a maximum of 60 looks up 0.75.
    SetCameraFOV(Game::Player::Velocity().y / Game::ControlValues::acceleration().maxForwardVelocity);
}

void VelocityEffects::SetCameraFOV(float toEvaluate) {
    camera->fieldOfView = cameraFOVbyVelocity.Evaluate(toEvaluate);
}

} // namespace Morvale::Halcyn::Presentation

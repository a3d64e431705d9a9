/*
 * Turns bus events into calls to Play on particle systems. Both components check their list once
 * on wake and subscribe only if no entry is missing, so the playing code follows the references
 * without a check.
 */
#include "presentation/effects/particle_events.h"

#include "engine/particles/particle_system.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

namespace {

bool AllPresent(const std::vector<Ref<ParticleSystem>>& systems) {
    // True for an empty list: such a component still subscribes, but has nothing to play.
    return std::ranges::all_of(systems, [](const auto& system) { return static_cast<bool>(system); });
}

// The name and the settings carry over; other components of the original do not.
ParticleSystem& CopyUnder(Object& parent, const ParticleSystem& original) {
    const Template copy = [&](Object& object) {
        object.name = original.GetObject().name;
        object.Add<ParticleSystem>().settings = original.settings;
    };
    return Instantiate(copy, &parent).Get<ParticleSystem>();
}

} // namespace

void ParticleEvent::OnWake() {
    if (!AllPresent(particleSystems)) {
        Log::Warning("{} has no particle system", GetObject().name);
    } else if (onlyForOwnObject) {
        Subscribe(*this, EventKey<Object&>{eventType}, [this](Object& subject) {
            // The event may concern another object, so comparing addresses picks out the calls
            // meant for this one.
            if (&subject == &GetObject())
                Play();
        });
    } else {
        Subscribe(*this, EventKey<>{eventType}, &ParticleEvent::Play);
    }
}

void ParticleEvent::Play() {
    for (const auto& system : particleSystems)
        (instantiate ? CopyUnder(GetObject(), *system) : *system).Play();
}

void SoftParticleEvent::OnWake() {
    if (!AllPresent(particleSystems))
        return;
    Subscribe(*this, Event::OnSoftCollected, [this](BonusType type, Object& pickup) {
        if (type == bonusType && &pickup == &GetObject())
            for (const auto& system : particleSystems)
                system->Play();
    });
}

} // namespace Morvale::Halcyn::Presentation

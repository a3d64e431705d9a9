#pragma once

#include "framework/events/halcyn_event_type.h"
#include "framework/prelude.h"
#include "framework/shared_types.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Plays particle systems on a bus event. With one of them missing it warns and does nothing.
class ParticleEvent : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    HalcynEventType eventType{};
    bool onlyForOwnObject = false; ///< the event carries an object, which must be this one
    bool instantiate = false;      ///< plays new copies, as its own children

    void OnWake() override;

private:
    void Play();
};

/// Plays particle systems when the pickup that is its object is collected as that type.
class SoftParticleEvent : public Component {
public:
    BonusType bonusType = BonusType::Soft;
    std::vector<Ref<ParticleSystem>> particleSystems;

    void OnWake() override;
};

} // namespace Morvale::Halcyn::Presentation

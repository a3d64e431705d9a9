#pragma once

#include "data/all_stats.h"
#include "engine/audio/audio_system.h"
#include "framework/events/halcyn_object_extensions.h"
#include "scenes/audio.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {

/// A new profile, the bus and the game's own audio services.
class AudioFixture : public EngineTest {
protected:
    AudioFixture() {
        NewObject("Events").Add<HalcynEvents>();
        AllStats::Load();
        Build([] { Scenes::BuildAudioServices(SceneManager::Instance().Active()); });
        Frames();
    }

    /// Raises an event as its owner.
    template <class... Payload>
    void Raise(EventKey<Payload...> event, std::type_identity_t<Payload>... values) {
        Register(owner, event);
        Invoke(owner, event, values...);
        Unregister(owner, event);
    }

    static std::vector<std::string> Playing() { return AudioSystem::Instance().Playing(); }

    Object& owner = NewObject("Owner");
};

} // namespace Morvale::Halcyn::Testing

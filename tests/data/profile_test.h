#pragma once

#include "app/settings_file.h"
#include "data/all_stats.h"
#include "data/save/save_manager.h"
#include "data/save/save_marker.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {

using MorvaleTools::SaveSystem::LoadOutcome;
using MorvaleTools::SaveSystem::SaveManager;

/// The engine with the profile's own services and the shipped cipher, and a new profile loaded.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() {
        AddServices();
        Frames();
    }

    /// The next frame loads the profile.
    static void AddServices() {
        Global<Settings>() = App::ReadSettings(Services(), std::nullopt);
        NewObject().Add<AllStats>();
        NewObject().Add<SaveMarker>();
    }

    /// Whether the action asks for a save.
    static bool RequestsSave(const std::function<void()>& action) {
        SaveMarker::UnmarkSave();
        action();
        return SaveMarker::IsMarked();
    }
};

} // namespace Morvale::Halcyn::Testing

#pragma once

#include "framework/singleton.h"

namespace Morvale::Halcyn::Data {

/// Folds the save requests of two frames into one save, and saves at once when the application pauses or quits.
class SaveMarker : public Singleton<SaveMarker> {
public:
    /// The last request decides whether the save is threaded.
    static void MarkToSave(bool threadIt);
    static void UnmarkSave();
    static bool IsMarked();

    void OnLateFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnInstanceWake() override;
};

} // namespace Morvale::Halcyn::Data

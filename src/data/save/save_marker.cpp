/*
 * Collects save requests in one shared `Request` and acts on them late in the frame. Scenes loaded
 * after the start-up mark a save as well. When nothing is marked, a threaded save that was skipped
 * is made up for once the thread is free.
 */
#include "data/save/save_marker.h"

#include "data/all_stats.h"
#include "data/save/save_manager.h"
#include "engine/scene/scene.h"

namespace Morvale::Halcyn::Data {
namespace {

/// Scenes loaded up to this frame belong to the start-up, and change nothing worth saving.
constexpr int lastStartUpFrame = 3;

struct Request {
    bool isMarked = false;
    bool threadNextSave = true;
    bool waitedOneFrame = false;
};

} // namespace

void SaveMarker::MarkToSave(bool threadIt) {
    Request& request = Global<Request>();
    request.isMarked = true;
    request.threadNextSave = threadIt;
}

void SaveMarker::UnmarkSave() {
    Global<Request>().isMarked = false;
}

bool SaveMarker::IsMarked() {
    return Global<Request>().isMarked;
}

void SaveMarker::OnInstanceWake() {
    SceneManager::Instance().onSceneLoaded.Connect(*this, [](Scene&, LoadMode) {
        if (Time::FrameCount() > lastStartUpFrame)
            MarkToSave(true);
    });
}

void SaveMarker::OnLateFrame() {
    Request& request = Global<Request>();
    // With both flags clear, a mark seen in late frame 10 only sets `waitedOneFrame`; frame 11
    // saves, and requests made in between join that save.
    if (request.isMarked && !request.waitedOneFrame) {
        request.waitedOneFrame = true;
    } else if (request.isMarked) {
        AllStats::Save(request.threadNextSave);
        request.isMarked = request.waitedOneFrame = false;
    } else if (MorvaleTools::SaveSystem::SaveManager::SkippedSaveIsDue()) {
        AllStats::Save(true);
    }
}

// Not threaded, since the system may suspend or end the process before a thread is done.
void SaveMarker::OnApplicationPause(bool paused) {
    if (paused)
        AllStats::Save(false);
}

void SaveMarker::OnApplicationQuit() {
    AllStats::Save(false);
}

} // namespace Morvale::Halcyn::Data

/*
 * Joins the ship's dissolve to the run's events and eases the camera in at the start. Both
 * animations instantiate the ship through their loader, hide it on their first frame, and leave
 * the burning itself to its ShipDematerializer.
 */
#include "presentation/effects/ship_animations.h"

#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/ship_prefabs_loader.h"
#include "presentation/effects/ship_dematerializer.h"

namespace Morvale::Halcyn::Presentation {

namespace {

ShipDematerializer& HideShip(Game::ShipPrefabsLoader& loader) {
    auto& dematerializer = Ref(loader.Instantiate())->Get<ShipDematerializer>();
    dematerializer.PrepareForMaterialization();
    return dematerializer;
}

} // namespace

void CrashAnimation::OnFirstFrame() {
    dematerializer = HideShip(*shipLoader);
    Subscribe(*this, Event::OnCrash, [this] { dematerializer->Dematerialize(); });
    Subscribe(*this, Event::OnRevive, [this] { dematerializer->Materialize(); });
}

void EntryAnimation::OnFirstFrame() {
    Subscribe(*this, Event::OnGameStarted, [this] {
        started = true;
        dematerializer->Materialize();
    });
    dematerializer = HideShip(*shipLoader);
}

void EntryAnimation::OnLateFrame() {
    if (!started) {
        camera->SetPosition(cameraStartPosition);
        return;
    }
    // The target is read afresh in each frame, so it may move: from x = 0 towards x = 10, a curve
    // value of 0.5 gives 5. An animation time of 0 skips the division and ends at once.
    if (timer < animationTime)
        camera->SetPosition(Lerp(cameraStartPosition, camera->Position(), lerpCurve.Evaluate(timer / animationTime)));
    else
        SetEnabled(false);
    timer += Time::Delta();
}

} // namespace Morvale::Halcyn::Presentation

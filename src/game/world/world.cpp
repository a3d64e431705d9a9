/*
 * Turns the ship's forward velocity into a ground speed each frame, then moves the road by it and
 * runs the dead zone. The speed goes through the run's temporary stats, so it is written before
 * the road reads it. The blackboard is fetched on waking because a new dead zone, made when the
 * game starts and again on death, takes its distances from there.
 */
#include "game/world/world.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "game/world/dead_zone_effect.h"
#include "game/world/world_blackboard.h"

namespace Morvale::Halcyn::Game {
namespace {

// Forward coordinates of a piece's centre.
constexpr int firstPieceZ = 45;
// The first piece starts at 45, so it wraps after 100 units of travel.
constexpr float wrapZ = -55;

} // namespace

float World::GroundSpeedAt(float forwardVelocity) {
    const auto& run = AllStats::Temporary();
    // The extra speed is added first, so the difficulty scales it too: velocity 10, extra 2 and
    // difficulty 1.5 give 18 times the constant.
    return (forwardVelocity + run.StageExtraSpeed) * GlobalConstants::GROUND_SPEED_MULTIPLIER *
           run.PlayerSpeedDifficultyMultiplicator;
}

Ground* World::GetGround(int index) const {
    return index >= 0 && index < GroundLength() ? grounds[static_cast<std::size_t>(index)].Get() : nullptr;
}

void World::ResetGround() {
    for (int i = 0; i < GroundLength(); ++i)
        GetGround(i)->GetObject().SetPosition({0, 0, i * pieceSize + firstPieceZ});
}

void World::OnWake() {
    const auto pieces = GetObject().FindAllInChildren<Ground>();
    grounds.assign(pieces.begin(), pieces.end());
    ResetGround();

    Register(*this, Event::OnReplaceGround);
    Register(*this, Event::OnDeadZone);
    blackboard = Difficulty::GetData<WorldBlackboard>();
    AllStats::Temporary().PlayerSpeedDifficultyMultiplicator = blackboard->playerSpeedMultiplier;
}

void World::OnFirstFrame() {
    Subscribe(*this, Event::OnGameStarted, &World::MakeDeadZone);
    Subscribe(*this, Event::OnDeath, [this] {
        MakeDeadZone();
        InvokeUnmanaged(Event::OnOutDeadZone);
    });
}

void World::OnFrame() {
    auto& run = AllStats::Temporary();
    run.GroundSpeed = GroundSpeedAt(run.PlayerForwardVelocity);
    ScrollGround();
    if (deadZone && !deadZone->HasCaughtUp)
        UpdateDeadZone();
}

void World::MakeDeadZone() {
    deadZone.emplace(blackboard->baseDistance, blackboard->speedRate, blackboard->maxRemotenessDistance,
                     blackboard->minRemotenessDistance);
}

void World::ScrollGround() {
    for (const auto& ground : grounds) {
        Object& piece = ground->GetObject();
        Vec3 position = piece.LocalPosition();
        position.z -= AllStats::Temporary().GroundSpeed * Time::Delta();
        if (position.z <= wrapZ) {
            Invoke(*this, Event::OnReplaceGround, piece);
            // Adding the road's whole length keeps the overshoot, so no gap opens: with five
            // pieces of 100, a piece at -56 goes to 444.
            position.z += static_cast<float>(pieceSize * GroundLength());
        }
        piece.SetLocalPosition(position);
    }
}

void World::UpdateDeadZone() {
    deadZone->Update();
    if (const float rate = DeadZone::FeedbackRate(); rate < 1 || AllStats::Global().FTUE.brandNew()) {
        deadZoneEffect->UpdateFeedback(rate);
        return;
    }
    // Set before the event: if a listener brings about `OnDeath`, the dead zone is replaced, and a
    // later write would mark the new one.
    deadZone->HasCaughtUp = true;
    Invoke(*this, Event::OnDeadZone);
}

} // namespace Morvale::Halcyn::Game

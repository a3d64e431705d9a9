/*
 * Shows one ship of a ring around the camera, turns the camera to it and spins it. Menu events and
 * the next and previous calls choose the ship; `Show` then swaps the visible model and its light.
 * Each frame turns the camera if a turn is under way, reads the drag areas and applies the spin,
 * in that order, so a drag acts in the frame it is read. The drag areas register themselves in
 * state shared with the latest viewer to wake.
 */
#include "menus/garage/garage_viewer.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/render/camera.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/ship_blackboard.h"
#include "menus/garage/light_regulator.h"
#include "menus/garage/ship_ownership.h"
#include "menus/garage/ui_delta_drag.h"

#include <numbers>

namespace Morvale::Halcyn::Menus {

namespace {

constexpr float viewBeyondShips = 10;
constexpr float settledTurn = 0.001f; ///< degrees in a frame

struct Shared {
    Ref<GarageViewer> instance;
    std::vector<Ref<UI_DeltaDrag>> deltaDrags;
};

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value, and the cap
    // at 1 keeps rounding from taking `acos` out of its domain. With 90 degrees to go and 3
    // allowed, the step is a thirtieth of the way.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return apart <= maxDegrees ? to : Slerp(from, to, maxDegrees / apart);
}

} // namespace

Ref<GarageViewer> GarageViewer::Instance() {
    return Global<Shared>().instance;
}

void GarageViewer::Register(UI_DeltaDrag& area) {
    Global<Shared>().deltaDrags.emplace_back(area);
}

void GarageViewer::Unregister(UI_DeltaDrag& area) {
    std::erase(Global<Shared>().deltaDrags, &area);
}

void GarageViewer::OnWake() {
    // This replaces the whole shared state, the list of drag areas included, so areas have to
    // register after the viewer wakes.
    Global<Shared>() = {*this, {}};
    for (const auto& object : destroyOnAwake)
        object->Destroy();
    FollowDifficulty();
    Subscribe(*this, Event::OnClickGarage, &GarageViewer::LookAtSelectedShip);
    Subscribe(*this, Event::OnClickBackToMainMenu, &GarageViewer::ResetMainMenuPosition);
    Subscribe(*this, Event::OnDifficultyChanged, &GarageViewer::FollowDifficulty);
    Subscribe(*this, Event::OnShipTouch, &GarageViewer::StopRotation);
    baseRotationSpeed = basicRotationSpeed;
}

void GarageViewer::OnFirstFrame() {
    garageCamera->farClip = distanceFromCamera + viewBeyondShips;
    SetShipPosition();
    AllStats::AddActionOnLoad(*this, [this] { ResetMainMenuPosition(); });
}

int GarageViewer::SelectedShipIndex() const {
    return shipBlackboard->GetFlownShipIndex();
}

Object& GarageViewer::ShownShip() const {
    return *ships.at(shipIndex);
}

void GarageViewer::SetShipPosition() {
    for (int index = 0; index < std::ssize(ships); ++index) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(ships.size());
        Object& ship = *ships[index];
        // Ships are spread evenly: with four, ship 0 stands at `distanceFromCamera` along x and
        // ship 1 at the same distance along negative z.
        ship.SetLocalPosition(distanceFromCamera * Vec3(std::cos(angle), 0, -std::sin(angle)));
        ship.LookAt(garageCamera->GetObject().Position());
        // Only the yaw towards the camera is kept, so the ship stays upright when the camera is
        // higher or lower.
        ship.SetEuler({0, ship.Euler().y, 0});
        ship.SetActive(index == shipIndex);
    }
}

void GarageViewer::Show(int index) {
    if (index != shipIndex)
        ShownShip().SetActive(false);
    shipIndex = index;
    ShownShip().SetActive(true);
    lightRegulator->SetLightIntensity(lightIntensity.at(index));
}

void GarageViewer::LookAtShip(int index) {
    garageCamera->GetObject().LookAt(ships.at(index)->Position() + Axis::up * offsetGarage);
    rotate = false;
    Show(index);
}

void GarageViewer::ResetMainMenuPosition() {
    // This comes first because it sets both the yaw kept below and the `shipIndex` that picks the
    // pitch.
    LookAtSelectedShip();
    Object& camera = garageCamera->GetObject();
    const Vec3 angles = camera.Euler();
    camera.SetEuler({offsetMainMenu.at(shipIndex), angles.y, angles.z});
}

void GarageViewer::CycleOwnedShips(int step) {
    const int count = static_cast<int>(ships.size());
    int reached = 0; // the starter ship, for a profile that owns none of them
    for (int steps = 1; steps <= count; ++steps) {
        // Adding `count` keeps the remainder from going negative: from ship 0 of 4, a step of -1
        // gives 3. The last try lands on the current ship, so it stays if it is the only one
        // owned.
        const int index = (shipIndex + count + step * steps) % count;
        if (Owns(shipBlackboard->GetShipData(index))) {
            reached = index;
            break;
        }
    }
    rotate = true;
    // `TurnCamera` compares each new yaw with this one, so it must start from where the camera is
    // now.
    lastAngleToRotate = garageCamera->GetObject().Euler().y;
    Show(reached);
    AllStats::Global().SelectedShipName = shipBlackboard->GetShipData(reached).objectName;
}

void GarageViewer::StopRotation() {
    // The areas are stopped as well, since a delta still held by one would bring the spin back at
    // the next `ReadDrags`.
    for (const auto& area : Global<Shared>().deltaDrags)
        area->StopDrag();
    deltaRotation = 0;
}

void GarageViewer::InverseRotation() {
    basicRotationSpeed = -basicRotationSpeed;
    // The kept speed flips too, or the end of a touch would restore the old direction.
    baseRotationSpeed = -baseRotationSpeed;
}

void GarageViewer::StopAutoRotation() {
    autoRotation = false;
    basicRotationSpeed = 0;
}

void GarageViewer::StartAutoRotation() {
    autoRotation = true;
    basicRotationSpeed = baseRotationSpeed;
}

void GarageViewer::SetLightColor(Color color) {
    lightRegulator->SetLightColor(color);
}

void GarageViewer::FollowDifficulty() {
    SetLightColor(lightDifficultyColor.at(static_cast<std::size_t>(Difficulty::Current())));
}

void GarageViewer::OnFrame() {
    if (rotate)
        TurnCamera();
    ReadDrags();
    Spin();
}

void GarageViewer::TurnCamera() {
    deltaRotation = 0;
    Object& camera = garageCamera->GetObject();
    // The ship faces the camera, so the camera faces the ship at half a turn from the ship's
    // rotation.
    const Quat facingShip = ShownShip().Rotation() * AngleAxis(180, Axis::up);
    const float yaw = ToEuler(RotateTowards(camera.Rotation(), facingShip, cameraSpeed)).y;
    // The turn ends when a frame hardly moves the yaw, not when a target angle is matched.
    rotate = std::abs(DeltaAngle(lastAngleToRotate, yaw)) > settledTurn;
    lastAngleToRotate = yaw;
    camera.SetEuler({offsetMainMenu.at(shipIndex), yaw, 0});
}

void GarageViewer::ReadDrags() {
    for (const auto& area : Global<Shared>().deltaDrags) {
        if (area->Delta() != 0)
            deltaRotation = std::clamp(-area->Delta() * increaseDragForce, -maxRotationForce, maxRotationForce);
        // The first touched area ends the loop, so an untouched one after it can't restart the
        // automatic spin.
        if (area->OnTouch())
            return StopAutoRotation();
        if (!autoRotation)
            StartAutoRotation();
    }
}

void GarageViewer::Spin() {
    deltaRotation = MoveTowards(deltaRotation, 0, downSpeedByFrame);
    // A drag against the resting spin reverses it for good. With a basic speed of 10 and a drag
    // share of -50, the basic speed becomes -10 and the total -60; the share then shrinks until it
    // settles at -10, for a steady -20.
    if (deltaRotation * basicRotationSpeed < 0)
        InverseRotation();
    if (std::abs(deltaRotation) <= std::abs(basicRotationSpeed))
        deltaRotation = basicRotationSpeed;
    ShownShip().Child(0).Rotate(Axis::up * (basicRotationSpeed + deltaRotation) * Time::Delta());
}

} // namespace Morvale::Halcyn::Menus

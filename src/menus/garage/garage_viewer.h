#pragma once

#include "framework/prelude.h"

namespace Engine {
class Camera;
}

namespace Morvale::Halcyn::Game {
class ShipBlackboard;
}

namespace Morvale::Halcyn::Menus {

class LightRegulator;
class UI_DeltaDrag;

/// The ships stand on a circle around the menu's camera. It shows one of them, turns the camera to it and spins it.
/// Angles are degrees, and spins degrees a second.
class GarageViewer final : public Component {
public:
    /// The one that woke last.
    static Ref<GarageViewer> Instance();
    static void Register(UI_DeltaDrag& area);
    static void Unregister(UI_DeltaDrag& area);

    Ref<const Game::ShipBlackboard> shipBlackboard;
    std::vector<Ref<Object>> ships; ///< in the list's order; the first child of each is what spins
    std::vector<Ref<Object>> destroyOnAwake;

    Ref<Camera> garageCamera;
    float distanceFromCamera = 0;
    std::vector<float> offsetMainMenu; ///< the camera's pitch, by ship
    float offsetGarage = 0;            ///< how far above a ship the camera aims when it snaps to it
    float cameraSpeed = 0;             ///< in one frame

    float basicRotationSpeed = 0; ///< half the spin at rest; 0 during a touch
    float downSpeedByFrame = 0;
    float increaseDragForce = 0; ///< spin for each unit dragged in a frame
    float maxRotationForce = 0;

    Ref<LightRegulator> lightRegulator;
    std::vector<float> lightIntensity; ///< by ship
    std::vector<Color> lightDifficultyColor;

    /// The starter ship's when the profile names one that is unknown or not its own.
    int SelectedShipIndex() const;
    /// The ship shown.
    int ShipIndex() const { return shipIndex; }

    void SetShipPosition();
    void LookAtShip(int index);
    void LookAtSelectedShip() { LookAtShip(SelectedShipIndex()); }
    void ResetMainMenuPosition();

    // These two turn to an owned ship and select it.
    void NextUnlockShip() { CycleOwnedShips(1); }
    void PreviousUnlockShip() { CycleOwnedShips(-1); }

    /// Ends the spin that a drag gave.
    void StopRotation();
    void InverseRotation();
    void StopAutoRotation();
    void StartAutoRotation();
    void SetLightColor(Color color);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Object& ShownShip() const;
    void Show(int index);
    void CycleOwnedShips(int step);
    void FollowDifficulty();
    void TurnCamera();
    void ReadDrags();
    void Spin();

    int shipIndex = 0;
    float deltaRotation = 0;     ///< the drag's share of the spin
    float baseRotationSpeed = 0; ///< `basicRotationSpeed`, kept through a touch
    float lastAngleToRotate = 0;
    bool rotate = false;
    bool autoRotation = true;
};

} // namespace Morvale::Halcyn::Menus

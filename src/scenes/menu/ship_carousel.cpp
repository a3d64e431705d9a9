/*
 * Builds the row of 3-D ships behind the menu, and the widgets that turn and change them.
 * BuildShipCarousel wires a GarageViewer to the backdrop's camera and lights, reads its tuning
 * from JSON and gives it one display per ship. A display nests a turntable, which carries scale
 * and rotation, and a model, which carries the hover clip and materials. The viewer's per-ship
 * lists run parallel, so they all have to follow the order of shipDatas.
 */
#include "scenes/menu/ship_carousel.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/reactor_particle.h"
#include "game/ship/ship_blackboard.h"
#include "game/ship/ship_material_swapper.h"
#include "menus/garage/garage_viewer.h"
#include "menus/garage/light_regulator.h"
#include "menus/garage/ui_delta_drag.h"
#include "menus/garage/ui_ship_selector_main_menu.h"
#include "presentation/sound/ui_sound_manager.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using namespace Game;

namespace {

constexpr Vec2 dragAreaSize{560, 380};

/// Widens the view on a screen taller than 16:9, so that a ship keeps its size against the panels beside it.
class KeepShipToCanvas final : public Component {
public:
    // Keeps the tangent of half the angle, since the visible height grows with the tangent and not
    // with the angle itself.
    void OnWake() override { halfHeight = std::tan(glm::radians(GetObject().Get<Camera>().fieldOfView / 2)); }

    void OnFrame() override {
        const float growth = Canvas::ScreenSize().y / Canvas::referenceSize.y;
        // Works from the stored half height, not from the current angle, or the widening would
        // pile up frame after frame. A view of 60 degrees on a screen 1.2 times the reference
        // height becomes 2 * atan(0.577 * 1.2), about 69.4 degrees. A field of view set elsewhere
        // is overwritten here.
        GetObject().Get<Camera>().fieldOfView = 2 * glm::degrees(std::atan(halfHeight * growth));
    }

private:
    float halfHeight = 0; ///< of the view at 16:9, one unit ahead
};

void AddShipModel(Object& turntable, const ShipData& data) {
    // The prefab is looked up by the ship's objectName and used without a check, so each ship in
    // the data needs a prefab of that name.
    Object& model = Instantiate(ShipBlackboard::Shipped().FindPrefab(data.objectName)->build, &turntable);
    model.name = "Model";
    model.Add<ClipPlayer>(AnimationClip::Load("garage_hover"), true);
    // The prefab must contain a reactor, as the result is dereferenced at once. Inactive children
    // are searched too, so a reactor that starts switched off is still found.
    auto& reactor = *model.FindInChildren<ReactorParticle>(Search::IncludeInactive);
    reactor.inGame = false;

    auto& swapper = model.Add<ShipMaterialSwapper>();
    swapper.data = data;
    swapper.renderer = model.Get<MeshRenderer>();
    swapper.particles = reactor.GetObject();
    swapper.lockedMaterial = Material::Load("ship_locked");
}

Object& AddShipDisplay(Object& carousel, const ShipData& data, const AssetNode& tuning) {
    Object& display = carousel.AddChild(data.objectName + "Display");
    Object& turntable = display.AddChild("Turntable");
    turntable.SetLocalScale(Vec3(MenuBackdrop::shipScale));
    // The right-hand rotation applies first: the ship turns about its upright axis, and the turned
    // ship is then tilted as a whole.
    turntable.SetLocalRotation(AngleAxis(tuning.Get<float>("tilt"), Axis::right) *
                               AngleAxis(tuning.Get<float>("startAngle"), Axis::up));
    // The clip animates the scale set above, so its keys are multiples of shipScale: from three
    // quarters to full size in 0.3 s. Plain values would lose the menu's scale.
    turntable.Add<ClipPlayer>(
        AnimationClip("Arrive").Key(
            "", Animated::Scale, {{0, 0.75f * MenuBackdrop::shipScale}, {0.3f, MenuBackdrop::shipScale, Ease::Back}}),
        true);
    AddShipModel(turntable, data);
    AddShipStand(display);

    auto& sparks = display.AddChild("Celebration").Add<ParticleSystem>("ship_bought");
    Subscribe(sparks, Event::OnShipBought, [&sparks, &data](const ShipData& bought) {
        // The displays all hear of a purchase, and comparing addresses picks the ship's own. This
        // works while events pass the blackboard's own ShipData; a copy would never match.
        if (&bought != &data || !sparks.Running())
            return;
        sparks.Play();
        Presentation::UI_SoundManager::PlaySound(Presentation::SoundEventType::bonus_unlocked_item);
    });
    // Starts hidden, so that building the whole row leaves no ship showing until one is activated.
    display.SetActive(false);
    return display;
}

// Copies the tuning into the viewer. It reads the ships through viewer.shipBlackboard, which
// therefore has to be set first.
void Tune(GarageViewer& viewer, const AssetNode& tuning) {
    viewer.offsetGarage = tuning.Get<float>("offsetGarage");
    viewer.cameraSpeed = tuning["cameraSpeed"].Positive();
    viewer.basicRotationSpeed = tuning.Get<float>("basicRotationSpeed");
    viewer.downSpeedByFrame = tuning["downSpeedByFrame"].Positive();
    viewer.increaseDragForce = tuning["increaseDragForce"].Positive();
    viewer.maxRotationForce = tuning["maxRotationForce"].Positive();
    // The offsets and intensities are appended in the order of shipDatas, the same order in which
    // the displays are added, so one index serves all three lists.
    for (const ShipData& ship : viewer.shipBlackboard->shipDatas) {
        const AssetNode view = tuning["ships"][ship.objectName];
        viewer.offsetMainMenu.push_back(view.Get<float>("offsetMainMenu"));
        viewer.lightIntensity.push_back(view.Get<float>("lightIntensity"));
    }
    for (const DifficultyLevel level : allDifficultyLevels)
        viewer.lightDifficultyColor.push_back(Palette::Of(level));
}

} // namespace

void BuildShipCarousel(MenuScene& menu) {
    const AssetNode tuning = Assets::Json("menus/garage.json");
    Object& carousel = menu.scene.AddObject("ShipCarousel");
    auto& viewer = carousel.Add<GarageViewer>();
    viewer.shipBlackboard = ShipBlackboard::Shipped();
    viewer.garageCamera = menu.backdrop.camera;
    viewer.distanceFromCamera = MenuBackdrop::shipDistance;
    viewer.lightRegulator = carousel.Add<LightRegulator>();
    viewer.lightRegulator->lights = menu.backdrop.lights;
    Tune(viewer, tuning);
    menu.backdrop.camera->GetObject().Add<KeepShipToCanvas>();
    // Bound by reference on purpose: the display's purchase handler keeps this reference and
    // compares its address, so a copy made for the loop would dangle.
    for (const ShipData& ship : ShipBlackboard::Shipped().shipDatas)
        viewer.ships.emplace_back(AddShipDisplay(carousel, ship, tuning));
}

LayoutRect& AddShipDragArea(Object& screen) {
    auto& area = AddRect(screen, "ShipDragArea").IgnoreLayout().Sized(dragAreaSize);
    area.Add<UI_DeltaDrag>();
    // The first sibling lies beneath the others, so buttons over the area still receive their own
    // presses.
    area.GetObject().SetSiblingIndex(0);
    return area;
}

void AddShipSelector(Object& screen) {
    AddShipDragArea(screen);
    auto& row =
        Row(screen, "ShipSelector").IgnoreLayout().Pin(Anchor::bottom, {300, Size::control}, {0, Space::screen});
    auto& selector = row.Add<UI_ShipSelectorMainMenu>();
    // The inner lambda outlives this call, so it copies the direction and refers to the selector,
    // which lives on the row beside the arrows.
    const auto addArrow = [&](std::string name, std::string_view icon, bool next) -> Object& {
        auto& arrow = IconButton(row, std::move(name), icon);
        return arrow.OnClick(selector, [&selector, next] { selector.OnSelectShip(next); }).GetObject();
    };
    // The arrow, the name and the other arrow are created in the order they stand in the row. The
    // name takes the width left between them.
    selector.leftSwapButton = addArrow("PreviousShip", "arrow_left", false);
    selector.shipName = Text(row, "ShipName", {}, Type::heading.Outlined());
    selector.shipName->GetRect().Flex();
    selector.rightSwapButton = addArrow("NextShip", "arrow_right", true);
}

} // namespace Morvale::Halcyn::Scenes

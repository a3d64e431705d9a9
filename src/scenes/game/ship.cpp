/*
 * Assembles the ship: controls, player logic, crash handling, collision triggers, near miss zones
 * and the model. Each trigger is a child object with its own layer, while the model is a separate
 * child that carries the flight motion. `BuildShip` sets the height first, then publishes
 * `game.ship`, `game.collision` and `game.shipLoader` for the builders that follow.
 */
#include "scenes/game/game_scene.h"

#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "game/controls/control_values.h"
#include "game/ship/collision.h"
#include "game/ship/flight_feeling.h"
#include "game/ship/player.h"
#include "game/ship/ship_blackboard.h"
#include "game/ship/ship_colliders.h"
#include "game/ship/ship_companions.h"
#include "game/ship/ship_in_game.h"
#include "game/ship/ship_prefabs_loader.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

// A layer belongs to an object and not to a collider, so each trigger needs its own child to be
// told apart by layer.
BoxCollider& AddTrigger(Object& parent, std::string name, int layer, Vec3 size) {
    Object& object = parent.AddChild(std::move(name));
    object.layer = layer;
    auto& trigger = object.Add<BoxCollider>(size);
    trigger.isTrigger = true;
    return trigger;
}

// The hull and the collector have separate sizes and layers, so the reach for pickups can be tuned
// without changing what counts as a crash.
Collision& AddCollision(Object& ship, const AssetNode& tuning) {
    auto& collision = ship.Add<Collision>();
    collision.shockwaveSpeed = tuning["shockwaveSpeed"].Positive();
    collision.shockwaveMaxSize = tuning["shockwaveMaxSize"].Positive();
    collision.reviveGraceTime = tuning["reviveGraceTime"].Positive();

    collision.playerCollider = AddTrigger(ship, "Hull", Layers::ship, tuning.Get<Vec3>("hullSize"));
    collision.playerCollider->GetObject().Add<PlayerCollider>();
    collision.softPlayerCollider = AddTrigger(ship, "Collector", Layers::collector, tuning.Get<Vec3>("collectorSize"));
    collision.softPlayerCollider->GetObject().Add<SoftCollider>();
    return collision;
}

void AddNearMissZones(Object& ship, const AssetNode& tuning) {
    Object& upright = ship.AddChild("NearMissZones");
    // The zones hang from this object and not from the ship, so they stay level when the ship
    // banks.
    upright.Add<DoNotRotate>();
    for (const bool left : {true, false}) {
        auto& zone = AddTrigger(upright, left ? "Left" : "Right", Layers::nearMiss, tuning.Get<Vec3>("nearMissSize"));
        // One tuned offset serves both sides by mirroring x: (2, 0, 1) gives (-2, 0, 1) on the
        // left and stays as it is on the right.
        zone.GetObject().SetLocalPosition(tuning.Get<Vec3>("nearMissOffset") * Vec3(left ? -1 : 1, 1, 1));
        zone.GetObject().Add<NearPlayerCollider>().left = left;
    }
}

// The motion components sit on the model, a sibling of the triggers, so tilting the model does not
// turn the hull or the collector.
ShipPrefabsLoader& AddModel(Object& ship, const AssetNode& tuning) {
    Object& model = ship.AddChild("Model");
    model.Add<FlightFeeling>(tuning["flightFeeling"]);
    auto& bars = model.Add<HandleBars>();
    bars.steeringGear = model;
    bars.steeringGearRotation = tuning.Get<float>("steeringGearRotation");
    auto& loader = model.Add<ShipPrefabsLoader>();
    loader.shipBlackboard = ShipBlackboard::Shipped();
    return loader;
}

} // namespace

void BuildShip(GameScene& game) {
    const AssetNode tuning = game.tuning["ship"];
    Object& ship = game.scene.AddObject("Ship");
    ship.SetPosition(Axis::up * tuning["height"].Positive());
    ship.Add<ControlValues>();
    ship.Add<ShipInGame>().shipBlackboard = ShipBlackboard::Shipped();
    auto& player = ship.Add<Player>();
    ship.Add<PlayerCrash>().player = player;
    AddNearMissZones(ship, tuning);

    game.ship = ship;
    game.collision = AddCollision(ship, tuning);
    game.shipLoader = AddModel(ship, tuning);
}

} // namespace Morvale::Halcyn::Scenes

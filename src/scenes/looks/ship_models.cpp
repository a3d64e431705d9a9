/*
 * Turns the ship list into templates that can build a ship's model on demand. RegisterShipModels
 * loads the meshes straight away and stores for each ship a function that later adds the renderer,
 * the reactor with its exhausts, and the dissolve effect. These parts refer to one another, so the
 * function must add them in that order. Figures come from looks/ships.json, and materials are
 * named there or in the ship's data.
 */
#include "scenes/looks/ship_models.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "game/ship/reactor_particle.h"
#include "game/ship/ship_blackboard.h"
#include "presentation/effects/ship_dematerializer.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Presentation;

namespace {

ReactorParticle& AddReactor(Object& ship, const AssetNode& model, const AssetNode& tuning) {
    Object& object = ship.AddChild("Reactor");
    auto& reactor = object.Add<ReactorParticle>();
    reactor.garageReactorValue = tuning.Get<float>("garageReactorValue");
    reactor.brakeReactorValue = tuning.Get<float>("brakeReactorValue");
    reactor.maxReactorValue = tuning.Get<float>("maxReactorValue");
    reactor.color = model.Get<Gradient>("exhaust");
    // Exhausts face backwards, against the ship's forward axis. The orientator below gets the same
    // rotation as Euler angles, so that both agree on which way is astern.
    const Quat astern = LookRotation(-Axis::forward);
    // One exhaust per nozzle in the ship's model; a ship with an empty list has a reactor without
    // particles.
    for (const Vec3& nozzle : model.Get<std::vector<Vec3>>("nozzles")) {
        Object& exhaust = object.AddChild("Exhaust");
        exhaust.SetLocalPosition(nozzle);
        exhaust.SetLocalRotation(astern);
        reactor.particleSystems.emplace_back(exhaust.Add<ParticleSystem>("reactor"));
    }
    auto& orientator = object.Add<ReactorParticleOrientator>();
    orientator.reactor = reactor;
    orientator.orientationOffset = ToEuler(astern);
    return reactor;
}

void AddDissolve(Object& ship, ReactorParticle& reactor, const AssetNode& tuning) {
    auto& properties = ship.Add<DissolveShaderProperties>();
    properties.dissolveTexture = Texture::Load(tuning.Get<std::string>("dissolveTexture"));
    properties.rimColor = tuning.Get<Color>("rimColor");
    // Off until a dissolve is wanted, since the ship starts with its normal material.
    properties.SetEnabled(false);

    auto& dematerializer = ship.Add<ShipDematerializer>();
    dematerializer.dissolveProperties = properties;
    dematerializer.renderer = ship.Get<MeshRenderer>();
    dematerializer.particles = reactor;
    // Remembers the material the renderer has at this moment, so the renderer must have been given
    // its own before AddDissolve is called.
    dematerializer.normalMaterial = dematerializer.renderer->material;
    dematerializer.dissolveMaterial = Material::Load("ship_dissolve");
    dematerializer.materializationTime = tuning.Get<float>("materializationTime");
    dematerializer.dematerializationTime = tuning.Get<float>("dematerializationTime");
    dematerializer.rimWidthMultiplier = tuning.Get<float>("rimWidthMultiplier");
    dematerializer.rimWidthMaterializationCurve = tuning.Get<Curve>("rimWidthMaterializationCurve");
    dematerializer.particulesMultiplierCurve = tuning.Get<Curve>("particulesMultiplierCurve");
}

} // namespace

void RegisterShipModels() {
    const AssetNode looks = Assets::Json("looks/ships.json");
    ShipBlackboard& ships = ShipBlackboard::Shipped();
    for (const ShipData& data : ships.shipDatas) {
        // The ship's objectName is the key into "models", so each ship in the list needs an entry
        // under exactly that name.
        const AssetNode model = looks["models"][data.objectName];
        const MeshPtr mesh = Mesh::Load(model.Get<std::string>("mesh"));
        // The ship's data is captured by reference, so the list of ships must not grow or be moved
        // while templates are in use. The JSON nodes and the mesh are captured by value and
        // outlive this function's locals.
        const Template build = [&data, looks, model, mesh](Object& ship) {
            ship.name = data.objectName;
            auto& renderer = ship.Add<MeshRenderer>();
            renderer.mesh = mesh;
            renderer.material = Material::Load(data.shipMaterial);
            // AddReactor runs first, as an argument, because the dematerializer needs a reactor to
            // refer to.
            AddDissolve(ship, AddReactor(ship, model, looks["reactor"]), looks["dissolve"]);
        };
        // Entries are appended without a check for duplicates, so a second call would list each
        // ship twice.
        ships.shipPrefabs.push_back({data.objectName, mesh, build});
    }
}

} // namespace Morvale::Halcyn::Scenes

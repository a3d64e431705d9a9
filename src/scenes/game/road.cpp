/*
 * Builds the road: the world with its ground pieces, a wall trigger on either side, and the main
 * light that `EnvironmentTransition` works on. The walls read `game.ship` for the height of their
 * sparks, so the ship must be built first. `game.world` is set here for the rest of the scene.
 */
#include "scenes/game/game_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "game/ship/ship_colliders.h"
#include "game/world/environment_looks.h"
#include "game/world/world.h"
#include "presentation/effects/particle_events.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;

namespace {

constexpr int pieceCount = 3;
constexpr int pieceSize = 100;

void AddGroundPiece(Object& world) {
    Object& piece = world.AddChild("Ground");
    piece.layer = Layers::unreflected;
    piece.Add<Ground>();
    // The swapper gets only the road's renderer, which starts out matte; the edges are a second
    // renderer that keeps its material.
    auto& swapper = piece.Add<RoadMaterialSwapper>();
    swapper.roadMeshRenderer = piece.Add<MeshRenderer>("road", "road_matte");
    swapper.useIfHigherThan = VFXTier::low;
    piece.Add<MeshRenderer>("road_edges", "road_edge");
}

// `place` is a world position, although the sparks are a child of the wall. Negating its x aims
// them back across the road: at x = -6 the direction is (6, 1.5, -5).
void AddSparks(Object& wall, Vec3 place) {
    Object& sparks = wall.AddChild("Sparks");
    sparks.SetPosition(place);
    sparks.SetRotation(LookRotation({-place.x, 1.5f, -5}));
    auto& onBounce = wall.Add<Presentation::ParticleEvent>();
    onBounce.particleSystems = {sparks.Add<ParticleSystem>("wall_sparks")};
    onBounce.eventType = Event::OnBounce;
    // Both walls listen to the same event, so without this a bounce on one side would spark on the
    // other too.
    onBounce.onlyForOwnObject = true;
}

/// Its inner face is where the hull's side is just before the ship's centre reaches the road's edge.
void AddWall(GameScene& game, bool left) {
    constexpr Vec3 size{1, 4, 4};
    const float innerFace = game.tuning["road"]["wallDistance"].Positive();
    Object& wall = game.scene.AddObject(left ? "LeftWall" : "RightWall");
    wall.layer = Layers::walls;
    // A box is placed by its centre, so half its width is added. An inner face at 6 puts the
    // centre at 6.5, or -6.5 on the left.
    wall.SetPosition(Axis::right * ((innerFace + size.x / 2) * (left ? -1 : 1)));
    wall.Add<BoxCollider>(size).isTrigger = true;
    wall.Add<SideCollider>().left = left;
    AddSparks(wall, {left ? -innerFace : innerFace, game.ship->Position().y, 0});
}

} // namespace

void BuildRoad(GameScene& game) {
    Object& world = game.scene.AddObject("World");
    game.world = world.Add<World>();
    game.world->pieceSize = pieceSize;
    // The pieces are added without a position; three of 100 make 300 units of road.
    for (int i = 0; i < pieceCount; ++i)
        AddGroundPiece(world);
    AddWall(game, true);
    AddWall(game, false);

    Object& light = game.scene.AddObject("MainLight");
    light.SetEuler({45, -20, 0});
    world.Add<EnvironmentTransition>().mainLight = light.Add<Light>();
}

} // namespace Morvale::Halcyn::Scenes

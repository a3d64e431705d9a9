/*
 * Runs a single piece of scenery from its template to its return to the pool. While in use it
 * drifts against the forward axis and takes its size from its depth, and its behaviour is updated
 * along the way. Once it is behind the player it ends that behaviour and files itself in the
 * spawner's pool under its type.
 */
#include "game/scenery/decor.h"

#include "data/all_stats.h"
#include "engine/assets/asset_node.h"
#include "framework/global_constants.h"
#include "game/scenery/decor_spawner.h"

namespace Morvale::Halcyn::Game {

DecorType ReadDecorType(const AssetNode& node) {
    using enum DecorType;
    return node.OneOf<DecorType>({{"Hexagon", Hexagon},
                                  {"Pentagon", Pentagon},
                                  {"Square", Square},
                                  {"Star", Star},
                                  {"Triangle", Triangle},
                                  {"5PointedStar", _5PointedStar},
                                  {"Lines", Lines},
                                  {"Hourglass", Hourglass}});
}

DecorTemplate DecorTemplate::Read(const AssetNode& node) {
    DecorTemplate shape;
    shape.type = ReadDecorType(node["type"]);
    shape.mesh = Mesh::Load(node.Get<std::string>("mesh"));
    shape.defaultScale = node.Get<int>("defaultScale");
    shape.offAxis = node.Get("offAxis", Vec2(0));
    shape.speed = node.Get("speed", 0.0f);
    return shape;
}

Decor::Decor(const DecorTemplate& source, DecorSpawner& spawner) : DecorTemplate(source), spawner(spawner) {}

void Decor::SetVisible(bool visible) {
    meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

void Decor::SetMaterial(const MaterialPtr& material, std::optional<Color> color) {
    // A colour gets its own copy of the material, since setting it on the shared one would
    // recolour everything else that uses it.
    meshRenderer->material = color ? material->Copy() : material;
    if (color)
        meshRenderer->material->SetColor(Material::mainColor, *color);
}

void Decor::Reset() {
    for (Object* part : {&GetObject(), &*scaler}) {
        part->SetLocalPosition(Vec3(0));
        part->SetLocalEuler(Vec3(0));
    }
    GetObject().SetLocalScale(Vec3(1));
    // The scaler starts at zero and stays invisible until `OnFrame` sizes it by its depth.
    scaler->SetLocalScale(Vec3(0));
}

void Decor::GoPool() {
    GetObject().SetParent(spawner->poolContainer.Get(), Keep::LocalPose);
    SetVisible(false);
    inPool = true;
    if (behaviour)
        behaviour->OnExit();
    spawner->decorPool[type].push_back(this);
}

void Decor::OnFrame() {
    Object& body = GetObject();
    // The `inPool` test keeps a piece from being filed twice. The return below matters too: the
    // behaviour has just been ended and must not be updated again.
    if (!inPool && body.Position().z < GlobalConstants::BEHIND_THE_PLAYER) {
        GoPool();
        return;
    }
    const TemporaryStats& run = AllStats::Temporary();
    // Only the behaviour depends on the state of the run; drift and size go on without it.
    if (behaviour && (run.GameActive || run.BonusSelectorActive))
        behaviour->Update();
    body.Translate(-Axis::forward * (speed.convertedValue() * Time::Delta()));
    // The depth is read after the move, so the size fits the new place. With a `defaultScale` of
    // 40 and a curve value of 0.5 the scale is 20.
    scaler->SetLocalScale(Vec3(scaleEvolution().Evaluate(body.Position().z) * static_cast<float>(defaultScale)));
}

} // namespace Morvale::Halcyn::Game

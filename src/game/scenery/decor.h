#pragma once

#include "data/stats/converted_speed.h"
#include "engine/math/curve.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/structure_behaviour.h"

namespace Morvale::Halcyn::Game {

class DecorSpawner;
struct DecorGroup;

enum class DecorType { Hexagon, Pentagon, Square, Star, Triangle, _5PointedStar, Lines, Hourglass };

DecorType ReadDecorType(const AssetNode& node);

/// What the structures of one shape are made from.
struct DecorTemplate {
    static DecorTemplate Read(const AssetNode& node);

    DecorType type = DecorType::Hexagon;
    MeshPtr mesh;
    int defaultScale = 1;
    Vec2 offAxis{0};
    ConvertedSpeed speed;
    // Factors of `defaultScale`, over the world's z.
    Curve normalScaleEvolution;
    Curve transitionScaleEvolution;
};

/// One structure of the scenery: it streams past with the ground, and goes back to its pool behind the ship.
class Decor : public Component, public DecorTemplate {
public:
    Decor(const DecorTemplate& source, DecorSpawner& spawner);

    Ref<Object> scaler; ///< the child that is sized by distance; behaviours size the structure itself
    Ref<MeshRenderer> meshRenderer;
    std::unique_ptr<StructureBehaviour> behaviour;
    Ref<DecorGroup> decorGroup;
    int decorID = 0; ///< its number in the group
    bool inPool = false;

    const Curve& scaleEvolution() const { return isTransition ? transitionScaleEvolution : normalScaleEvolution; }
    void SetAsTransitionDecor(bool value) { isTransition = value; }

    /// A hidden structure does not move either.
    void SetVisible(bool visible);
    /// With a colour, it draws with a copy of its own.
    void SetMaterial(const MaterialPtr& material, std::optional<Color> color = std::nullopt);
    void Reset();
    void GoPool();

    void OnFrame() override;

private:
    Ref<DecorSpawner> spawner;
    bool isTransition = false;
};

} // namespace Morvale::Halcyn::Game

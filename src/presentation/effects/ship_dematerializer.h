#pragma once

#include "engine/math/curve.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {
class ReactorParticle;
}

namespace Morvale::Halcyn::Presentation {

/// Writes the dissolve's values into the material of the renderer on its object, in every frame while enabled.
class DissolveShaderProperties : public Component {
public:
    static constexpr std::string_view texProp = "_DissolveMap";
    static constexpr std::string_view colProp = "_DissolveColor";
    static constexpr std::string_view amtProp = "_DissolveAmount";
    static constexpr std::string_view wthProp = "_DissolveWidth";

    TexturePtr dissolveTexture;
    Color rimColor;
    float dissolveAmount = 0; ///< 0 is whole, 1 is gone
    float dissolveWidth = 0;

    void Init();

    void OnWake() override { renderer = GetObject().Get<MeshRenderer>(); }
    void OnFrame() override;

private:
    Ref<MeshRenderer> renderer;
};

/// Burns the ship into and out of view, in unscaled time. A new request starts over from its own beginning.
class ShipDematerializer : public Component {
public:
    Ref<DissolveShaderProperties> dissolveProperties;
    Ref<MeshRenderer> renderer;
    Ref<Game::ReactorParticle> particles;
    MaterialPtr normalMaterial;
    MaterialPtr dissolveMaterial;
    float materializationTime = 0;
    float dematerializationTime = 0;
    float rimWidthMultiplier = 0;
    // Both say how far a value has gone from the amount's first value to its last, over the dissolve's progress.
    Curve rimWidthMaterializationCurve;
    Curve particulesMultiplierCurve; ///< must fall from 1 to 0 for the reactor to burn while the ship is whole

    void Materialize() { DoMaterialization(true); }
    void Dematerialize() { DoMaterialization(false); }
    void DoMaterialization(bool materialize);
    /// The ship waits hidden, its reactor out.
    void PrepareForMaterialization();
    void SetProperties(Vec2 amountRange, float lerp);

private:
    Routine Dissolve(bool materialize);

    RoutineHandle dissolve;
};

} // namespace Morvale::Halcyn::Presentation

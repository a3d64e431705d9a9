#pragma once

#include "enemies/behaviors/enemy_behavior.h"
#include "engine/physics/layer_mask.h"

namespace Morvale::Halcyn::Enemies {

/// Casts a ray now and then, and runs a nested behaviour from the sighting of a listed family until the ray finds
/// nothing at all.
class ViewBehavior final : public PrimitiveBehaviour {
public:
    struct Sight {
        float lenghtOfView = 0;
        Vec3 rayDirection{0};
        std::vector<std::string> validTypes;        ///< class names
        float expectedTimeBetweenTwoRaycast = 0.1f; ///< seconds
    };

    ViewBehavior(Sight sight, std::shared_ptr<NestedBehaviour> behavior)
        : sight(std::move(sight)), behavior(std::move(behavior)) {}

    std::shared_ptr<EnemyBehavior> GetCopy() const override;

private:
    void OnInitialize() override;
    void OnUpdate() override;
    void Look();

    Sight sight;
    std::shared_ptr<NestedBehaviour> behavior;
    LayerMask mask = 0;
    Ref<EnemyEntity> viewEnemyEntity;
    float elaspedTime = 0;
};

} // namespace Morvale::Halcyn::Enemies

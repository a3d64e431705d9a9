#pragma once

#include "enemies/behaviors/enemy_behavior.h"
#include "engine/assets/asset_node.h"

#include <map>

namespace Morvale::Halcyn::Enemies {

/// The authored behaviours by name. They are never run: each enemy takes copies.
class BehaviorLibrary {
public:
    static const BehaviorLibrary& Shipped();
    /// A nested behaviour must stand before the one that names it.
    static BehaviorLibrary Read(const AssetNode& node);

    /// Fails on the asset unless the text names a behaviour that an enemy can list.
    std::shared_ptr<PrimitiveBehaviour> Primitive(const AssetNode& name) const;

private:
    template <class Kind>
    std::shared_ptr<Kind> Find(const AssetNode& name) const;
    std::shared_ptr<EnemyBehavior> ReadBehavior(const AssetNode& node) const;

    std::map<std::string, std::shared_ptr<EnemyBehavior>> behaviors;
};

} // namespace Morvale::Halcyn::Enemies

#pragma once

#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

#include <typeindex>

namespace Morvale::Halcyn::Enemies {

/// The templates of all the families, from one asset with an entry for each class.
struct EnemyTemplates {
    static EnemyTemplates Read(const AssetNode& node);

    std::vector<Template> templates;
};

/// The family of that class name. An unknown one fails on `where`.
std::type_index FamilyNamed(std::string_view className, const AssetNode& where);

/// The template of a single cube.
void BuildCube(Object& cube);

} // namespace Morvale::Halcyn::Enemies

/*
 * Reads the enemies' tuning from an asset node and supplies the stage count that its formulas
 * take.
 */
#include "enemies/enemy_blackboard.h"

#include "data/all_stats.h"
#include "enemies/enemy_templates.h"
#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Enemies {

EnemyBlackboard EnemyBlackboard::Read(const AssetNode& node) {
    EnemyBlackboard record;
    record.enemyMaxSize = node.Get<IVec3>("enemyMaxSize");
    // The node only names the templates' asset, which is loaded here for its list.
    record.enemyList = Assets::Load<EnemyTemplates>(node.Get<std::string>("enemyList")).templates;
    record.distanceBetween = node.Get<MathExpression>("distanceBetween");
    return record;
}

float StagesCompleted() {
    return static_cast<float>(AllStats::CurrentRun().stageCompleted.single);
}

} // namespace Morvale::Halcyn::Enemies

/*
 * Reads environments and each difficulty's ring of them from assets, then moves the current
 * difficulty's ring along with the stages. A stage's beginning picks the current and next
 * environments from the index and advances it; a stage's end marks the current one as passed,
 * which selects its second enemy list from then on. Rings that list the same name share one
 * object, and so share that mark.
 */
#include "game/world/environment.h"

#include "data/difficulty/difficulty.h"
#include "engine/assets/assets.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

Environment& Environment::Load(const std::string& name) {
    return Assets::Load<Environment>("environments/" + name + ".json");
}

Environment Environment::Read(const AssetNode& node) {
    using Names = std::vector<std::string>;
    const auto material = [&](std::string_view key) { return Material::Load(node.Get<std::string>(key)); };

    Environment environment;
    environment.enemyFirstList = node.Get<Names>("enemyFirstList");
    environment.enemySecondList = node.Get<Names>("enemySecondList");
    environment.decorGroups = node.Get<Names>("decorGroups");
    environment.colorPatterns = node.Get<Names>("colorPatterns");
    environment.transitionGroup = node.Get<std::string>("transitionGroup");
    // Only these two lists must have an entry; the enemy lists are not checked here.
    node.Require(!environment.decorGroups.empty() && !environment.colorPatterns.empty(),
                 "needs at least one decor group and one colour pattern");
    environment.skyline = Mesh::Load(node.Get<std::string>("skyline"));
    environment.matteRoad = material("matteRoad");
    environment.reflectiveRoad = material("reflectiveRoad");
    environment.roadEdgeMaterial = material("roadEdgeMaterial");
    environment.structureMaterial = material("structureMaterial");
    environment.mainlightColor = node.Get<Color>("mainlightColor");
    environment.roadColor = node.Get<Color>("roadColor");
    environment.roadEdgeColor = node.Get<Color>("roadEdgeColor");
    environment.structureColor = node.Get<Color>("structureColor");
    environment.secondaryStructureColor = node.Get<Color>("secondaryStructureColor");
    environment.skylineColor = node.Get<Color>("skylineColor");
    return environment;
}

Environment& Environment::Current() {
    // Until the ring has seen a stage begin or a reset, this falls back on its first entry, and
    // Next on its second.
    return Difficulty::GetData<EnvironmentsList>().CurrentOrDefault();
}

Environment& Environment::Next() {
    return Difficulty::GetData<EnvironmentsList>().NextOrDefault();
}

EnvironmentsList EnvironmentsList::Read(const AssetNode& node) {
    EnvironmentsList list;
    for (const auto& name : node.Get<std::vector<std::string>>("environments"))
        list.environments.emplace_back(Environment::Load(name));
    // NextOrDefault falls back on entry 1, which a shorter ring would lack.
    node["environments"].Require(list.environments.size() >= 2, "a ring needs at least two environments");
    return list;
}

void EnvironmentsList::Reset() {
    for (EnvironmentsList* list : Difficulty::GetAllData<EnvironmentsList>()) {
        // The index goes back first because OnStageBegin reads it. Passing false leaves it at 0,
        // so the first real stage uses entry 0 again instead of skipping to entry 1.
        list->index = 0;
        list->OnStageBegin(false);
        for (const auto& environment : list->environments)
            environment->isSecondPassage = false;
    }
}

void EnvironmentsList::Init() {
    // Each ring subscribes whatever its difficulty; the check against the current difficulty is
    // made at every event.
    Subscribe(*this, Event::OnPlayerStage, &EnvironmentsList::OnStage);
}

bool EnvironmentsList::IsCurrent() const {
    return difficultyLevel == Difficulty::Current();
}

void EnvironmentsList::OnStage(bool begins) {
    if (begins)
        OnStageBegin(true);
    else
        OnStageEnd();
}

void EnvironmentsList::OnStageBegin(bool incrementIndex) {
    if (!IsCurrent())
        return;
    // With three environments and index 2, current is entry 2, next wraps to entry 0, and the
    // index becomes 0 if it is to advance.
    const std::size_t following = (index + 1) % environments.size();
    current = environments[index];
    next = environments[following];
    if (incrementIndex)
        index = following;
}

void EnvironmentsList::OnStageEnd() {
    if (IsCurrent())
        CurrentOrDefault().isSecondPassage = true;
}

} // namespace Morvale::Halcyn::Game

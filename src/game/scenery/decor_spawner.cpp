/*
 * Keeps the road lined with structures. Prewarm lays one whole group at once; after it
 * SpawnDecorGroup and PlaceDecor stream one structure at a time, and AfterGroup holds the next
 * group back until the last one has moved on. A transition adds a row of its own beside that
 * chain. Every path ends in DoPlaceDecor, which takes a structure from the pool or builds one,
 * then colours, engages and positions it.
 */
#include "game/scenery/decor_spawner.h"

#include "engine/assets/asset_node.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

namespace {

// `at` checks the index, so an empty list cannot yield a bad reference.
const std::string& PickOne(const std::vector<std::string>& names) {
    return names.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size()))));
}

} // namespace

DecorSpawner::DecorSpawner(const AssetNode& tuning)
    : defaultSpawnPosition(tuning.Get<Vec3>("defaultSpawnPosition")),
      timeBetweenGroups(tuning.Get<float>("timeBetweenGroups")) {
    const AssetNode allDecors = tuning["allDecors"];
    for (const AssetNode& entry : allDecors.Items()) {
        auto shape = entry.As<DecorTemplate>();
        shape.normalScaleEvolution = tuning.Get<Curve>("normalScaleEvolution");
        shape.transitionScaleEvolution = tuning.Get<Curve>("transitionScaleEvolution");
        // `emplace` refuses a key that exists, so a type listed twice is an error rather than an
        // override.
        entry.Require(decorsCatalog.emplace(shape.type, shape).second, "this type has a template already");
    }
    // Types are unique by now, so the count alone proves that none is missing, and GetDecor can
    // use `at`. Hourglass has to stay the last enumerator for this.
    allDecors.Require(std::ssize(decorsCatalog) == static_cast<int>(DecorType::Hourglass) + 1, "a type is missing");
}

void DecorSpawner::OnWake() {
    Subscribe(*this, Event::OnTransitionBegin, &DecorSpawner::OnTransitionBegin);
}

// Clearing `oldDecor` sends the group's first structure to the default spawn position instead of
// behind a structure from an earlier use.
DecorGroup& DecorSpawner::MakeGroup() {
    const Environment& environment = Environment::Current();
    DecorGroup& group = DecorGroup::Load(PickOne(environment.decorGroups));
    colorPattern = DecorColorPattern::Load(PickOne(environment.colorPatterns));
    colorPattern->Reset();
    group.groupID = groupID++;
    group.oldDecor = nullptr;
    decorID = 0;
    return group;
}

void DecorSpawner::Prewarm() {
    DecorGroup& group = MakeGroup();
    for (int index = 0; index < group.count; ++index)
        PlaceDecorDuringPrewarm(group, index);
    // The padding is not part of the clearance here, as it is in PlaceDecor: it is waited out as a
    // distance after the pause between groups.
    AfterGroup(group, 0,
               [this, &group] { StartDistanceEvent(*this, &DecorSpawner::SpawnDecorGroup, group.extraTrailPadding); });
}

void DecorSpawner::PlaceDecorDuringPrewarm(DecorGroup& group, int index) {
    const auto place = static_cast<float>(index);
    // The divisor is the count, so `initValue` stays below 1: four structures get 0, 0.25, 0.5 and
    // 0.75.
    DoPlaceDecor(group, {.position = Axis::forward * (group.distanceBetween * place),
                         .initValue = place / static_cast<float>(group.count)});
}

void DecorSpawner::SpawnDecorGroup() {
    DecorGroup& group = MakeGroup();
    PlaceDecor(group, group.count);
}

// A countdown by events: a count of 3 places at 3, 2 and 1, and the call with 0 hands over to
// AfterGroup. The events hold the group by reference, so it must outlive them.
void DecorSpawner::PlaceDecor(DecorGroup& group, int left) {
    if (left <= 0) {
        AfterGroup(group, group.extraTrailPadding, [this] { SpawnDecorGroup(); });
        return;
    }
    DoPlaceDecor(group, {});
    StartGameEvent(
        *this, [this, &group, left] { PlaceDecor(group, left - 1); }, group.timeBetween);
}

void DecorSpawner::AfterGroup(DecorGroup& group, float clearance, std::function<void()> action) {
    const auto isClear = [this, &group, clearance] {
        // A group that placed nothing counts as clear, or the chain would stop. With the spawn
        // position at z 100 and a clearance of 20, the last structure must have come to z 80.
        return !group.oldDecor || group.oldDecor->GetObject().Position().z + clearance <= defaultSpawnPosition.z;
    };
    PredicatedEvent(*this, isClear, [this, action] { StartBrakableTimeEvent(*this, action, timeBetweenGroups); });
}

void DecorSpawner::OnTransitionBegin(float start, float length) {
    const Environment& current = Environment::Current();
    DecorGroup& group = DecorGroup::Load(current.transitionGroup);
    for (int index = 0; index < group.count; ++index) {
        // Reaches both ends: three structures get 0, 0.5 and 1. A single one would divide zero by
        // zero, hence the special case.
        const float t = group.count == 1 ? 0 : static_cast<float>(index) / static_cast<float>(group.count - 1);
        // Each structure has its own blend of the two colours, so each needs its own copy of the
        // material.
        const MaterialPtr material = current.structureMaterial->Copy();
        material->SetColor(Material::mainColor, Lerp(current.structureColor, Environment::Next().structureColor, t));
        DoPlaceDecor(group, {Axis::forward * (start + length * t), t, material, true});
    }
}

void DecorSpawner::DoPlaceDecor(DecorGroup& group, const Placement& placement) {
    Decor& decor = GetDecor(group.decorType);
    SetMaterial(decor, placement.material);
    Initialize(decor, group, placement);
    // Has to run before `oldDecor` is replaced, or the structure would be spaced from itself.
    SetPosition(decor, group, placement.position);
    group.oldDecor = decor;
}

Decor& DecorSpawner::GetDecor(DecorType type) {
    if (Decor* pooled = CheckPool(type))
        return *pooled;
    const Template structure = [&](Object& object) {
        object.name = "Structure";
        auto& decor = object.Add<Decor>(decorsCatalog.at(type), *this);
        decor.scaler = object.AddChild("Scaler");
        decor.meshRenderer = decor.scaler->Add<MeshRenderer>();
        decor.meshRenderer->mesh = decor.mesh;
    };
    return Instantiate(structure, decorContainer.Get()).Get<Decor>();
}

// `[]` makes an empty pool for a type that is asked for the first time, which then reads as
// nothing to reuse.
Decor* DecorSpawner::CheckPool(DecorType type) {
    auto& pool = decorPool[type];
    if (pool.empty())
        return nullptr;
    Decor& decor = *pool.front();
    pool.pop_front();
    decor.inPool = false;
    decor.GetObject().SetParent(decorContainer.Get(), Keep::LocalPose);
    decor.SetVisible(true);
    return &decor;
}

// The pattern advances only when no material is given, so a transition row does not use up its
// entries.
void DecorSpawner::SetMaterial(Decor& decor, const MaterialPtr& material) {
    const Environment& environment = Environment::Current();
    if (material)
        decor.SetMaterial(material);
    else if (colorPattern->Next())
        decor.SetMaterial(environment.structureMaterial, environment.secondaryStructureColor);
    else
        decor.SetMaterial(environment.structureMaterial);
}

void DecorSpawner::Initialize(Decor& decor, DecorGroup& group, const Placement& placement) {
    decor.Reset();
    decor.SetAsTransitionDecor(placement.isTransition);
    decor.decorID = decorID++;
    decor.decorGroup = group;
    group.behaviour->Engage(decor, placement.initValue);
}

// An explicit position wins, then the spacing from the previous structure, then the default.
// Measuring from where the previous one is now keeps the gap exact even if the timer fires late:
// from z 80 with a distance of 30 it is 110.
void DecorSpawner::SetPosition(Decor& decor, const DecorGroup& group, std::optional<Vec3> position) const {
    if (!position && group.oldDecor)
        position = group.oldDecor->GetObject().Position() + Axis::forward * group.distanceBetween;
    decor.GetObject().SetPosition(position.value_or(defaultSpawnPosition));
}

} // namespace Morvale::Halcyn::Game

/*
 * Builds named behaviour prototypes from an asset. Read walks the members in order, ReadBehavior
 * picks the class from the "type" text, and Find resolves a name to a prototype of the kind that
 * the caller needs. A new behaviour class needs a branch in ReadBehavior before assets can use it.
 */
#include "enemies/behaviors/behavior_library.h"

#include "enemies/behaviors/animation_behavior.h"
#include "enemies/behaviors/brake_behavior.h"
#include "enemies/behaviors/motion_behaviors.h"
#include "enemies/behaviors/view_behavior.h"
#include "enemies/enemy_templates.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Enemies {

namespace {

ViewBehavior::Sight ReadSight(const AssetNode& node) {
    ViewBehavior::Sight sight;
    sight.lenghtOfView = node["lenghtOfView"].Positive();
    sight.rayDirection = node.Get<Vec3>("rayDirection");
    sight.validTypes = node.Get<std::vector<std::string>>("validTypes");
    for (const std::string& type : sight.validTypes)
        FamilyNamed(type, node["validTypes"]);
    // The interval is optional: without it the default of Sight, 0.1 seconds, stays.
    sight.expectedTimeBetweenTwoRaycast =
        node.Get("expectedTimeBetweenTwoRaycast", sight.expectedTimeBetweenTwoRaycast);
    return sight;
}

} // namespace

const BehaviorLibrary& BehaviorLibrary::Shipped() {
    return Assets::Load<BehaviorLibrary>("enemies/behaviors.json");
}

BehaviorLibrary BehaviorLibrary::Read(const AssetNode& node) {
    BehaviorLibrary library;
    for (const auto& [name, entry] : node.Members()) {
        // The entry is read against the library as filled so far, so a view behaviour can find
        // only names already stored.
        const auto behavior = library.ReadBehavior(entry);
        // The name is set on the prototype because GetCopy hands it on to the copies.
        behavior->name = name;
        library.behaviors[name] = behavior;
    }
    return library;
}

// The two checks keep an unknown name apart from a known one of the wrong kind. A BrakeBehavior is
// nested, so asking for it as a PrimitiveBehaviour fails the cast.
template <class Kind>
std::shared_ptr<Kind> BehaviorLibrary::Find(const AssetNode& name) const {
    const auto found = behaviors.find(name.As<std::string>());
    name.Require(found != behaviors.end(), "no behaviour has this name");
    const auto behavior = std::dynamic_pointer_cast<Kind>(found->second);
    name.Require(behavior != nullptr, "a behaviour of this type cannot stand here");
    return behavior;
}

std::shared_ptr<PrimitiveBehaviour> BehaviorLibrary::Primitive(const AssetNode& name) const {
    return Find<PrimitiveBehaviour>(name);
}

std::shared_ptr<EnemyBehavior> BehaviorLibrary::ReadBehavior(const AssetNode& node) const {
    const auto type = node.Get<std::string>("type");
    const auto number = [&](std::string_view key) { return node.Get<float>(key); };
    if (type == "MoveBehavior")
        return std::make_shared<MoveBehavior>(node.Get<Vec3>("direction"));
    if (type == "RotateBehavior")
        return std::make_shared<RotateBehavior>(node.Get<Vec3>("rotationAxis"), number("rotationSpeed"));
    if (type == "ElevatorBehavior")
        return std::make_shared<ElevatorBehavior>(number("speedElevation"), number("lenghtElevation"));
    // The behaviour keeps a reference to the clip, not a copy, so the loaded clip has to stay
    // alive.
    if (type == "AnimationBehavior")
        return std::make_shared<AnimationBehavior>(AnimationClip::Load(node.Get<std::string>("animation")));
    if (type == "BrakeBehavior")
        return std::make_shared<BrakeBehavior>(number("endSpeed"), number("speedDecrement"), number("speedIncrement"));
    // The nested prototype is shared with the library here. That is harmless to its state as long
    // as only copies run, since copying a view behaviour copies the nested one too.
    if (type == "ViewBehavior")
        return std::make_shared<ViewBehavior>(ReadSight(node), Find<NestedBehaviour>(node["behavior"]));
    node["type"].Fail("no such type of behaviour");
}

} // namespace Morvale::Halcyn::Enemies

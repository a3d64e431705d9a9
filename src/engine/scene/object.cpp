/*
 * Keeps the tree of objects: each owns its children and components, and points back up through
 * holder. Top-level objects hang under a hidden root, which Parent reports as null. Moving an
 * object or switching it on or off ends in RefreshActivity, which settles the flags of the whole
 * subtree and only then lets Lifecycle call the components. Destroy merely passes the request to
 * Lifecycle, which later detaches and frees the object.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine {

Object::Object(std::string name) : name(std::move(name)), instanceId(Lifecycle::Instance().NewInstanceId()) {}

Object::~Object() {
    // Components first and newest first, while the object that they were built on is whole.
    while (!components.empty()) {
        // Taken off the list before it dies, so its destructor no longer finds it among the
        // components. The children follow after this body, when the members are destroyed.
        const auto newest = std::move(components.back());
        components.pop_back();
    }
}

// Needs an object that is in a scene: after Detach it has no holder to ask.
Scene& Object::GetScene() const {
    return rootOf ? *rootOf : holder->GetScene();
}

Object* Object::Parent() const {
    return holder && !holder->rootOf ? holder : nullptr;
}

void Object::SetParent(Object* newParent, Keep keep) {
    MoveUnder(newParent ? *newParent : GetScene().Root(), keep);
}

void Object::SurviveSceneChanges() {
    MoveUnder(SceneManager::Instance().Persistent().Root(), Keep::WorldPose);
}

void Object::MoveUnder(Object& newHolder, Keep keep) {
    if (&newHolder == holder)
        return;
    // IsWithin counts the object itself, so moving it under itself is refused too, before anything
    // has changed.
    if (newHolder.IsWithin(*this))
        throw std::logic_error(fmt::format("The object {} cannot become its own descendant", name));

    // Read while the old holder is still in place, since the world pose depends on it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newHolder.children.push_back(Detach());
    holder = &newHolder;
    Attach(holder);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under an outer scale of 2 becomes a local 3. If any outer axis is
        // zero there is nothing to divide by, and the local scale stays as it was.
        if (const Vec3 outer = holder->WorldScale(); outer.x * outer.y * outer.z != 0)
            SetLocalScale(scale / outer);
    }
    RefreshActivity();
}

// The caller receives ownership: dropping the result destroys the object and everything below it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = holder->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    holder->children.erase(place);
    holder = nullptr;
    Attach(nullptr);
    return self;
}

void Object::ExpireAll() {
    Expire();
    for (const auto& component : components)
        component->Expire();
    for (const auto& child : children)
        child->ExpireAll();
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.holder = this;
    child.layer = layer;
    // Copied directly instead of spread, as a fresh child has no components to notify yet.
    child.activeInHierarchy = activeInHierarchy;
    child.Attach(this);
    return child;
}

int Object::SiblingIndex() const {
    const auto& siblings = holder->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// The other siblings keep their order. With A B C D, moving A to 2 rotates the first three into B
// C A D, and moving D to 1 rotates the last three into A D B C. An index of 9 counts as 3 here.
void Object::SetSiblingIndex(int index) {
    const auto from = holder->children.begin() + SiblingIndex();
    const auto to = holder->children.begin() + std::clamp(index, 0, holder->ChildCount() - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children)
        if (Object* found = child->name == descendantName ? child.get() : child->FindDescendant(descendantName))
            return found;
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (holder && holder->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

// Callbacks start only when every flag below is settled, and run by age because the walk through
// the tree yields another order.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    std::ranges::sort(affected, {}, &Component::serial);
    for (Component* component : affected)
        Lifecycle::Instance().Reconcile(*component);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (!holder || holder->activeInHierarchy);
    // No change here means none below: a child switched off by itself stays inactive when its
    // parent comes back, and its subtree is not walked.
    if (active == activeInHierarchy)
        return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void Object::Destroy(float delaySeconds) {
    Lifecycle::Instance().Doom(*this, delaySeconds);
}

// The flag is set only on the object that was doomed, so descendants find out by asking upwards. A
// delayed destruction does not count until its time is up.
bool Object::Doomed() const {
    return doomed || (holder && holder->Doomed());
}

void Object::Adopt(std::unique_ptr<Component> component, bool wantsFrames, bool wantsLateFrames) {
    // Must come before Enrol, which may wake the component at once and reads its object to do so.
    component->object = this;
    Lifecycle::Instance().Enrol(*components.emplace_back(std::move(component)), wantsFrames, wantsLateFrames);
}

// The starting object is visited whatever its state; ActiveOnly leaves out children that are
// switched off, with all that is below them.
void Object::Visit(Search search, const std::function<void(const Object&)>& visitor) const {
    visitor(*this);
    for (const auto& child : children)
        if (search == Search::IncludeInactive || child->activeSelf)
            child->Visit(search, visitor);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceError(fmt::format("The object {} has no {}", name, ClassName(type)));
}

void Build(const std::function<void()>& wiring) {
    Lifecycle::Instance().Build(wiring);
}

Object& Instantiate(const Template& source, Object* parent) {
    if (!source)
        throw NullReferenceError("The template to instantiate is not set");
    // Already in the tree when the template fills it, so the template can use its scene, parent
    // and layer.
    Object& copy = (parent ? *parent : SceneManager::Instance().Active().Root()).AddChild("Copy");
    Build([&] { source(copy); });
    return copy;
}

} // namespace Engine

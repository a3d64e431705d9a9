/*
 * Builds templates, functions that each add one enemy component to an object and furnish it, from
 * a single asset node, and furnishes the plain cube. One table pairs each enemy class with the
 * function that makes its template. Reading the asset walks that table from start to end, and the
 * lookup by class name searches the same table, so a class left out of it gets no template here
 * and cannot be named in data.
 */
#include "enemies/enemy_templates.h"

#include "enemies/behaviors/animation_behavior.h"
#include "enemies/families/enemy_a_file.h"
#include "enemies/families/enemy_aimant.h"
#include "enemies/families/enemy_arche.h"
#include "enemies/families/enemy_barrier.h"
#include "enemies/families/enemy_classic.h"
#include "enemies/families/enemy_detache.h"
#include "enemies/families/enemy_palet.h"
#include "enemies/families/enemy_pendule.h"
#include "enemies/families/enemy_snake.h"
#include "enemies/families/enemy_symetrique.h"
#include "enemies/families/enemy_tornado.h"
#include "enemies/families/enemy_tunnel.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace Morvale::Halcyn::Enemies {

namespace {

/// Smaller than what is drawn, so that a graze is forgiven.
constexpr float cubeColliderSize = 0.9f;
/// Sets how far a break-up throws it.
constexpr float cubeMass = 4;
/// Just in front of the face that looks at the ship.
const Vec3 eyePosition{0, 0, -0.6f};

// Runs each time a template is applied, on a component that was just added. The check for an
// AnimationBehavior follows Configure so that a behaviour set up there is counted, and only then
// does the object get a clip player.
void BuildEnemy(EnemyCube& enemy, const AssetNode& entry, const MaterialPtr& tutorialMaterial) {
    Object& object = enemy.GetObject();
    object.layer = Layers::enemies;
    object.Add<BoxCollider>();
    enemy.Configure(entry);
    enemy.tutoMaterial = tutorialMaterial;
    enemy.cubeContainer = object.AddChild("Cubes");
    enemy.raycastStart = object.AddChild("RaycastStart");
    enemy.raycastStart->SetLocalPosition(eyePosition);
    if (enemy.GetBehavior<AnimationBehavior>())
        object.Add<ClipPlayer>();
}

struct Family {
    const std::type_info& type;
    Template (*makeTemplate)(const AssetNode& entry, const MaterialPtr& tutorialMaterial);
};

template <class T>
Template MakeTemplate(const AssetNode& entry, const MaterialPtr& tutorialMaterial) {
    // A trial, so that a mistake in the entry is reported at load and not in the middle of a run.
    T().Configure(entry);
    // Both captures are by value, so the template can be applied long after the arguments of this
    // call are gone.
    return [entry, tutorialMaterial](Object& object) { BuildEnemy(object.Add<T>(), entry, tutorialMaterial); };
}

template <class... T>
std::vector<Family> FamiliesOf() {
    // The pack expands into one Family for each class, in the order in which the classes are
    // listed.
    return {Family{typeid(T), &MakeTemplate<T>}...};
}

// Built on the first call and shared from then on. A class listed here needs a public default
// constructor, because MakeTemplate creates one for its trial.
const std::vector<Family>& Families() {
    static const auto families =
        FamiliesOf<EnemyClassic, EnemyClassic2, EnemyClassic3, EnemyClassicOXOX, EnemyClassicXOOX, EnemyClassicXOXO,
                   EnemyClassicXOXX, EnemyClassicXXOX, EnemyArche, EnemyBarrier, EnemyBarrierInverse, EnemyTunnel,
                   EnemySnake, EnemySnakeInverse, EnemyTornado, EnemyElevator, EnemyPalet, EnemyAFile, EnemyAimant,
                   EnemyDetache, EnemyDetacheInverse, EnemyPendule, EnemyPenduleInverse, EnemySymetrique>();
    return families;
}

} // namespace

EnemyTemplates EnemyTemplates::Read(const AssetNode& node) {
    const MaterialPtr tutorialMaterial = Material::Load(node.Get<std::string>("tutoMaterial"));
    EnemyTemplates result;
    // The entry is looked up by class name, so renaming a class means renaming its key under
    // "families". The templates come out in table order.
    for (const Family& family : Families())
        result.templates.push_back(family.makeTemplate(node["families"][ClassName(family.type)], tutorialMaterial));
    return result;
}

// The name has to match exactly. Nothing is returned after Fail, so Fail must not come back.
std::type_index FamilyNamed(std::string_view className, const AssetNode& where) {
    for (const Family& family : Families())
        if (ClassName(family.type) == className)
            return family.type;
    where.Fail("no enemy family is called \"" + std::string(className) + "\"");
}

void BuildCube(Object& cube) {
    cube.name = "Cube";
    cube.layer = Layers::enemies;
    cube.Add<MeshRenderer>().mesh = Mesh::Load("cube");
    cube.Add<BoxCollider>(Vec3(cubeColliderSize));
    cube.Add<RigidBody>().mass = cubeMass;
    cube.Add<Cube>();
}

} // namespace Morvale::Halcyn::Enemies

#pragma once

#include "game/scenery/decor_group.h"

#include <deque>
#include <map>

namespace Morvale::Halcyn::Game {

/// Lays the scenery: one random group of the current environment after the other, and a row across each transition.
class DecorSpawner : public Component {
public:
    /// Takes the templates and the timings from a tuning file, such as "scenery/spawner.json".
    explicit DecorSpawner(const AssetNode& tuning);

    Vec3 defaultSpawnPosition{0};
    float timeBetweenGroups = 0; ///< seconds, which pass more slowly while braking
    Ref<Object> decorContainer;
    Ref<Object> poolContainer;

    /// Both in world units: where the transition begins ahead of the ship, and how long it is.
    void OnTransitionBegin(float start, float length);

    void OnWake() override;
    void OnFirstFrame() override { Prewarm(); }

private:
    friend class Decor;

    /// What sets a structure apart from the next one of a streaming group.
    struct Placement {
        std::optional<Vec3> position;
        float initValue = 0;
        MaterialPtr material;
        bool isTransition = false;
    };

    void Prewarm();
    void PlaceDecorDuringPrewarm(DecorGroup& group, int index);
    DecorGroup& MakeGroup();
    void SpawnDecorGroup();
    void PlaceDecor(DecorGroup& group, int left);
    /// Waits until the group's last structure is that far on from the spawn position, then between two groups.
    void AfterGroup(DecorGroup& group, float clearance, std::function<void()> action);

    void DoPlaceDecor(DecorGroup& group, const Placement& placement);
    Decor& GetDecor(DecorType type);
    Decor* CheckPool(DecorType type);
    void SetMaterial(Decor& decor, const MaterialPtr& material);
    void Initialize(Decor& decor, DecorGroup& group, const Placement& placement);
    void SetPosition(Decor& decor, const DecorGroup& group, std::optional<Vec3> position) const;

    std::map<DecorType, DecorTemplate> decorsCatalog;
    std::map<DecorType, std::deque<Ref<Decor>>> decorPool;
    Ref<DecorColorPattern> colorPattern;
    int groupID = 0;
    int decorID = 0;
};

} // namespace Morvale::Halcyn::Game

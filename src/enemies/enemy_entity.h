#pragma once

#include "data/stats/converted_speed.h"
#include "enemies/behaviors/enemy_behavior.h"
#include "framework/pools/multi_pool.h"

namespace Engine {
class BoxCollider;
}

namespace Morvale::Halcyn::Enemies {

class EnemySpawner;

/// A pooled obstacle, moved as a whole by its behaviours. It is live for as long as it is enabled.
class EnemyEntity : public Component, public IPoolable {
public:
    /// Raised as it returns to its pool, and then emptied: a handler serves for one life.
    Signal<> OnPool;
    ConvertedSpeed speedMultiplier;
    /// The shared assets, until the enemy wakes and takes copies of its own.
    std::vector<std::shared_ptr<PrimitiveBehaviour>> behaviors;
    Ref<Object> raycastStart;
    int barrierSpecialCase = 3; ///< how far its far end must be behind the ship for it to be out of view

    BoxCollider& boxCollider() const { return *ownCollider; }
    MultiPool& enemiesPool() const;

    bool EntityIsOutOfView() const;
    /// Does nothing to an enemy that is already there.
    void AddToPool();
    void Restart() { AddToPool(); }
    void DestroyEnemy() { AddToPool(); }

    void SetActive(bool active) override;
    void SetActiveEnemyCollider(bool active);
    std::string GetTypeName() const override;

    bool HasBehavior() const { return !behaviors.empty(); }
    PrimitiveBehaviour* GetBehavior(std::string_view name) const;
    /// The first of exactly that class.
    template <class T>
    T* GetBehavior() const {
        for (const auto& behavior : behaviors)
            if (const PrimitiveBehaviour& candidate = *behavior; typeid(candidate) == typeid(T))
                return static_cast<T*>(behavior.get());
        return nullptr;
    }

    void OnWake() final { OnAwake(); }
    void OnFrame() final { OnUpdate(); }

protected:
    virtual void OnAwake();
    /// At the start of each life, once the enemy is built and placed.
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void ConstructEnemy() = 0;
    virtual void InitializeBoxCollider(IVec3 size) = 0;

    Ref<EnemySpawner> spawner;

private:
    Ref<BoxCollider> ownCollider;
};

} // namespace Morvale::Halcyn::Enemies

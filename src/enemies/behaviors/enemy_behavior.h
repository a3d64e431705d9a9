#pragma once

#include "enemies/behaviors/scriptable_behavior.h"

namespace Morvale::Halcyn::Enemies {

class EnemyEntity;

class EnemyBehavior : public ScriptableBehavior<EnemyEntity> {
public:
    /// An unbound, unstarted behaviour of the same class, with the same name and authored values.
    virtual std::shared_ptr<EnemyBehavior> GetCopy() const = 0;

protected:
    template <class T, class... Authored>
    std::shared_ptr<EnemyBehavior> CopyOf(const Authored&... values) const {
        auto copy = std::make_shared<T>(values...);
        copy->name = name;
        return copy;
    }
};

/// Listed on an enemy. Its copy lives as long as the enemy's object, and is not reset from one life to the next.
class PrimitiveBehaviour : public EnemyBehavior {};

/// Run inside another behaviour.
class NestedBehaviour : public EnemyBehavior {};

} // namespace Morvale::Halcyn::Enemies

#pragma once

#include "data/difficulty/difficulty_level.h"
#include "engine/scene/ref.h"

namespace Engine {
class AssetNode;
}

namespace Morvale::Halcyn::Data {

/// The base of every per-difficulty tuning record. A record lives, at one address, until the application ends.
class DifficultyData : public Engine::Tracked {
public:
    DifficultyLevel difficultyLevel = DifficultyLevel::Easy; ///< set by the registry, after the record's `Read`

    /// Once, when the listed records are registered.
    virtual void Init() {}
    void InvokeInit() { Init(); }

    /// -1, 0 or 1 as this record's level is below, at or above `other`.
    int CompareTo(DifficultyLevel other) const { return (difficultyLevel > other) - (difficultyLevel < other); }
};

/// A level by its name in an asset.
DifficultyLevel ReadDifficultyLevel(const Engine::AssetNode& node);

} // namespace Morvale::Halcyn::Data

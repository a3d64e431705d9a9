#pragma once

#include "engine/assets/asset_node.h"
#include "framework/prelude.h"

#include <typeindex>

namespace Morvale::Halcyn::Enemies {

/// A stretch of road with enemies placed on it. Its written form is described in docs/enemies.md.
class EnemyPattern {
public:
    static constexpr int laneCount = 4;

    struct PatternData {
        IVec2 position{0}; ///< the lane, from the left, and the row: world units from the pattern's near end
        std::type_index enemyCube = typeid(void);
    };

    static EnemyPattern Read(const AssetNode& node);

    std::string name;
    int size = 0; ///< its length in world units

    /// How hard the designer holds it to be; nothing in a run reads it.
    int Level() const { return level; }
    /// In the order in which they are laid.
    const std::vector<PatternData>& GetList() const { return enemyPositionList; }
    int ListCount() const { return static_cast<int>(enemyPositionList.size()); }

    void Reset();
    void AddEnemy(PatternData cell) { enemyPositionList.push_back(cell); }
    /// -1 where there is no cell.
    int GetDataIndex(IVec2 position) const;
    // These three throw where there is no cell.
    PatternData& operator[](int index) { return enemyPositionList.at(static_cast<std::size_t>(index)); }
    PatternData GetData(IVec2 position) const;
    void Remove(IVec2 position);
    /// Moves every cell from that row on one row nearer.
    void DownPosition(int yIndex);

private:
    int level = 0;
    std::vector<PatternData> enemyPositionList;
};

} // namespace Morvale::Halcyn::Enemies

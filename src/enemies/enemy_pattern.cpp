/*
 * Turns a pattern's written rows into a list of cells, each with a lane, a row and an enemy type,
 * and edits that list by position. Read sends every entry through ReadCell, which takes either a
 * picture of the lanes or a named family with its lane. Bad input fails on the node that holds it,
 * and the list keeps the written order.
 */
#include "enemies/enemy_pattern.h"

#include "enemies/enemy_templates.h"

namespace Morvale::Halcyn::Enemies {

namespace {

/// The one plain family whose cubes make that picture of the four lanes, such as "X.XX" or ".XX.".
EnemyPattern::PatternData ReadPicture(int row, const AssetNode& node) {
    std::string picture = node.As<std::string>();
    const auto first = picture.find_first_not_of('.');
    const auto cubes = static_cast<std::size_t>(std::ranges::count(picture, 'X'));
    node.Require(picture.size() == EnemyPattern::laneCount && picture.find_first_not_of("X.") == std::string::npos,
                 "a picture is an X or a dot for each of the four lanes");
    // With no cube, `first` below would be npos.
    node.Require(cubes > 0 && cubes < picture.size(), "a picture needs a cube and a gap");

    // True if the cubes stand side by side. ".XX." has first 1 and two cubes, and its last X is at
    // 2, so it becomes EnemyClassic2 in lane 1. "X.XX" has three cubes but its last X is at 3, not
    // 2, so it becomes EnemyClassicXOXX in lane 0.
    if (picture.rfind('X') == first + cubes - 1) {
        const std::string width = cubes > 1 ? std::to_string(cubes) : "";
        return {{first, row}, FamilyNamed("EnemyClassic" + width, node)};
    }
    std::ranges::replace(picture, '.', 'O');
    return {{0, row}, FamilyNamed("EnemyClassic" + picture, node)};
}

EnemyPattern::PatternData ReadCell(const AssetNode& node, int patternSize) {
    const auto items = node.Items();
    node.Require(items.size() == 2 || items.size() == 3, "expected [row, picture] or [row, family, lane]");
    const int row = items[0].As<int>();
    items[0].Require(row >= 0 && row < patternSize, "the row lies outside the pattern's size");
    if (items.size() == 2)
        return ReadPicture(row, items[1]);

    const int lane = items[2].As<int>();
    items[2].Require(lane >= 0 && lane < EnemyPattern::laneCount, "the lanes are 0 to 3");
    return {{lane, row}, FamilyNamed("Enemy" + items[1].As<std::string>(), items[1])};
}

} // namespace

EnemyPattern EnemyPattern::Read(const AssetNode& node) {
    EnemyPattern pattern;
    pattern.size = node.Get<int>("size");
    pattern.level = node.Get<int>("level");
    for (const AssetNode& cell : node["rows"].Items())
        pattern.AddEnemy(ReadCell(cell, pattern.size));
    return pattern;
}

void EnemyPattern::Reset() {
    size = 0;
    enemyPositionList.clear();
}

int EnemyPattern::GetDataIndex(IVec2 position) const {
    // Where several cells share a position, the first one laid is found.
    const auto found = std::ranges::find(enemyPositionList, position, &PatternData::position);
    return found == enemyPositionList.end() ? -1 : static_cast<int>(found - enemyPositionList.begin());
}

EnemyPattern::PatternData EnemyPattern::GetData(IVec2 position) const {
    return enemyPositionList.at(static_cast<std::size_t>(GetDataIndex(position)));
}

void EnemyPattern::Remove(IVec2 position) {
    // A missing cell's -1 turns into a huge index, which makes the checked access throw. The
    // cell's address then gives its index back.
    const PatternData& cell = (*this)[GetDataIndex(position)];
    enemyPositionList.erase(enemyPositionList.begin() + (&cell - enemyPositionList.data()));
}

// Rows 2, 3 and 5 become 2, 2 and 4 for a yIndex of 3; cells may then share a position.
void EnemyPattern::DownPosition(int yIndex) {
    for (PatternData& cell : enemyPositionList)
        if (cell.position.y >= yIndex)
            --cell.position.y;
}

} // namespace Morvale::Halcyn::Enemies

/*
 * Reads pickup grids from JSON and lays them on the road. Read stores the cells row after row, and
 * SpawnPatternOnLane walks them in that order, giving each filled cell its own distance event. The
 * object is made when that event runs, by the caller's make function, and placed from the lane's
 * position at that moment.
 */
#include "game/bonuses/pattern.h"

#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {

namespace {

constexpr char pickupCell = 'o';
constexpr char emptyCell = '.';

} // namespace

Pattern Pattern::Read(const AssetNode& node) {
    if (node.IsString()) {
        const auto name = node.As<std::string>();
        const auto source = Assets::Json("bonuses/patterns.json").Find(name);
        node.Require(source.has_value(), "unknown pattern");
        // The entry may itself be a name; the outermost name is the one kept.
        Pattern named = Read(*source);
        named.objectName = name;
        return named;
    }

    const auto rows = node.Get<std::vector<std::string>>("rows");
    node["rows"].Require(!rows.empty(), "must not be empty");
    Pattern pattern;
    pattern.width = static_cast<int>(rows.front().size());
    pattern.height = static_cast<int>(rows.size());
    pattern.spacing = node.Get<int>("spacing");
    for (const std::string& row : rows) {
        // The spawner finds a cell by dividing by the width, so a short row would shift the ones
        // after it.
        node["rows"].Require(row.size() == rows.front().size(), "must be of one length");
        for (const char cell : row) {
            node["rows"].Require(cell == pickupCell || cell == emptyCell, "may hold only \"o\" and \".\"");
            pattern.tab.push_back(cell == pickupCell);
        }
    }
    return pattern;
}

Vec3& PatternSpawner::spawnDelta() {
    struct Slot {
        Vec3 delta{0};
    };
    return Global<Slot>().delta;
}

int PatternSpawner::RandomPatternLane(const Pattern& pattern) {
    // The upper bound is excluded: a width of 2 gives Range(0, 3), so lanes 0 to 2.
    return Random::Range(0, std::max(NB_LANE - pattern.width, 0) + 1);
}

void PatternSpawner::SpawnPatternOnLane(const Tracked& invocator, const Pattern& pattern, const Make& make,
                                        Object& parent, const Lanes& spawnLanes, int laneID, bool horizontalReverse,
                                        bool verticalReverse, Vec3 deltaPos) {
    for (int cell = 0; cell < pattern.width * pattern.height; ++cell) {
        if (!pattern.tab.at(static_cast<std::size_t>(cell)))
            continue;
        // Width 3 from lane 2 makes 5 and is refused. The test is the same for every cell, so a
        // pattern is never cropped to fit.
        if (pattern.width + laneID > NB_LANE) {
            Log::Warning("Impossible de spawn le pattern car sa taille est de : {} + l'ID de la lane : {} = {} > 4 "
                         "(nombre max de lane)",
                         pattern.width, laneID, pattern.width + laneID);
            continue;
        }

        const int i = cell / pattern.width;
        const int j = cell % pattern.width;
        // Row 0 is the nearest. In a grid 3 wide and 2 high, cell 2 has i 0 and j 2, so it gets
        // row 1 and column 2, or column 0 when mirrored.
        const int row = horizontalReverse ? i : pattern.height - 1 - i;
        const int column = verticalReverse ? pattern.width - 1 - j : j;
        const Ref<Object> lane = spawnLanes.at(static_cast<std::size_t>(column + laneID));
        // May run after this function has returned, so it holds copies and Refs, not the
        // parameters themselves.
        const auto place = [make, holder = Ref(parent), lane, deltaPos] {
            Object& object = make();
            object.SetPosition(lane->Position() + spawnDelta() + deltaPos);
            object.SetRotation(FromEuler(Vec3(0)));
            object.SetParent(holder.Get());
        };
        StartDistanceEvent(invocator, place, static_cast<float>(row * (pattern.spacing + MIN_SPACING)));
    }
}

void PatternSpawner::SpawnPatternOnRandomLane(const Tracked& invocator, const Pattern& pattern, const Make& make,
                                              Object& parent, const Lanes& spawnLanes, bool horizontalReverse,
                                              bool verticalReverse, Vec3 deltaPos) {
    SpawnPatternOnLane(invocator, pattern, make, parent, spawnLanes, RandomPatternLane(pattern), horizontalReverse,
                       verticalReverse, deltaPos);
}

} // namespace Morvale::Halcyn::Game

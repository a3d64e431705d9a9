/*
 * Compares, joins and shortens paths level by level; the operators return new paths and leave
 * their operands unchanged.
 */
#include "framework/states/state_path.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace MorvaleTools::StateMachine {

bool StatePath::StartWith(const StatePath& prefix) const {
    // The length test comes first because std::equal reads as many levels here as the prefix has.
    // Equal paths pass too.
    return Levels() >= prefix.Levels() &&
           std::equal(prefix.pathLevels.begin(), prefix.pathLevels.end(), pathLevels.begin());
}

bool StatePath::ChildOf(const StatePath& parent, bool directChildrenOnly) const {
    // A path is not its own child: under A, B the path A, B, C passes in both modes, but A, B, C,
    // D only without directChildrenOnly.
    return StartWith(parent) && (directChildrenOnly ? Levels() == parent.Levels() + 1 : Levels() > parent.Levels());
}

StatePath StatePath::operator+(std::string level) const {
    return *this + StatePath{std::move(level)};
}

StatePath StatePath::operator+(const StatePath& tail) const {
    StatePath joined = *this;
    joined.pathLevels.insert(joined.pathLevels.end(), tail.pathLevels.begin(), tail.pathLevels.end());
    return joined;
}

StatePath StatePath::operator-(std::size_t levels) const {
    // The count is unsigned, so without this check the subtraction below would wrap. Removing
    // every level is allowed.
    if (levels > Levels())
        throw std::out_of_range(
            fmt::format("StatePath {} doesn't support backtracking of {} levels", ToString(), levels));
    StatePath shortened = *this;
    shortened.pathLevels.resize(Levels() - levels);
    return shortened;
}

std::string StatePath::ToString() const {
    std::string text;
    for (const std::string& level : pathLevels)
        text += " ►" + level;
    return text;
}

std::size_t StatePath::Hash() const {
    constexpr std::size_t shiftRange = 32;
    std::size_t hash = 0;
    // Shifting by position makes the order of levels count; the modulo keeps the shift below 32.
    for (std::size_t index = 0; index < Levels(); ++index)
        hash += std::hash<std::string>()(pathLevels[index]) << index % shiftRange;
    return hash;
}

} // namespace MorvaleTools::StateMachine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace MorvaleTools::StateMachine {

/// A node's address: the graph's root, the machines that enclose the node, then its own name.
class StatePath {
public:
    StatePath() = default;
    StatePath(std::initializer_list<std::string> levels) : pathLevels(levels) {}

    bool HasPath() const { return !pathLevels.empty(); }
    std::size_t Levels() const { return pathLevels.size(); }
    /// Empty for an empty path.
    std::string_view Last() const { return HasPath() ? pathLevels.back() : std::string_view(); }
    const std::string& operator[](std::size_t index) const { return pathLevels.at(index); }

    bool StartWith(const StatePath& prefix) const;
    bool ChildOf(const StatePath& parent, bool directChildrenOnly) const;

    StatePath operator+(std::string level) const;
    StatePath operator+(const StatePath& tail) const;
    /// Without its last levels; throws `std::out_of_range` when it has fewer.
    StatePath operator-(std::size_t levels) const;

    void UpdateRoot(std::string name) { RenameLevel(0, std::move(name)); }
    void RenameLevel(std::size_t index, std::string name) { pathLevels.at(index) = std::move(name); }

    std::string ToString() const;
    std::size_t Hash() const;
    bool operator==(const StatePath&) const = default;

private:
    std::vector<std::string> pathLevels;
};

} // namespace MorvaleTools::StateMachine

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Morvale::Halcyn::Data {

enum class DifficultyLevel { Easy, Normal, Hard, Extreme };

inline constexpr std::array allDifficultyLevels{DifficultyLevel::Easy, DifficultyLevel::Normal, DifficultyLevel::Hard,
                                                DifficultyLevel::Extreme};

/// "Easy", "Normal", "Hard" or "Extreme".
constexpr std::string_view NameOf(DifficultyLevel level) {
    constexpr std::array<std::string_view, allDifficultyLevels.size()> names{"Easy", "Normal", "Hard", "Extreme"};
    return names.at(static_cast<std::size_t>(level));
}

/// A parameter that takes a difficulty as its level or as its number.
struct DifficultyIndex {
    constexpr DifficultyIndex(DifficultyLevel level) : value(static_cast<std::size_t>(level)) {}
    constexpr DifficultyIndex(int number) : value(static_cast<std::size_t>(number)) {}
    constexpr DifficultyIndex(std::size_t number) : value(number) {}

    std::size_t value;
};

} // namespace Morvale::Halcyn::Data

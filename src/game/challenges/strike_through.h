#pragma once

#include <string>

namespace Morvale::Halcyn::Game {

/// A rich text being struck out from left to right. It may hold one coloured span.
class StrikeThrough {
public:
    explicit StrikeThrough(std::string text) : rest(std::move(text)) {}

    /// The whole of that text struck out, whatever tags it holds.
    static std::string Whole(std::string_view text);

    /// Strikes the next character; false when there was none left. Three tags in a row throw `std::invalid_argument`.
    bool Advance();
    std::string Text() const;

private:
    /// Empty when the rest does not begin with one.
    std::string TakeTag();

    std::string struck, rest;
};

} // namespace Morvale::Halcyn::Game

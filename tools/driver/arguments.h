#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Morvale::Halcyn::Drive {

/// A command that is wrongly written, or that the game does not allow now.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A command line, taken from the left. Whatever is missing or malformed is a `CommandError`.
class Arguments {
public:
    /// A `#` at the start of a word, outside double quotes, begins a comment.
    explicit Arguments(std::string_view line);

    bool Empty() const { return rest.empty(); }
    std::string Word();
    std::string Choice(std::initializer_list<std::string_view> choices);
    bool OnOff() { return Choice({"on", "off"}) == "on"; }
    /// Finite.
    double Number();
    /// All that is left, blanks within it included.
    std::string Rest();

private:
    std::string rest;
};

} // namespace Morvale::Halcyn::Drive

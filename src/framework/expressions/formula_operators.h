#pragma once

#include <string_view>

namespace Morvale::Halcyn::Framework {

/// An operator of the formula language, after function names have been rewritten into single characters.
struct FormulaOperator {
    std::string_view symbol; ///< one character, in UTF-8
    bool unary;
    float (*apply)(float left, float right); ///< a unary one ignores `right`

    /// The one that the text begins with, or null.
    static const FormulaOperator* At(std::string_view text);

    /// Among binary operators at one depth, the higher rank is applied first.
    int Rank() const;
};

} // namespace Morvale::Halcyn::Framework

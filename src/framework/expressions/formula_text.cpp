/*
 * Rewrites formula text so that functions become one-character operators, writes argument values
 * into it and reads numbers back out of it. FormatInput and ArgumentNames share Normalise, which
 * either swaps function names for symbols or drops them. The spellings that Substitute and
 * DecimalText produce, such as π and NaN, must match those that ParseNumber accepts. No function
 * keeps state between calls.
 */
#include "framework/expressions/formula_text.h"

#include "framework/expressions/formula_operators.h"
#include "framework/utils/string_utils.h"

#include <unicode/uchar.h>

#include <charconv>

namespace Morvale::Halcyn::Framework::FormulaText {
namespace {

using StringUtils::ReplaceAll;

/// In order: a name comes before the shorter ones that it contains.
constexpr std::pair<std::string_view, std::string_view> replacements[] = {
    {" ", ""},       {"_", ""},       {"²", "^2"},       {"³", "^3"},      {"sqrt(", "√("},  {"floor(", ";("},
    {"ceil(", ":("}, {"abs(", "!("},  {"sign(", "§("},   {"round(", "¤("}, {"atan2(", "~("}, {"acos(", "[("},
    {"asin(", "]("}, {"atan(", "&("}, {"random(", "#("}, {"log10(", "`("}, {"log(", "=("},   {"ln(", "@("},
    {"sin(", "{("},  {"cos(", "}("},  {"tan(", "|("},    {"min(", "<("},   {"max(", ">("}};

// The binary operators that are written as functions: min, max, atan2, random and log. They must
// agree with the symbols in the replacements.
constexpr std::string_view commaOperators = "<>~#=";

/// The last two can only come from an argument's value, as the formula itself is in lower case.
constexpr std::pair<std::string_view, float> constants[] = {{"e", e},
                                                            {"π", pi},
                                                            {"φ", phi},
                                                            {"Infinity", std::numeric_limits<float>::infinity()},
                                                            {"NaN", std::numeric_limits<float>::quiet_NaN()}};

std::string Normalise(std::string_view formula, bool discardOperators) {
    std::string text = StringUtils::ToLower(StringUtils::Trim(formula));
    // Blanks and underscores go first, which lets "sqrt (" match and frees "_" for the negation
    // operator. Discarding drops a name together with its opening bracket: "sqrt(a)" leaves "a)".
    for (const auto& [from, to] : replacements)
        text = ReplaceAll(std::move(text), from, discardOperators ? "" : to);
    return text;
}

/// Never with an exponent, whose sign would be read as an operator.
std::string DecimalText(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Also catches -0, which would otherwise be written with a minus sign.
    if (value == 0)
        return "0";

    // Rounding to seven digits and reading the text back removes float noise: 0.1f is about
    // 0.10000000149 as a double, but becomes 1.000000e-01 here and then "0.1".
    const std::string rounded = fmt::format("{:.6e}", value);
    double shortened = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), shortened);
    // Room for the longest fixed form, the 54 characters of a tiny negative value such as
    // -1.401298e-45.
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), shortened, std::chars_format::fixed).ptr};
}

} // namespace

// Moves each two-argument operator from before its bracket to the place of its comma. The waiting
// operators form a stack, so a comma belongs to the innermost function still waiting:
// "min(a,max(b,c))" is normalised to "<(a,>(b,c))" and comes out as "(a<(b>c))".
std::optional<std::string> FormatInput(std::string_view formula) {
    std::string text;
    std::string waiting;
    // Going byte by byte is enough, since no byte of a multi-byte UTF-8 character equals an ASCII
    // comma or operator.
    for (const char character : Normalise(formula, false)) {
        if (commaOperators.find(character) != std::string_view::npos) {
            waiting += character;
        } else if (character != ',') {
            text += character;
        } else if (waiting.empty()) {
            return std::nullopt;
        } else {
            text += waiting.back();
            waiting.pop_back();
        }
    }
    return text;
}

// Arguments are replaced before the constants, so that a name such as "spin" becomes its value
// before the "pi" inside it could turn into π. The name x stays in the text, as its value is not
// fixed here.
std::string Substitute(std::string text, const std::vector<MathExpression::SingleArgument>& arguments) {
    for (const auto& [name, value] : arguments)
        if (name != "x")
            text = ReplaceAll(std::move(text), name, DecimalText(value));
    return ReplaceAll(ReplaceAll(std::move(text), "pi", "π"), "phi", "φ");
}

std::optional<float> ParseNumber(std::string_view piece) {
    for (const auto& [name, value] : constants)
        if (piece == name)
            return value;

    piece = StringUtils::Trim(piece);
    // from_chars would also take a minus sign, "inf" or "nan", so the first character has to be a
    // digit or a point. An empty piece ends here too.
    if (piece.find_first_of(".0123456789") != 0)
        return std::nullopt;
    float value = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // The whole piece has to be consumed: "2a" stops at the "a" and gives nothing, as does a value
    // outside float's range.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// Collects letters until a binary operator or a digit ends the name; brackets and unary symbols
// are passed over. "min(a, 2*x) + a" is reduced to "a+2*x)+a" and yields a and x.
std::vector<std::string> ArgumentNames(std::string_view formula) {
    std::vector<std::string> names;
    std::string name;
    const auto finishName = [&] {
        const bool isConstant = name == "e" || name == "pi" || name == "phi";
        if (!name.empty() && !isConstant && std::ranges::find(names, name) == names.end())
            names.push_back(name);
        name.clear();
    };

    // Commas become a binary operator so that they end a name; otherwise "min(a,b)" would yield
    // "ab".
    const std::string text = ReplaceAll(Normalise(formula, true), ",", "+");
    for (const auto& [character, code] : StringUtils::Characters(text)) {
        const FormulaOperator* symbol = FormulaOperator::At(character);
        if ((symbol && !symbol->unary) || u_isdigit(code))
            finishName();
        else if (u_isalpha(code))
            name += character;
    }
    // The text may end within a name, with no operator after it to finish it.
    finishName();
    return names;
}

} // namespace Morvale::Halcyn::Framework::FormulaText

/*
 * Defines the operators of the rewritten formula language in one table, where each row pairs a
 * symbol with the function that computes it. At finds the row whose symbol starts a text, and Rank
 * turns that row's position into its precedence, so moving a row changes how formulas group. The
 * pointers handed out refer to static storage and stay valid.
 */
#include "framework/expressions/formula_operators.h"

#include "engine/math/random.h"
#include "framework/expressions/formula_text.h"

#include <cmath>

namespace Morvale::Halcyn::Framework {
namespace {

// Divides two natural logarithms in double and narrows only the result. For log(8, 2) that is
// 2.0794 / 0.6931, which gives 3.
float Logarithm(float value, float base) {
    return static_cast<float>(std::log(static_cast<double>(value)) / std::log(static_cast<double>(base)));
}

/// In rank order.
constexpr FormulaOperator operators[] = {
    {"<", false, [](float a, float b) { return a < b ? a : b; }},
    {">", false, [](float a, float b) { return a > b ? a : b; }},
    {"-", false, [](float a, float b) { return a - b; }},
    {"+", false, [](float a, float b) { return a + b; }},
    {"%", false, [](float a, float b) { return std::fmod(a, b); }},
    {"/", false, [](float a, float b) { return a / b; }},
    {"*", false, [](float a, float b) { return a * b; }},
    {"_", true, [](float a, float) { return -a; }},
    {"√", true, [](float a, float) { return std::sqrt(a); }},
    {"^", false, [](float a, float b) { return std::pow(a, b); }},
    {";", true, [](float a, float) { return std::floor(a); }},
    {":", true, [](float a, float) { return std::ceil(a); }},
    {"!", true, [](float a, float) { return std::abs(a); }},
    {"§", true, [](float a, float) { return static_cast<float>((a > 0) - (a < 0)); }},
    {"¤", true, [](float a, float) { return std::nearbyint(a); }},
    {"[", true, [](float a, float) { return std::acos(a); }},
    {"]", true, [](float a, float) { return std::asin(a); }},
    {"&", true, [](float a, float) { return std::atan(a); }},
    {"~", false, [](float a, float b) { return std::atan2(a, b); }},
    {"#", false, [](float a, float b) { return Engine::Random::Range(a, b); }},
    {"=", false, Logarithm},
    {"`", true, [](float a, float) { return std::log10(a); }},
    {"@", true, [](float a, float) { return Logarithm(a, FormulaText::e); }},
    {"{", true, [](float a, float) { return std::sin(a); }},
    {"}", true, [](float a, float) { return std::cos(a); }},
    {"|", true, [](float a, float) { return std::tan(a); }},
};

} // namespace

const FormulaOperator* FormulaOperator::At(std::string_view text) {
    // Whole symbols are compared, not first bytes, because § and ¤ share their first byte in
    // UTF-8. No symbol begins another, so the table's order does not affect the match.
    for (const FormulaOperator& candidate : operators)
        if (text.starts_with(candidate.symbol))
            return &candidate;
    return nullptr;
}

int FormulaOperator::Rank() const {
    // Holds only for an element of the table itself, as a copied operator has another address. "-"
    // is at index 2 and "*" at 6, so 1-2*3 multiplies first.
    return static_cast<int>(this - operators);
}

} // namespace Morvale::Halcyn::Framework

#pragma once

#include "framework/expressions/math_expression.h"

/// The steps of the formula language that work on plain text.
namespace Morvale::Halcyn::Framework::FormulaText {

// Tuned formulas rely on exactly these values, pi's swapped digits included.
inline constexpr float e = 2.71828f;
inline constexpr float pi = 3.141529f;
inline constexpr float phi = 1.61803f;

/// Lower case, without blanks, with each function as one operator: "Min(a, b)" becomes "(a<b)". Nothing when a comma
/// stands outside a two-argument function.
std::optional<std::string> FormatInput(std::string_view formula);

/// Writes in the arguments' values, to seven significant digits, and the constants' symbols.
std::string Substitute(std::string text, const std::vector<MathExpression::SingleArgument>& arguments);

/// A constant or an unsigned decimal.
std::optional<float> ParseNumber(std::string_view piece);

std::vector<std::string> ArgumentNames(std::string_view formula);

} // namespace Morvale::Halcyn::Framework::FormulaText

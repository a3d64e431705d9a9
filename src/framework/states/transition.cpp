/*
 * Turns a transition's text into alternative conditions and evaluates them against a state's
 * parameters. Parse splits on "|" first and on "&" within each piece, so "&" binds tighter, and
 * ParseSingle makes each remaining piece a trigger or a comparison. Parameter types are unknown
 * while parsing, so SingleCondition::Evaluate picks the stored constant to use from the left
 * parameter's type.
 */
#include "framework/states/transition.h"

#include "framework/prelude.h"
#include "framework/utils/string_utils.h"

#include <charconv>

namespace MorvaleTools::StateMachine {
namespace {

namespace StringUtils = Morvale::Halcyn::Framework::StringUtils;
using Operator = SingleCondition::Operator;

/// The two-character symbols come first, so that ">=" is not taken for ">".
constexpr std::pair<std::string_view, Operator> symbols[] = {
    {"==", Operator::equals},          {"!=", Operator::different}, {">=", Operator::moreThanOrEqual},
    {"<=", Operator::lessThanOrEqual}, {">", Operator::moreThan},   {"<", Operator::lessThan}};

bool IsFlag(const ParameterValue& value) {
    return std::holds_alternative<bool>(value);
}

// A flag becomes 0 or 1, so Compare needs only one type. Integers beyond 16777216 may be rounded.
float AsFloat(const ParameterValue& value) {
    return std::visit([](auto held) { return static_cast<float>(held); }, value);
}

std::string_view TypeName(const ParameterValue& value) {
    return IsFlag(value) ? "bool" : std::holds_alternative<int>(value) ? "int" : "float";
}

bool Compare(float left, Operator comparison, float right) {
    switch (comparison) {
    case Operator::equals:
        return left == right;
    case Operator::different:
        return left != right;
    case Operator::moreThan:
        return left > right;
    case Operator::moreThanOrEqual:
        return left >= right;
    case Operator::lessThan:
        return left < right;
    case Operator::lessThanOrEqual:
        return left <= right;
    }
    return false;
}

void ParseOperand(SingleCondition& condition, std::string_view operand) {
    const char* end = operand.data() + operand.size();
    // Tried in order: an exact "true" or "false", a number that uses up the whole operand, then a
    // parameter name. "2" is stored as the constant 2, while reading "2x" stops at the x and
    // leaves the name "2x".
    if (operand == "true" || operand == "false") {
        condition.boolCompare = operand == "true";
    } else if (std::from_chars(operand.data(), end, condition.floatCompare).ptr != end) {
        condition.compareParameter = true;
        condition.nameCompare = operand;
    }
}

SingleCondition ParseSingle(std::string_view text, const AssetNode& source) {
    SingleCondition condition;
    for (const auto& [symbol, comparison] : symbols) {
        // The table's order decides, not the position in the text. For "lives >= 2", "==" and "!="
        // are not found, then ">=" is found at 6, which leaves "lives" and "2" after trimming.
        const std::size_t at = text.find(symbol);
        if (at == std::string_view::npos)
            continue;
        const std::string_view operand = StringUtils::Trim(text.substr(at + symbol.size()));
        condition.isTrigger = false;
        condition.parameterName = StringUtils::Trim(text.substr(0, at));
        condition.evalOperator = comparison;
        source.Require(!condition.parameterName.empty() && !operand.empty(), "a comparison lacks one side");
        ParseOperand(condition, operand);
        return condition;
    }
    // Without a symbol the whole piece is a trigger name, and isTrigger keeps its default of true.
    condition.triggerName = StringUtils::Trim(text);
    source.Require(!condition.triggerName.empty(), "a condition lacks its trigger");
    return condition;
}

} // namespace

bool SingleCondition::Evaluate(const StateParameters& parameters) const {
    if (isTrigger)
        return parameters.GetTrigger(triggerName);

    // An unknown parameter throws here, whereas a trigger that was not fired is merely false.
    const ParameterValue left = parameters.GetParameter(parameterName).Value();
    // The constant takes the left side's kind: if lives is the integer 3, "lives >= 2" picks
    // floatCompare and tests 3 >= 2.
    const ParameterValue constant = IsFlag(left) ? ParameterValue(boolCompare) : ParameterValue(floatCompare);
    const ParameterValue right = compareParameter ? parameters.GetParameter(nameCompare).Value() : constant;
    // Differs only between two parameters, since a constant follows the left side. An int and a
    // float may be mixed.
    if (IsFlag(left) != IsFlag(right)) {
        Log::Error("Parameters {} ({}) and {} ({}) have incompatible types", parameterName, TypeName(left), nameCompare,
                   TypeName(right));
        return false;
    }
    if (IsFlag(left) && evalOperator != Operator::equals && evalOperator != Operator::different) {
        Log::Error("Parameter {} is a flag and has no order", parameterName);
        return false;
    }
    return Compare(AsFloat(left), evalOperator, AsFloat(right));
}

std::string SingleCondition::UndeclaredName(const StateParameters& parameters) const {
    if (isTrigger)
        return parameters.DeclaresTrigger(triggerName) ? "" : triggerName;
    if (!parameters.FindParameter(parameterName))
        return parameterName;
    // The second name is looked up only once the first is known, so with both missing the left one
    // is returned.
    return compareParameter && !parameters.FindParameter(nameCompare) ? nameCompare : "";
}

bool Condition::Evaluate(const StateParameters& parameters) const {
    // Stops at the first condition that fails, so the parameters of later ones are not read.
    return std::ranges::all_of(conditions, [&](const SingleCondition& single) { return single.Evaluate(parameters); });
}

Transition Transition::Parse(std::string_view text, const AssetNode& source) {
    Transition transition;
    if (text.empty())
        return transition;
    // "Close | Skip & lives >= 2" gives two conditions: one with the trigger Close, one with the
    // trigger Skip and the comparison.
    for (const std::string& alternative : StringUtils::Split(text, '|')) {
        Condition& condition = transition.conditions.emplace_back();
        for (const std::string& single : StringUtils::Split(alternative, '&'))
            condition.conditions.push_back(ParseSingle(single, source));
    }
    return transition;
}

bool Transition::Evaluate(const StateParameters& parameters) const {
    // The empty case needs its own test, because any_of over an empty list is false.
    return conditions.empty() ||
           std::ranges::any_of(conditions, [&](const Condition& condition) { return condition.Evaluate(parameters); });
}

} // namespace MorvaleTools::StateMachine

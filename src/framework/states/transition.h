#pragma once

#include "engine/assets/asset_node.h"
#include "framework/states/state_parameters.h"

namespace MorvaleTools::StateMachine {

/// A trigger that must be set, or a comparison of a parameter with a constant or with another parameter.
struct SingleCondition {
    enum class Operator { equals, different, moreThan, moreThanOrEqual, lessThan, lessThanOrEqual };

    bool isTrigger = true;
    std::string triggerName;
    std::string parameterName;
    Operator evalOperator = Operator::equals;
    bool compareParameter = false; ///< with `nameCompare` instead of a constant
    std::string nameCompare;
    bool boolCompare = false;
    float floatCompare = 0;

    /// Ordering flags, or comparing a flag with a number, is logged as an error and does not hold.
    bool Evaluate(const StateParameters& parameters) const;
    /// The first trigger or parameter that it needs and the state does not declare; empty when there is none.
    std::string UndeclaredName(const StateParameters& parameters) const;
};

/// Holds when all of its conditions do.
struct Condition {
    std::vector<SingleCondition> conditions;

    bool Evaluate(const StateParameters& parameters) const;
};

/// Holds when any of its conditions does, or when it has none.
struct Transition {
    std::vector<Condition> conditions;

    /// From a text such as "Close | Skip & lives >= 2"; a mistake is reported at `source`.
    static Transition Parse(std::string_view text, const Engine::AssetNode& source);

    bool Evaluate(const StateParameters& parameters) const;
};

} // namespace MorvaleTools::StateMachine

#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using AnalyticsValue = std::variant<bool, int, float, std::string>;
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    /// Never fails as far as the caller can tell.
    virtual void CustomEvent(const std::string& name, const AnalyticsFields& fields) = 0;
};

} // namespace Platform

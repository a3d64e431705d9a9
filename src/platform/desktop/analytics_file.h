#pragma once

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <memory>

namespace Platform::Desktop {

/// Keeps the latest events in the data folder, one JSON object a line. Nothing leaves the machine.
class AnalyticsFile final : public Analytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr std::size_t largestSize = 256 << 10; ///< bytes; past it, the older half is dropped

    AnalyticsFile(std::shared_ptr<Files> files, std::shared_ptr<Clock> clock)
        : files(std::move(files)), clock(std::move(clock)) {}

    void CustomEvent(const std::string& name, const AnalyticsFields& fields) override;

private:
    void DropOlderHalf();

    std::shared_ptr<Files> files;
    std::shared_ptr<Clock> clock;
};

} // namespace Platform::Desktop

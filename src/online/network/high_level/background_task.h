#pragma once

#include "framework/prelude.h"

#include <future>

namespace MorvaleTools::Network {

/// What a routine awaits until another thread has the result. Each frame gives that thread a moment, so that short
/// work is over within the frame that started it.
template <class Result>
WaitUntil WhenReady(const std::future<Result>& result) {
    return WaitUntil([&result] { return result.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready; });
}

} // namespace MorvaleTools::Network

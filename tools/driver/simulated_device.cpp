/*
 * Puts the simulated clock, vibrator and shell in place of the desktop's, on top of otherwise real
 * services.
 */
#include "driver/simulated_device.h"

#include "framework/product.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/online_services.h"

#include <cmath>

namespace Morvale::Halcyn::Drive {

Platform::UtcTime SimulatedClock::UtcNow() const {
    // Start and elapsed time are added before rounding to milliseconds: 100 and 1.5 seconds give
    // 101500.
    return Platform::UtcTime(std::chrono::milliseconds(std::llround((unixAtStart + Monotonic()) * 1000)));
}

Platform::Services SimulatedDevice::Open(const std::filesystem::path& dataFolder, std::uint64_t seed) const {
    Platform::Services services = Platform::Desktop::OpenServices(Framework::Product::fileName, dataFolder);
    services.randomSeed = seed;
    services.device.locale = "en_US";
    services.device.language = "English";
    services.clock = clock;
    services.vibrator = vibrator;
    services.shell = shell;
    // The callback shares ownership of the list, so it may outlive this device.
    Platform::Desktop::AddOnlineServices(
        services, [shown = shownNotifications](const Platform::Notification& due) { shown->push_back(due); });
    return services;
}

} // namespace Morvale::Halcyn::Drive

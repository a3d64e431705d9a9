#include "engine/audio/clock_reader.h"

#include "engine/audio/audio_device.h"

#include <chrono>

namespace Engine {

namespace {

constexpr auto interval = std::chrono::milliseconds(1);
// Readings kept for a game that does not take them, as in a long stall: a few seconds' worth, the newest.
constexpr std::size_t mostKept = 4096;

} // namespace

ClockReader::ClockReader(const AudioDevice& device, std::function<double()> now)
    : device(device), now(std::move(now)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

std::vector<ClockReader::Reading> ClockReader::Take() {
    std::vector<Reading> readings;
    const std::scoped_lock lock(mutex);
    readings.swap(taken);
    return readings;
}

void ClockReader::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // The clock first: the time read after it shows how late the reading may be, never less.
        const double clock = device.Clock();
        const Reading reading{now(), clock};
        {
            const std::scoped_lock lock(mutex);
            if (taken.size() >= mostKept)
                taken.erase(taken.begin(), taken.begin() + mostKept / 2);
            taken.push_back(reading);
        }
        std::this_thread::sleep_for(interval);
    }
}

} // namespace Engine

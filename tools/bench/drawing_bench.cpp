#include "driver/driver.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Drive {
namespace {

/// One frame of an Extreme run under the autopilot, drawn to its end at 1280x720 on the tier that the argument numbers.
/// The CPU column sums all threads, the software rasteriser's included, and so holds on a busy machine too.
void DrawnFrameOnExtreme(benchmark::State& state) {
    Driver driver({});
    driver.Run(fmt::format(R"(veteran
                              difficulty Extreme
                              patch /globalStats/<QualityLevel>k__BackingField/value {}
                              launch
                              autopilot on
                              seconds 8
                              render on
                              frames 5
                              timing)",
                           state.range()));
    for (auto _ : state)
        driver.Frames(1);

    const Json timing = driver.Execute("timing");
    state.counters["drawCalls"] = timing["drawCalls"].get<double>();
    state.counters["p99Ms"] = timing["p99Ms"].get<double>();
}

BENCHMARK(DrawnFrameOnExtreme)
    ->DenseRange(0, 2)
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Morvale::Halcyn::Drive

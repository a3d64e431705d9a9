#include "driver/driver.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Drive {
namespace {

/// One frame of an Extreme run under the autopilot, with nothing drawn, over its first three stages. The budget is
/// 0.5 ms on average and 2 ms at the 99th percentile. The time columns include the autopilot's thinking.
void UndrawnFrameOnExtreme(benchmark::State& state) {
    Driver driver({});
    driver.Run(R"(veteran
                  difficulty Extreme
                  launch
                  autopilot on
                  timing)");
    for (auto _ : state)
        driver.Frames(1);

    const Json timing = driver.Execute("timing");
    for (const char* figure : {"meanMs", "p99Ms", "maxMs"})
        state.counters[figure] = timing[figure].get<double>();
    driver.Run(R"(expect /states has "GameState")");
}

BENCHMARK(UndrawnFrameOnExtreme)->Iterations(6600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Morvale::Halcyn::Drive

#include "data/all_stats.h"
#include "data/save/save_manager.h"
#include "driver/driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Morvale::Halcyn {
namespace {

using MorvaleTools::SaveSystem::SaveManager;

/// The profile keeps the duration of every run, so it grows with the runs played.
void RecordRuns(benchmark::State& state) {
    for (int run = 0; run < state.range(0); ++run)
        AllStats::RecordStats().UpdateEndOfRun(run % 4, 10, run, 2500, "Corvel", 40 + 0.37f * static_cast<float>(run));
}

/// What a threaded save costs the frame in which it starts. The budget is 0.3 ms.
void ThreadedSaveOnTheMainThread(benchmark::State& state) {
    const Drive::Driver game({});
    RecordRuns(state);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AllStats::Save(true);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        SaveManager::WaitForSave();
    }
}
BENCHMARK(ThreadedSaveOnTheMainThread)
    ->Arg(0)
    ->Arg(5000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The save on pause and on quit, the disk included.
void WholeSave(benchmark::State& state) {
    const Drive::Driver game({});
    RecordRuns(state);
    for (auto _ : state)
        AllStats::Save(false);
}
BENCHMARK(WholeSave)->Arg(0)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Morvale::Halcyn

/*
 * Measures a frame in which a recycling list jumps across its whole length, with 20 entries and
 * with 100'000, to show whether the cost grows with the count.
 */
#include "driver/simulated_device.h"
#include "driver/temporary_folder.h"
#include "scenes/theme/theme.h"

#include <benchmark/benchmark.h>

namespace Morvale::Halcyn::Drive {
namespace {

namespace Theme = Scenes::Theme;

class RankRow final : public Component, public UI::IDynamicScrollable {
public:
    // Sets rank as the row is built, since UpdateContent writes through it.
    static void Build(Object& row) { row.Add<RankRow>().rank = Theme::Text(row, "Rank"); }
    void UpdateContent(int index) override { rank->SetText(std::to_string(index)); }

    Ref<RichText> rank;
};

/// A frame in which the list jumps from one end to the other.
void ScrollListJump(benchmark::State& state) {
    TemporaryFolder folder;
    SimulatedDevice device;
    Runtime runtime{device.Open(folder.Path(), 1)};
    auto& list = Theme::RecyclingList(Theme::Screen(SceneManager::Instance().Active(), "Screen"), "List");
    const int count = static_cast<int>(state.range());
    list.Init<RankRow>(RankRow::Build, 100.0f, count);

    int target = 0;
    for (auto _ : state) {
        // The target flips between count and 0, so each iteration makes a full jump and no row can
        // keep its content in the long list.
        list.TeleportTo(target = count - target);
        runtime.Frame(1.0f / 60);
    }
}
BENCHMARK(ScrollListJump)->Arg(20)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Morvale::Halcyn::Drive

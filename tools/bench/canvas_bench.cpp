/*
 * Measures the processor time of frames on a canvas of nested layouts, once with nothing changing
 * and once with each text replaced in every frame. Both benchmarks build the same Screen, which
 * runs a real runtime on a simulated device, and then step it by a sixtieth of a second per
 * iteration.
 */
#include "driver/simulated_device.h"
#include "driver/temporary_folder.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/widgets.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

namespace Morvale::Halcyn::Drive {
namespace {

using namespace Engine;

/// Rows of a frame, an icon and a text, laid out by nested layouts.
struct Screen {
    explicit Screen(long rowCount) {
        auto& column = AddRect(AddCanvas(SceneManager::Instance().Active(), "Canvas"), "Column");
        column.Add<VerticalLayout>();
        for (long index = 0; index < rowCount; ++index) {
            auto& row = AddRect(column, "Row");
            row.Add<Image>("widget_frame");
            row.Add<HorizontalLayout>(8);
            AddRect(row, "Icon").Sized({20, 20}).Add<Image>("widget_check");
            texts.push_back(&AddRect(row, "Text").Add<RichText>("Distance: 0 m").AutoSize(8));
            texts.back()->material = FontMaterial::Outline(Colors::black);
        }
    }

    // The order matters: the runtime opens on the device and the folder, so it is made after them
    // and destroyed before them.
    TemporaryFolder folder;
    SimulatedDevice device;
    Runtime runtime{device.Open(folder.Path(), 1)};
    std::vector<RichText*> texts;
};

// No frame runs before the timed loop, so whatever the first one sets up is counted too.
void UnchangedCanvas(benchmark::State& state) {
    Screen screen(state.range());
    for (auto _ : state)
        screen.runtime.Frame(1.0f / 60);
}

/// All but OpenGL's share.
void HudWithChangingTexts(benchmark::State& state) {
    Screen screen(state.range());
    Painter painter;
    // Counts on across rows and frames, so no text ever repeats: eight rows get 1 to 8, then 9 to
    // 16.
    int metres = 0;
    for (auto _ : state) {
        for (RichText* text : screen.texts)
            text->SetText(fmt::format("Distance: <color=#ffb020>{}</color> m", ++metres));
        screen.runtime.Frame(1.0f / 60);
        painter.PaintCanvases();
    }
}

BENCHMARK(UnchangedCanvas)->Arg(8)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(HudWithChangingTexts)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Morvale::Halcyn::Drive

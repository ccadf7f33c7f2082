// Showing the screen model on the window, offscreen: the per-event cost when nothing
// changed, and a main list of 1000 flights rebuilt and painted.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/screen_binding.h"
#include "support/fakes.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace {

struct Window {
    Window() : window((skua::test::GuiApp(), fakes.ports()), folder.path(), QStringLiteral("/nonexistent")) {
        window.Start();
        window.show();
        skua::ScreenModel& s = window.workstation().screen();
        s.Frame1.visible = false;
        s.Frame2.visible = true;
        s.List1.visible = true;
        window.binding().Show();
        QApplication::processEvents();
    }
    skua::test::TempFolder folder;
    skua::test::FakePorts fakes;
    skua::app::MainWindow window;
};

std::vector<std::string> FlightLines(int count, int variant) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("FLT" + std::to_string(1000 + i) + "    5030   " + std::to_string(1000 + variant) +
                        "  F350  M082  AW...  NOTES");
    return lines;
}

void BM_ShowUnchangedModel(benchmark::State& state) {
    Window w;
    for (auto _ : state) w.window.binding().Show();
}
BENCHMARK(BM_ShowUnchangedModel);

// The main list of 1000 flights rebuilt and painted, alternating with a list of
// range(0) lines: 1000 when every line changes (new estimates) and the count stays, 999
// when a flight comes and goes and the rows are laid out anew.
void BM_ShowMainListOf1000Lines(benchmark::State& state) {
    Window w;
    const std::vector<std::string> sets[] = {FlightLines(1000, 0), FlightLines(static_cast<int>(state.range(0)), 1)};
    int n = 0;
    for (auto _ : state) {
        w.window.workstation().screen().List1.SetLines(sets[++n % 2]);
        w.window.binding().Show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowMainListOf1000Lines)->Arg(1000)->Arg(999)->Unit(benchmark::kMicrosecond);

}  // namespace

// The plot at 1000 held flights and 10 NAT tracks, painted offscreen: a whole redraw (the
// model's redraw with tag placement and labels, and the painting of chart, tracks, labels,
// symbols and tags) at the whole chart and zoomed in, one step of the wheel, and one drag
// step.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/chart_painter.h"
#include "app/plot_painter.h"
#include "app/qt_text_measure.h"
#include "app/terminal_font.h"
#include "core/station_context.h"
#include "support/fakes.h"
#include "support/gui_app.h"
#include "support/sample_traffic.h"
#include "support/temp_folder.h"
#include "views/data_tags.h"
#include "support/network_sky.h"
#include "views/network_redraw.h"
#include "views/plot_redraw.h"
#include "views/plot_view.h"

namespace skua {
namespace {

struct PlotScene {
    static constexpr int kWidth = 1600, kHeight = 900;
    test::TempFolder folder;
    test::FakePorts fakes;
    app::QtTextMeasure measure;  // the tags' own face
    StationContext ctx{{fakes.clock, fakes.dialogs, fakes.random, measure, fakes.downloads}, folder.path()};
    WaypointResolver resolver{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};
    PlotModel plot;
    ChartData chartData = ParseChartData(NorthAtlanticChartText());
    QImage chart;
    QImage screen{kWidth, kHeight, QImage::Format_RGB32};
    app::PlotPainter painter{measure, app::TagFont(), app::TerminalFont(8.25), app::TerminalFont(7)};

    PlotScene() {
        ctx.screen.picPlot.rect = {0, 0, kWidth, kHeight};
        chart = app::RenderChart(LayOutChart(chartData, ChartFixes(), {kWidth, kHeight}), {kWidth, kHeight}, 1.0);
        test::PutSampleTraffic(ctx.flights, kScannedSlots);
        ctx.screen.mnuNATSFDDDisplay.value = 1;
        ctx.state.NATLoaded = true;
        const std::vector<std::string> tracks = test::SampleNATLines(10);
        std::copy(tracks.begin(), tracks.end(), ctx.state.NATLines.begin());
    }

    void Redraw() { DrawPlot(ctx, plot, resolver, [] {}); }

    void Paint(const QRect& clip) {
        QPainter p(&screen);
        p.setClipRect(clip);
        p.drawImage(clip.topLeft(), chart, clip);
        painter.Paint(p, plot, ctx.flights, clip);
    }
};

// Redraws over and over, painting each one or not; `change` acts on the flights before each.
template <typename Change>
void Redraws(benchmark::State& state, bool paint, Change change, const PlotView& view = {}) {
    test::GuiApp();
    PlotScene scene;
    scene.plot.view = view;
    scene.Redraw();
    for (auto _ : state) {
        change(scene.ctx.flights);
        scene.Redraw();
        if (paint) scene.Paint(scene.screen.rect());
    }
}

// Every flight moves a little, as between two redraws.
void MoveEveryFlight(FlightStore& flights) {
    for (int slot = 0; slot < kScannedSlots; ++slot) flights[slot].PosLon += 0.01;
}

void BM_PlotRedraw1000FlightsAnd10Tracks(benchmark::State& state) { Redraws(state, true, MoveEveryFlight); }
BENCHMARK(BM_PlotRedraw1000FlightsAnd10Tracks)->Unit(benchmark::kMillisecond);

// Zoomed in about four times (six steps) over the middle of the tracks.
void BM_PlotRedraw1000FlightsAnd10TracksZoomed4x(benchmark::State& state) {
    Redraws(state, true, MoveEveryFlight, HeldOnChart({{55.0, -35.0}, 6}));
}
BENCHMARK(BM_PlotRedraw1000FlightsAnd10TracksZoomed4x)->Unit(benchmark::kMillisecond);

// One step of the mouse wheel, in and out in turn around a point over the tracks: the new
// view, the model's redraw for it, the chart laid out and rendered again, and the painting.
void BM_PlotWheelStep(benchmark::State& state) {
    test::GuiApp();
    PlotScene scene;
    scene.Redraw();
    const QSize size(PlotScene::kWidth, PlotScene::kHeight);
    int steps = 1;
    for (auto _ : state) {
        scene.plot.view = ZoomedAround(scene.plot.view, size.width(), size.height(), {700, 400}, steps);
        steps = -steps;
        scene.Redraw();
        const PlotProjection projection(size.width(), size.height(), scene.plot.view);
        scene.chart = app::RenderChart(LayOutChart(scene.chartData, scene.plot.chartLabels.fixes(), projection), size, 1.0);
        scene.Paint(scene.screen.rect());
    }
}
BENCHMARK(BM_PlotWheelStep)->Unit(benchmark::kMillisecond);

// The worst case: every tag's text has changed since the last redraw (here the level), so
// every caption is measured and laid out again.
void BM_PlotRedrawWithEveryTagChanged(benchmark::State& state) {
    int level = 300;
    Redraws(state, true, [&level](FlightStore& flights) {
        level = level == 300 ? 310 : 300;
        for (int slot = 0; slot < kScannedSlots; ++slot) flights[slot].FL = std::to_string(level);
    });
}
BENCHMARK(BM_PlotRedrawWithEveryTagChanged)->Unit(benchmark::kMillisecond);

// Worse still: every tag holds a text never drawn before (each flight its own level, new at
// every redraw), so nothing laid out earlier can be used again.
void BM_PlotRedrawWithEveryTagNew(benchmark::State& state) {
    int frame = 0;
    Redraws(state, true, [&frame](FlightStore& flights) {
        ++frame;
        for (int slot = 0; slot < kScannedSlots; ++slot) flights[slot].FL = std::to_string(frame * 1000 + slot);
    });
}
BENCHMARK(BM_PlotRedrawWithEveryTagNew)->Unit(benchmark::kMillisecond);

// The model alone, without painting.
void BM_PlotModelRedraw1000Flights(benchmark::State& state) { Redraws(state, false, MoveEveryFlight); }
BENCHMARK(BM_PlotModelRedraw1000Flights)->Unit(benchmark::kMillisecond);

// At an event: every held flight with its network square (every tenth far enough from its
// symbol for the dotted line) and 1,500 other pilots as grey crosses with their callsigns,
// a quarter of them with the facility holding them.
void BM_PlotRedraw1000FlightsAnd1500NetworkCrosses(benchmark::State& state) {
    test::GuiApp();
    PlotScene scene;
    const int64_t now = test::ClockNow();
    PositionsReply reply{now, {}};
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        const FlightSlot& f = scene.ctx.flights[slot];
        const double off = slot % 10 == 0 ? 0.3 : 0.02;
        reply.pilots.push_back(test::PositionOf(f.Flightnum, {{f.PosLat + off, f.PosLon}, 35000, 480, 270, now}));
    }
    for (int k = 0; k < 1500; ++k) {
        const NetworkFix fix{{45.0 + k % 19, -60.0 + (k * 7) % 54}, 37000, 450, 90, now};
        reply.pilots.push_back(test::PositionOf("NET" + std::to_string(k), fix, k % 4 == 0 ? "CZQX" : ""));
    }
    NetworkTraffic traffic;
    traffic.Apply(reply, now);
    NetworkRedraw network;
    for (auto _ : state) {
        MoveEveryFlight(scene.ctx.flights);
        scene.Redraw();
        network.Draw(scene.ctx, traffic, now, scene.plot);
        scene.Paint(scene.screen.rect());
    }
}
BENCHMARK(BM_PlotRedraw1000FlightsAnd1500NetworkCrosses)->Unit(benchmark::kMillisecond);

// One step of dragging a tag: the model follows the pointer and the plot is painted again.
void BM_PlotDragStep(benchmark::State& state) {
    test::GuiApp();
    PlotScene scene;
    scene.Redraw();
    scene.Redraw();
    scene.Paint(scene.screen.rect());
    const int slot = 500;
    DataTag_MouseDown(scene.ctx, scene.plot, slot, kLeftButton);
    int x = 400;
    for (auto _ : state) {
        x = x == 400 ? 404 : 400;
        picPlot_MouseMove(scene.ctx, scene.plot, kLeftButton, {x, 300});
        scene.Paint(scene.screen.rect());
    }
}
BENCHMARK(BM_PlotDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skua

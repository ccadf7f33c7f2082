// The navigation work of the clock tick with a full sky: the conflict probe beside its plain
// reference, the position extrapolation and the fix lookups.
#include <benchmark/benchmark.h>

#include "core/history_log.h"
#include "nav/conflict_probe.h"
#include "nav/extrapolation.h"
#include "nav/waypoint_resolver.h"
#include "support/fakes.h"
#include "support/reference_probe.h"
#include "support/temp_folder.h"
#include "track_day_sky.h"

namespace skua {

namespace {

enum class Sky { TrackDayOneLevel, TrackDayThirteenLevels, InTrailStreams };

void Fill(Sky sky, FlightStore& flights) {
    switch (sky) {
        case Sky::TrackDayOneLevel: bench::FillTrackDay(flights, 1000, 1); break;
        case Sky::TrackDayThirteenLevels: bench::FillTrackDay(flights, 1000, 13); break;
        case Sky::InTrailStreams: bench::FillInTrailStreams(flights, 4, 50, 60); break;
    }
}

// A history and log as the workstation has them, in a scratch folder.
struct Outlets {
    test::TempFolder folder;
    test::FakeClock clock;
    ListControl historyList{"listHistory"};
    HistoryLog history{historyList, folder.path() / "skua.log"};
};

void ProbeProduction(benchmark::State& state, Sky sky) {
    Outlets out;
    FlightStore flights;
    Fill(sky, flights);
    ProbeWorkspace workspace;
    for (auto _ : state) ConflictProbe(flights, out.history, out.clock, workspace);
    state.counters["alerts"] = static_cast<double>(workspace.alerts.size());
}

void ProbeReference(benchmark::State& state, Sky sky) {
    Outlets out;
    FlightStore flights;
    Fill(sky, flights);
    for (auto _ : state) test::ReferenceConflictProbe(flights, out.history, out.clock);
    state.counters["alerts"] = static_cast<double>(out.historyList.lines.size()) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(ProbeProduction, a_TrackDay1000OneLevel, Sky::TrackDayOneLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProbeReference, a_TrackDay1000OneLevel, Sky::TrackDayOneLevel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ProbeProduction, b_TrackDay1000ThirteenLevels, Sky::TrackDayThirteenLevels)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProbeReference, b_TrackDay1000ThirteenLevels, Sky::TrackDayThirteenLevels)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ProbeProduction, c_InTrailStreams200, Sky::InTrailStreams)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProbeReference, c_InTrailStreams200, Sky::InTrailStreams)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

static void BM_Extrapolate1000Flights(benchmark::State& state) {
    Outlets out;
    FlightStore flights;
    Fill(Sky::TrackDayThirteenLevels, flights);
    WaypointResolver resolver(out.history, out.clock);
    for (auto _ : state) ExtrapolatePositions(flights, resolver, out.clock);
}
BENCHMARK(BM_Extrapolate1000Flights)->Unit(benchmark::kMicrosecond);

// Both fixes of 1000 flights, half named fixes and half coordinate fixes, as records.
static void BM_ResolveBothFixesOf1000Flights(benchmark::State& state) {
    Outlets out;
    FlightStore flights;
    Fill(Sky::TrackDayThirteenLevels, flights);
    const char* named[] = {"ETIKI", "SOMAX", "MIBNO", "JELCO", "ELFIN"};
    for (int slot = 0; slot < kScannedSlots; slot += 2) flights[slot].WPT1 = named[slot % 5];
    WaypointResolver resolver(out.history, out.clock);
    for (auto _ : state) {
        for (int slot = 0; slot < kScannedSlots; ++slot) {
            benchmark::DoNotOptimize(resolver.ResolveWaypoint(flights[slot].WPT1));
            benchmark::DoNotOptimize(resolver.ResolveWaypoint(flights[slot].WPT2));
        }
    }
}
BENCHMARK(BM_ResolveBothFixesOf1000Flights)->Unit(benchmark::kMicrosecond);

}  // namespace skua

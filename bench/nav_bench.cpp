// The navigation work of the clock tick with a full sky: the conflict probe beside its plain
// reference, the position extrapolation and the fix lookups; and reading a world fix file
// at start-up.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/history_log.h"
#include "core/whole_file.h"
#include "nav/conflict_probe.h"
#include "nav/extrapolation.h"
#include "nav/fix_file.h"
#include "nav/overdue_reports.h"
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
    ConflictAlerts said;  // as on the workstation, each alert is written at the first run only
    for (auto _ : state) ConflictProbe(flights, out.history, out.clock, workspace, said);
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
    WaypointResolver resolver(ReportUnidentifiedWaypoints(out.history, out.clock));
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
    WaypointResolver resolver(ReportUnidentifiedWaypoints(out.history, out.clock));
    for (auto _ : state) {
        for (int slot = 0; slot < kScannedSlots; ++slot) {
            benchmark::DoNotOptimize(resolver.ResolveWaypoint(flights[slot].WPT1));
            benchmark::DoNotOptimize(resolver.ResolveWaypoint(flights[slot].WPT2));
        }
    }
}
BENCHMARK(BM_ResolveBothFixesOf1000Flights)->Unit(benchmark::kMicrosecond);

// The overdue check of the inbound list's tick over a full sky, every flight due in turn.
static void BM_OverdueCheck1000Flights(benchmark::State& state) {
    Outlets out;
    FlightStore flights;
    Fill(Sky::TrackDayThirteenLevels, flights);
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        char estimate[8];
        std::snprintf(estimate, sizeof estimate, "%02d%02d", 12 + slot % 3, slot % 60);
        flights[slot].WPT2Z = estimate;
    }
    OverdueAlerts alerts;
    const DateTime utc{2026, 12, 13, 13, 30, 0};
    alerts.Check(flights, out.history, utc, kDefaultOverdueMinutes);  // the lines are written once
    for (auto _ : state) alerts.Check(flights, out.history, utc, kDefaultOverdueMinutes);
}
BENCHMARK(BM_OverdueCheck1000Flights)->Unit(benchmark::kMicrosecond);

constexpr int kWorldFixRows = 250'000;

// A world fix file in today's format: 250,000 fixes spread over the globe (about one in
// twenty inside the North Atlantic box), with the fields that follow the name.
std::string WorldFixFile() {
    std::string text = "I\n1101 Version - data cycle 2611, build 20261105, metadata FixXP1101.\n\n";
    char line[96];
    for (int i = 0; i < kWorldFixRows; ++i) {
        const double lat = -89.5 + (i * 7919LL % 179000) / 1000.0;
        const double lon = -179.5 + (i * 104729LL % 359000) / 1000.0;
        const char name[6] = {char('A' + i % 26), char('A' + i / 26 % 26), char('A' + i / 676 % 26),
                              char('A' + i / 17576 % 26), char('A' + i / 456976 % 26), 0};
        std::snprintf(line, sizeof line, "%13.9f %14.9f  %s ENRT ZZ 2228293 %s\n", lat, lon, name, name);
        text += line;
    }
    return text + "99\n";
}

// Start-up: the file read from disk, its rows read, the box's fixes added to the lookup.
static void BM_ReadWorldFixFile250000Rows(benchmark::State& state) {
    Outlets out;
    const auto file = out.folder.path() / "earth_fix.dat";
    if (!ReplaceFile(file, WorldFixFile())) state.SkipWithError("cannot write the fix file");
    size_t kept = 0;
    for (auto _ : state) {
        WaypointResolver resolver(ReportUnidentifiedWaypoints(out.history, out.clock));
        const FixFileContents contents = ReadFixFile(ReadWholeFile(file, 1u << 30).value());
        resolver.AddFileFixes(contents.fixes);
        kept = contents.fixes.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_ReadWorldFixFile250000Rows)->Unit(benchmark::kMillisecond);

// One lookup of each kind, with a world file's fixes loaded: a fix of the old table, one of
// today's, a half-degree and a flight-plan coordinate, a fix of the file, and a name
// nobody knows (a quiet lookup, as route reading does).
static void BM_LookUpEachKindOfName(benchmark::State& state) {
    Outlets out;
    WaypointResolver resolver(ReportUnidentifiedWaypoints(out.history, out.clock));
    const FixFileContents contents = ReadFixFile(WorldFixFile());
    resolver.AddFileFixes(contents.fixes);
    const std::string names[] = {"MALOT", "DORYY", "5530/20", "55N020W", contents.fixes[contents.fixes.size() / 2].name};
    for (auto _ : state) {
        for (const std::string& name : names) benchmark::DoNotOptimize(resolver.ResolvePosition(name));
        benchmark::DoNotOptimize(resolver.FindFix("UL9"));
    }
    state.SetItemsProcessed(state.iterations() * (std::size(names) + 1));
}
BENCHMARK(BM_LookUpEachKindOfName)->Unit(benchmark::kNanosecond);

}  // namespace skua

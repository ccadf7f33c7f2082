// Saving and loading a full table: the texts of the session file and strip sheet for 1000
// flights, and reading the session text back into an empty table.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/session_file.h"
#include "core/strip_sheet.h"

namespace skua {

namespace {

std::unique_ptr<FlightStore> FullTable() {
    auto flights = std::make_unique<FlightStore>();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        FlightSlot& f = (*flights)[slot];
        f.Flightnum = "BAW" + std::to_string(slot);
        f.WPT1 = "5020";
        f.WPT1Z = "1230";
        f.FL = "350";
        f.Mach = "82";
        f.WPT2 = "5030";
        f.WPT2Z = "1319";
        f.WPT3 = "5040";
        f.EastWest = "W";
        f.Fplan = "RESNO 5520 5430 5340 5250 5160 DOTTY";
        f.Track = "C";
        f.SELCAL = "ABCD";
        f.OrigDest = "EGLL/KJFK";
        f.EQPT = "B744";
        f.Notes = "REQ 370 AT 5030";
    }
    return flights;
}

void BM_SaveTexts(benchmark::State& state) {
    const auto flights = FullTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SessionText(*flights));
        benchmark::DoNotOptimize(StripSheetText(*flights));
    }
}
BENCHMARK(BM_SaveTexts)->Unit(benchmark::kMicrosecond);

void BM_LoadSessionText(benchmark::State& state) {
    const std::string text = SessionText(*FullTable());
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<FlightStore>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadSessionText(text, *table));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSessionText)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace skua

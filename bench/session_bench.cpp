// Saving and loading a full table: the texts of the session file and strip sheet for 1000
// flights, and reading the session text back into an empty table.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/session_file.h"
#include "core/strip_sheet.h"
#include "support/sample_flight.h"

namespace skua {

namespace {

std::unique_ptr<FlightStore> FullTable() {
    auto flights = std::make_unique<FlightStore>();
    for (int slot = 0; slot < kScannedSlots; ++slot)
        test::PutSampleFlight(*flights, slot, "BAW" + std::to_string(slot)).Fplan = "RESNO 5520 5430 5340 DOTTY";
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

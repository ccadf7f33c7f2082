// One clock tick at second 0, when every periodic part runs (extrapolation, inbound list,
// probe, time list, plot), with 1000 occupied slots on a busy track day over 13 levels.
#include <benchmark/benchmark.h>

#include "station/workstation.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "track_day_sky.h"

namespace skua {

static void BM_TickAtSecondZeroWith1000Flights(benchmark::State& state) {
    test::TempFolder folder;
    test::FakePorts fakes;
    Workstation ws(fakes.ports(), folder.path());
    ws.Form_Load();
    bench::FillTrackDay(ws.flights(), kScannedSlots, 13);
    fakes.clock.local = {2026, 12, 4, 14, 16, 0};
    for (auto _ : state) ws.Timer1_Timer();
}
BENCHMARK(BM_TickAtSecondZeroWith1000Flights)->Unit(benchmark::kMillisecond);

}  // namespace skua

// One clock tick at second 0 (every periodic part runs) with 1000 occupied slots.
#include <benchmark/benchmark.h>

#include "station/workstation.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace skua {

static void BM_TickAtSecondZeroWith1000Flights(benchmark::State& state) {
    test::TempFolder folder;
    test::FakePorts fakes;
    Workstation ws(fakes.ports(), folder.path());
    ws.Form_Load();
    for (int slot = 0; slot < kScannedSlots; ++slot) {
        FlightSlot& f = ws.flights()[slot];
        f.Flightnum = "TST" + std::to_string(slot);
        f.WPT1 = "5020";
        f.WPT1Z = "1400";
        f.FL = std::to_string(290 + (slot % 13) * 10);
        f.Mach = "82";
        f.WPT2 = "5030";
        f.WPT3 = "5040";
        f.EastWest = "W";
    }
    fakes.clock.local = {2026, 12, 4, 14, 16, 0};
    for (auto _ : state) ws.Timer1_Timer();
}
BENCHMARK(BM_TickAtSecondZeroWith1000Flights)->Unit(benchmark::kMillisecond);

}  // namespace skua

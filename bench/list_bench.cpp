// Rebuilding the flight lists with a full table: 1000 held flights spread over the level
// groups, some below them, some inbound, with notes and conflicts on a few.
#include <benchmark/benchmark.h>

#include "core/station_context.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "views/flight_lists.h"
#include "views/transfers_view.h"

namespace skua {

namespace {

// Fills every scanned slot, using remainders of the slot number so that each list meets a mix of
// cases: every 17th flight is on track "RR", every tenth is inbound, every fifth has a note, every
// 50th has a conflict and every 40th has an accepted handoff.
struct FullSky {
    test::TempFolder folder;
    test::FakePorts fakes;
    // Declared after folder and fakes so that both exist before the context is built from them.
    StationContext ctx{fakes.ports(), folder.path()};

    FullSky() {
        for (int slot = 0; slot < kScannedSlots; ++slot) {
            FlightSlot& f = ctx.flights[slot];
            // Callsigns cycle through three prefixes with a falling number: slot 0 gives
            // "BAW1000", slot 1 "dal999", slot 2 "AFR998".
            f.Flightnum = (slot % 3 == 0 ? "BAW" : slot % 3 == 1 ? "dal" : "AFR") + std::to_string(1000 - slot);
            f.WPT1 = "5020";
            // For example, slot 200 gives 1000 + 1400 % 1300 = "1100".
            f.WPT1Z = std::to_string(1000 + (slot * 7) % 1300);
            // Twenty levels from 250 to 440 in steps of 10, so the flights spread over the level
            // groups.
            f.FL = std::to_string(250 + (slot % 20) * 10);
            f.Mach = "82";
            f.WPT2 = "5030";
            f.WPT2Z = std::to_string(1100 + (slot * 13) % 1200);
            f.WPT3 = "5040";
            f.Track = slot % 17 == 0 ? "RR" : "C";
            f.EastWest = slot % 2 ? Direction::West : Direction::East;
            f.Inbound = slot % 10 == 0 ? 1 : 0;
            f.Conflicts = slot % 50 == 0 ? 1 : 0;
            if (slot % 5 == 0) f.Notes = "REQ 370 AT 5030";
            f.HandoffState = slot % 40 == 0 ? HandoffState::Accepted : HandoffState::Own;
        }
    }
};

}  // namespace

// The sky is built once, outside the timed loop, so each iteration times only the rebuild of the
// same unchanged flights.
static void BM_MainListWith1000Flights(benchmark::State& state) {
    FullSky sky;
    for (auto _ : state) cmdList_Click(sky.ctx);
}
BENCHMARK(BM_MainListWith1000Flights)->Unit(benchmark::kMicrosecond);

static void BM_AlphabeticalListWith1000Flights(benchmark::State& state) {
    FullSky sky;
    for (auto _ : state) cmdViewAlpha_Click(sky.ctx);
}
BENCHMARK(BM_AlphabeticalListWith1000Flights)->Unit(benchmark::kMicrosecond);

static void BM_TimeListWith1000Flights(benchmark::State& state) {
    FullSky sky;
    for (auto _ : state) RefreshTimeList(sky.ctx);
}
BENCHMARK(BM_TimeListWith1000Flights)->Unit(benchmark::kMicrosecond);

static void BM_InboundListWith1000Flights(benchmark::State& state) {
    FullSky sky;
    for (auto _ : state) RefreshInboundList(sky.ctx);
}
BENCHMARK(BM_InboundListWith1000Flights)->Unit(benchmark::kMicrosecond);

static void BM_TransfersViewWith1000Transfers(benchmark::State& state) {
    FullSky sky;
    // Replaces FullSky's handoff states, giving the slots the values 1, 2 and 3 in turn.
    for (int slot = 0; slot < kScannedSlots; ++slot) sky.ctx.flights[slot].HandoffState = static_cast<HandoffState>(1 + slot % 3);
    for (auto _ : state) cmdViewTransfers_Click(sky.ctx);
}
BENCHMARK(BM_TransfersViewWith1000Transfers)->Unit(benchmark::kMicrosecond);

}  // namespace skua

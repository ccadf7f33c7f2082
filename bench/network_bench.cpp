// The network's positions applied at an event: a reply of 1,500 pilots, 1,000 of them the
// held flights (matched by callsign, checked for passing their next point, their estimates
// compared with the network's), the other 500 nobody's here.
#include <benchmark/benchmark.h>

#include "core/network_traffic.h"
#include "core/window_state.h"
#include "ops/network_reports.h"
#include "support/fakes.h"
#include "support/network_sky.h"
#include "support/sample_traffic.h"
#include "support/temp_folder.h"

namespace skua {
namespace {

constexpr int kHeld = 1000;
constexpr int kUnheld = 500;

struct EventSky {
    test::TempFolder folder;
    test::FakeClock clock;
    ListControl historyList{"listHistory"};
    HistoryLog history{historyList, folder.path() / "skua.log"};
    WaypointResolver resolver{ReportUnidentifiedWaypoints(history, clock)};
    const OceanicArea area;
    std::array<std::string, kStateListCapacity> natLines;
    FlightStore flights;
    NetworkTraffic traffic;
    NetworkReports reports;
    // Two replies whose positions lie 2 NM apart, given alternately with ever later times.
    PositionsReply replies[2];

    EventSky() {
        test::PutSampleTraffic(flights, kHeld);
        for (int slot = 0; slot < kHeld; ++slot) {
            FlightSlot& f = flights[slot];
            const std::string lat = std::to_string(test::kSampleTracks[slot % 10].latDeg);
            f.WPT1 = lat + "20";
            f.WPT1Z = "1400";
            f.WPT2 = lat + "30";
            f.WPT2Z = "1440";
            f.WPT3 = lat + "40";
        }
        for (int r = 0; r < 2; ++r) {
            for (int slot = 0; slot < kHeld; ++slot) {
                const FlightSlot& f = flights[slot];
                const NetworkFix fix{{f.PosLat, -21.0 - (slot % 8) - 0.05 * r}, 35000, 480, 270, 0};
                replies[r].pilots.push_back(test::PositionOf(f.Flightnum, fix));
            }
            for (int k = 0; k < kUnheld; ++k) {
                const NetworkFix fix{{40.0 + k % 30, -60.0 + k % 50}, 37000, 450, 90, 0};
                replies[r].pilots.push_back(test::PositionOf("NET" + std::to_string(k), fix, k % 3 ? "" : "CZQX"));
            }
        }
    }
};

void BM_ApplyPositionsReply1500PilotsTo1000HeldFlights(benchmark::State& state) {
    EventSky sky;
    const NetworkRuleParts parts{sky.resolver, sky.area, sky.natLines, sky.clock, sky.history};
    int64_t now = test::ClockNow();
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PositionsReply& reply = sky.replies[k++ % 2];
        now += 15;
        reply.feedTime = now;
        for (NetworkPosition& p : reply.pilots) p.positionTime = now;
        state.ResumeTiming();
        sky.traffic.Apply(reply, now);
        benchmark::DoNotOptimize(sky.reports.Apply(sky.flights, sky.traffic, parts, {}, std::nullopt, now));
    }
}
BENCHMARK(BM_ApplyPositionsReply1500PilotsTo1000HeldFlights)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skua

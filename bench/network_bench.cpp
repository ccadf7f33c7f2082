// The network's positions applied at an event: a reply of 1,500 pilots, 1,000 of them the
// held flights (matched by callsign, checked for passing their next point, their estimates
// compared with the network's), the other 500 nobody's here. Then the conformance checks of
// the same reply: every held flight's level and leg, every pilot nobody holds coming to the
// area.
#include <benchmark/benchmark.h>

#include "core/network_traffic.h"
#include "core/window_state.h"
#include "nav/conformance_alerts.h"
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
    int64_t now = test::ClockNow();
    int given = 0;

    // The next reply, 15 seconds after the last.
    PositionsReply& NextReply() {
        PositionsReply& reply = replies[given++ % 2];
        now += 15;
        reply.feedTime = now;
        for (NetworkPosition& p : reply.pilots) p.positionTime = now;
        return reply;
    }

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
                // Every tenth flight 500 ft off its level.
                const int altitudeFt = std::stoi(f.FL) * 100 + (slot % 10 == 0 ? 500 : 0);
                const NetworkFix fix{{f.PosLat, -21.0 - (slot % 8) - 0.05 * r}, altitudeFt, 480, 270, 0};
                replies[r].pilots.push_back(test::PositionOf(f.Flightnum, fix));
            }
            for (int k = 0; k < kUnheld; ++k) {
                const NetworkFix fix{{40.0 + k % 30, -60.0 + k % 50}, 37000, 450, 90, 0};
                NetworkPosition p = test::PositionOf("NET" + std::to_string(k), fix, k % 3 ? "" : "CZQX");
                // Those nobody holds file a route entering the area over 50W at 50N.
                if (p.holder.empty()) {
                    p.entryPoint = "5050";
                    p.hasCrossing = true;
                    p.crossingLatDeg = 50;
                    p.crossingLonDeg = -50;
                }
                replies[r].pilots.push_back(std::move(p));
            }
        }
    }
};

void BM_ApplyPositionsReply1500PilotsTo1000HeldFlights(benchmark::State& state) {
    EventSky sky;
    const NetworkRuleParts parts{sky.resolver, sky.area, sky.natLines, sky.clock, sky.history};
    for (auto _ : state) {
        state.PauseTiming();
        PositionsReply& reply = sky.NextReply();
        state.ResumeTiming();
        sky.traffic.Apply(reply, sky.now);
        benchmark::DoNotOptimize(sky.reports.Apply(sky.flights, sky.traffic, parts, {}, std::nullopt, sky.now));
    }
}
BENCHMARK(BM_ApplyPositionsReply1500PilotsTo1000HeldFlights)->Unit(benchmark::kMicrosecond);

void BM_ConformanceChecks1000HeldFlights1500Pilots(benchmark::State& state) {
    EventSky sky;
    ConformanceAlerts alerts;
    const ConformanceParts parts{sky.resolver, sky.area, sky.history};
    for (auto _ : state) {
        state.PauseTiming();
        sky.traffic.Apply(sky.NextReply(), sky.now);
        const DateTime utc = DateTime{1970, 1, 1, 0, 0, 0}.AddSeconds(sky.now);
        state.ResumeTiming();
        alerts.Check(sky.flights, sky.traffic, parts, {}, utc);
    }
    // The alerts the sky holds, each written once at the first replies.
    state.counters["alertLines"] = static_cast<double>(sky.historyList.lines.size());
}
BENCHMARK(BM_ConformanceChecks1000HeldFlights1500Pilots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skua

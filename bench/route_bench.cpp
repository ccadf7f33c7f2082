// Reading flight plans' routes as paths across the oceanic boundary: the host reads every
// pilot's route at each read of the network's feed. 1,000 real routes (the flights of a
// snapshot of the feed, over and over) with a day's track message loaded.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "nav/oceanic_route.h"

namespace skua {

namespace {

std::vector<std::string> ThousandFeedRoutes() {
    std::vector<std::string> feed;
    std::ifstream file(SKUA_NAV_TEST_DATA "/network_feed_routes.txt");
    for (std::string line; std::getline(file, line);)
        if (const size_t tab = line.find('\t'); tab != std::string::npos) feed.push_back(line.substr(tab + 1));
    std::vector<std::string> routes;
    while (!feed.empty() && routes.size() < 1000) routes.push_back(feed[routes.size() % feed.size()]);
    return routes;
}

// A track message of the kind the feed's routes name.
const std::vector<std::string> kDayTracks{
    "A DINIM 51/20 51/30 50/40 49/50 JOOPY",      "B RATSU 61/20 62/30 63/40 63/50 PIDSO",
    "D ERAKA 59/20 60/30 60/40 59/50 URTAK",      "E ERAKA 58/20 59/30 59/40 58/50 AVUTI",
    "F SUNOT 57/20 57/30 57/40 56/50 JANJO",      "V SUPRY 46/50 47/40 49/30 51/20 XETBO",
    "W RAFIN 45/50 47/40 49/30 51/20 ELSOX",
};

void ReadThousandRoutes(benchmark::State& state) {
    const std::vector<std::string> routes = ThousandFeedRoutes();
    const WaypointResolver fixes([](const std::string&) {});
    const OceanicArea area;
    const LoadedTracks tracks(kDayTracks);
    size_t entering = 0;
    for (auto _ : state) {
        entering = 0;
        for (const std::string& route : routes) entering += ReadFlightPlanRoute(route, fixes, area, tracks).entry ? 1 : 0;
        benchmark::DoNotOptimize(entering);
    }
    state.counters["routes"] = static_cast<double>(routes.size());
    state.counters["entering"] = static_cast<double>(entering);
}
BENCHMARK(ReadThousandRoutes)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace skua

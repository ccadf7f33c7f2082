// skua_feed_series: writes a series of network feeds from a real snapshot, each pilot
// flown on along its filed route at its ground speed, for tests and trials of the host and
// the workstations against traffic that moves.
//
//   skua_feed_series SNAPSHOT.json OUTPUT-FOLDER [--feeds 8] [--step-seconds 15]
//                    [--first-time UTC-SECONDS] [--offset CALLSIGN=NM]
//                    [--climb CALLSIGN=FEET]...
//
// writes OUTPUT-FOLDER/feed-000.json, feed-001.json, ... (an offset puts that pilot NM to
// the right of its course; negative, to the left; a climb moves its altitude from the
// second feed on).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "feed_series.h"

int main(int argc, char** argv) {
    using namespace skua::server::test;
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: skua_feed_series SNAPSHOT.json OUTPUT-FOLDER [--feeds 8] [--step-seconds 15]\n"
                     "                        [--first-time UTC-SECONDS] [--offset CALLSIGN=NM] [--climb CALLSIGN=FEET]...\n");
        return 2;
    }
    SeriesOptions options;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--feeds") {
            options.feeds = std::atoi(value.c_str());
        } else if (name == "--step-seconds") {
            options.stepSeconds = std::atoi(value.c_str());
        } else if (name == "--first-time") {
            options.firstFeedTime = std::atoll(value.c_str());
        } else if (name == "--offset" && value.find('=') != std::string::npos) {
            options.offsetsNm[value.substr(0, value.find('='))] = std::atof(value.c_str() + value.find('=') + 1);
        } else if (name == "--climb" && value.find('=') != std::string::npos) {
            options.climbsFt[value.substr(0, value.find('='))] = std::atof(value.c_str() + value.find('=') + 1);
        } else {
            std::fprintf(stderr, "skua_feed_series: unknown option %s\n", name.c_str());
            return 2;
        }
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file || options.feeds < 1 || options.stepSeconds < 1) {
        std::fprintf(stderr, "skua_feed_series: cannot read %s, or nothing to write\n", argv[1]);
        return 1;
    }
    std::ostringstream snapshot;
    snapshot << file.rdbuf();
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    const std::vector<std::string> feeds = FeedSeries(snapshot.str(), options);
    for (std::size_t i = 0; i < feeds.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "feed-%03zu.json", i);
        std::ofstream(folder / name, std::ios::binary) << feeds[i];
    }
    std::printf("%zu feeds written to %s\n", feeds.size(), folder.string().c_str());
    return 0;
}

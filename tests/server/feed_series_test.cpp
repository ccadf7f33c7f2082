// Traffic that moves: a series of feeds made from the real snapshot, served one after the
// other by a loopback HTTP server and read by the host as it reads the network's feed.
#include <atomic>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/loopback_server.h"
#include "feed/feed_source.h"
#include "feed_series.h"
#include "host_fixture.h"
#include "loopback_host.h"
#include "nav/dme.h"
#include "nav/oceanic_route.h"
#include "wire/positions_protocol.h"
#include "wire/service_protocol.h"

namespace skua::server::test {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kFirstFeedTime = 1'800'000'000;

std::string Snapshot() {
    std::ifstream file(std::string(SKUA_SERVER_TEST_DATA) + "/network-feed-v3-north-atlantic.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each feed of the series read by the host in turn, from a loopback HTTP server that
// answers each request with the next feed.
std::vector<std::shared_ptr<const PilotIndex>> ReadSeries(const std::vector<std::string>& feeds) {
    auto http = std::make_unique<httplib::Server>();
    auto served = std::make_shared<std::atomic<std::size_t>>(0);
    http->Get("/feed", [&feeds, served](const httplib::Request&, httplib::Response& res) {
        res.set_content(feeds[std::min<std::size_t>((*served)++, feeds.size() - 1)], "application/json");
    });
    skua::test::LoopbackServer server(std::move(http));
    FeedSource source("http://127.0.0.1:" + std::to_string(server.port()) + "/feed", 15s,
                      [](const std::string& line) {
                          // Only the notice of the first good read; anything else is a read gone wrong.
                          if (!line.starts_with("Network feed read: ")) ADD_FAILURE() << line;
                      },
                      FeedLimits{});
    std::vector<std::shared_ptr<const PilotIndex>> reads;
    for (std::size_t i = 0; i < feeds.size(); ++i) {
        EXPECT_TRUE(source.Refresh());
        reads.push_back(source.Pilots());
    }
    return reads;
}

// How far off its filed path a position is: the least detour that passing it adds to a leg.
double OffPathNm(const GeoPoint& at, const std::vector<PathPoint>& path) {
    double least = 1e9;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        least = std::min(least, GreatCircleDistanceNm(path[i].position, at) +
                                    GreatCircleDistanceNm(at, path[i + 1].position) -
                                    GreatCircleDistanceNm(path[i].position, path[i + 1].position));
    return least;
}

GeoPoint PositionOf(const PilotRecord& pilot) { return {pilot.latitudeDeg, pilot.longitudeDeg}; }

class FeedSeriesTest : public ::testing::Test {
protected:
    FeedSeriesTest() {
        SeriesOptions options;
        options.feeds = 4;
        options.firstFeedTime = kFirstFeedTime;
        plain = ReadSeries(FeedSeries(Snapshot(), options));
        options.offsetsNm = {{"KLM702", 29}, {"DAL48", -31}};
        options.climbsFt = {{"N752MC", 500}, {"ICE37B", -1000}};
        offset = ReadSeries(FeedSeries(Snapshot(), options));
    }
    std::vector<std::shared_ptr<const PilotIndex>> plain;
    std::vector<std::shared_ptr<const PilotIndex>> offset;
};

TEST_F(FeedSeriesTest, EachPilotFliesOnAtItsGroundSpeedAlongItsFiledPath) {
    const WaypointResolver fixes([](const std::string&) {});
    const OceanicArea area;
    const LoadedTracks tracks;
    ASSERT_EQ(plain.size(), 4u);
    ASSERT_EQ(plain[0]->Size(), 79u);
    int onPath = 0;
    int steps = 0, stepsAtGroundSpeed = 0;
    for (const auto& [key, first] : plain[0]->Pilots()) {
        const std::vector<PathPoint> path = ReadFlightPlanRoute(first.route, fixes, area, tracks).path;
        const bool flyingItsPath = path.size() >= 2 && OffPathNm(PositionOf(first), path) < 100;
        onPath += flyingItsPath ? 1 : 0;
        for (std::size_t step = 1; step < plain.size(); ++step) {
            const PilotRecord& before = *plain[step - 1]->Find(key);
            const PilotRecord& now = *plain[step]->Find(key);
            // The chord is shorter than the way flown where the path turns.
            const double flownNm = GreatCircleDistanceNm(PositionOf(before), PositionOf(now));
            const double expectedNm = first.groundspeedKt * 15.0 / 3600.0;
            EXPECT_LE(flownNm, expectedNm + 0.01) << key << " step " << step;
            ++steps;
            stepsAtGroundSpeed += std::abs(flownNm - expectedNm) <= 0.005 * expectedNm + 0.01 ? 1 : 0;
            EXPECT_EQ(now.lastUpdated - before.lastUpdated, 15) << key;
            if (flyingItsPath && step == 1) {
                EXPECT_LT(OffPathNm(PositionOf(now), path), OffPathNm(PositionOf(first), path) + 0.5) << key;
            }
        }
    }
    // The route reading knows the oceanic fixes and coordinates: the pilots over or near the
    // ocean are on their paths, those far inland are flown along their headings.
    EXPECT_GE(onPath, 10);
    EXPECT_GT(stepsAtGroundSpeed, steps * 9 / 10) << "only a step that turns at a path point flies a shorter chord";
    for (std::size_t step = 0; step < plain.size(); ++step)
        EXPECT_EQ(plain[step]->FeedTime(), kFirstFeedTime + 15 * static_cast<std::int64_t>(step));
}

TEST_F(FeedSeriesTest, AFlightGivenAnOffsetIsThatFarToTheSideOfItsCourse) {
    struct Case {
        const char* callsign;
        double offsetNm;
    } cases[] = {{"KLM702", 29}, {"DAL48", -31}, {"N225N", 0}};
    for (const Case& c : cases) {
        for (std::size_t step = 0; step < plain.size(); ++step) {
            const PilotRecord& onCourse = *plain[step]->Find(c.callsign);
            const PilotRecord& moved = *offset[step]->Find(c.callsign);
            EXPECT_NEAR(GreatCircleDistanceNm(PositionOf(onCourse), PositionOf(moved)), std::abs(c.offsetNm), 0.05)
                << c.callsign << " step " << step;
            if (c.offsetNm == 0) continue;
            // To the right of the course is 90 degrees clockwise from it.
            const double sideDeg = *GreatCircleCourseDeg(PositionOf(onCourse), PositionOf(moved));
            const double rightDeg = std::fmod(onCourse.headingDeg + 90.0 + 360.0, 360.0);
            const double offRightDeg = std::abs(std::remainder(sideDeg - rightDeg, 360.0));
            EXPECT_NEAR(offRightDeg, c.offsetNm > 0 ? 0 : 180, 2) << c.callsign;
        }
    }
}

TEST_F(FeedSeriesTest, AFlightGivenAClimbIsThatMuchHigherFromTheSecondFeedOn) {
    struct Case {
        const char* callsign;
        int climbFt;
    } cases[] = {{"N752MC", 500}, {"ICE37B", -1000}, {"KLM702", 0}};
    for (const Case& c : cases) {
        for (std::size_t step = 0; step < plain.size(); ++step) {
            const int climbed = offset[step]->Find(c.callsign)->altitudeFt - plain[step]->Find(c.callsign)->altitudeFt;
            EXPECT_EQ(climbed, step == 0 ? 0 : c.climbFt) << c.callsign << " step " << step;
        }
    }
}

TEST_F(FeedSeriesTest, ARealHostServesThePositionsOfItsLatestRead) {
    LoopbackHost host;
    host.AddController("alice");
    const std::string token = host.TokenFor("alice", "CORVEL");
    for (std::size_t step : {std::size_t{1}, std::size_t{3}}) {
        host.pilots = *offset[step];
        host.clock.AdvanceSeconds(15);
        const Result<PositionsReply> reply = ReadPositionsReply(
            host.Get(std::string(scripts::kPositions), Query({{std::string(query_keys::kToken), token}})).body);
        ASSERT_TRUE(reply) << reply.reason();
        EXPECT_EQ(reply->feedTime, kFirstFeedTime + 15 * static_cast<std::int64_t>(step));
        const auto klm = std::find_if(reply->pilots.begin(), reply->pilots.end(),
                                      [](const NetworkPosition& pilot) { return pilot.callsign == "KLM702"; });
        ASSERT_NE(klm, reply->pilots.end());
        const PilotRecord& read = *offset[step]->Find("KLM702");
        EXPECT_NEAR(klm->latDeg, read.latitudeDeg, 1e-4);
        EXPECT_NEAR(klm->lonDeg, read.longitudeDeg, 1e-4);
        EXPECT_EQ(klm->positionTime, read.lastUpdated);
    }
}

}  // namespace
}  // namespace skua::server::test

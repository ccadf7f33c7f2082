// The network's positions with real parts: the feed-series tool's feeds read by the real
// service host, the workstation's real window signed on to it. A held flight flown by the
// network over its next point is reported by itself, and the positions going stale are said.
#include <gtest/gtest.h>

#include "live_network.h"
#include "service_host_process.h"

namespace skua {
namespace {

// N752MC of the real snapshot, flown on along its filed route (... 61N050W 63N040W 64N030W
// 64N020W ...) at 442 kt, passes 63N040W between feeds 91 and 92 of the series: 1.5 NM
// before it in feed 91, 0.3 NM past it in feed 92, its positions 4 s older than the feeds.
constexpr const char* kCallsign = "N752MC";
constexpr int kFeedBefore = 91;
constexpr int kFeedPast = 92;
constexpr int kFeedLate = 93;
// The workstation's clock when feed 91 is read: N752MC passes 63N040W 12 s after its
// position of 14:14:56, at 14:15:08.
const DateTime kFeedBeforeUtc{2026, 12, 4, 14, 15, 0};

struct NetworkPositionsLiveTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(feeds.Write(kFeedLate + 1, kFeedBefore, UnixSeconds(kFeedBeforeUtc)));
        ASSERT_TRUE(feeds.Serve(kFeedBefore));
        ASSERT_TRUE(host.AddController("alice", "pebble"));
        ASSERT_TRUE(host.Start({"--feed-refresh", "5"}));
    }

    test::TempFolder hostFolder;
    test::FeedSeriesFiles feeds{hostFolder.path()};
    test::ServiceHostProcess host{hostFolder.path(), feeds.ServedFile()};
};

TEST_F(NetworkPositionsLiveTest, AHeldFlightSeenPassingItsNextPointIsReportedAndStalePositionsAreSaid) {
    test::LiveStation station(host.Address(), kFeedBeforeUtc);
    station.Do([&] {
        FlightSlot& f = station.ws().flights()[0];
        f.Flightnum = kCallsign;
        f.WPT1 = "6150";
        f.WPT1Z = "1333";
        f.FL = "350";
        f.Mach = "84";
        f.WPT2 = "6340";
        f.WPT2Z = "1415";
        f.WPT3 = "6430";
        f.EastWest = Direction::East;
        f.OrigDest = "KORDLTFM";
        f.Fplan = "RAYNR BRTMN TAAYZ TVC CANSO MEMSO MCKEE TOXIT 61N050W 63N040W 64N030W 64N020W 62N010W PEMOS";
    });
    ASSERT_TRUE(station.SignOn("alice"));

    // The first request, at the sign-on: the position of feed 91 arrives.
    ASSERT_TRUE(station.WaitFor([&] { return station.Latest(kCallsign).has_value(); }));
    EXPECT_EQ(station.Latest(kCallsign)->time, UnixSeconds(kFeedBeforeUtc) - 4);
    EXPECT_TRUE(station.HistoryLines(" APR/ ").empty()) << "not past 63N040W yet";

    // The network renews its feed; the workstation asks every 15 seconds until it has it.
    ASSERT_TRUE(feeds.Serve(kFeedPast));
    ASSERT_TRUE(station.StepUntil([&] { return !station.HistoryLines(" APR/ ").empty(); }, 4))
        << "no report; latest position at "
        << (station.Latest(kCallsign) ? station.Latest(kCallsign)->time - UnixSeconds(kFeedBeforeUtc) : -1);
    const std::vector<std::string> reports = station.HistoryLines(" APR/ ");
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = reports[0];
    // Over 63N040W at 1415; 64N030W next at the estimate from level and Mach, 64N020W after.
    EXPECT_EQ(report.rfind("1415 APR/ N752MC 6340 AT 1415 F350 M84 / EST 6430 AT ", 0), 0u) << report;
    EXPECT_EQ(report.substr(report.size() - 11), " /NEXT 6420") << report;
    EXPECT_NE(station.Log().find(report + "\r\n"), std::string::npos) << "the report is logged";
    const FlightSlot& f = station.ws().flights()[0];
    EXPECT_EQ(f.WPT1 + " " + f.WPT1Z + " " + f.WPT2 + " " + f.WPT3, "6340 1415 6430 6420");
    EXPECT_TRUE(station.HistoryLines("NETWORK POSITIONS STALE").empty());

    // The feeds come late: the host serves newer positions from a feed that is already more
    // than a minute behind the clock, which the workstation does not take; a minute after
    // its last fresh reply it says so, once.
    const NetworkFix last = *station.Latest(kCallsign);
    ASSERT_TRUE(feeds.Serve(kFeedLate));
    station.Advance(61);
    ASSERT_TRUE(station.WaitFor([&] { return !station.HistoryLines("NETWORK POSITIONS STALE").empty(); }));
    QTest::qWait(test::LiveStation::kHostTurnMs);  // the host has read the late feed
    station.Advance(test::FeedSeriesFiles::kStepSeconds);
    QTest::qWait(2000);  // asked at the next tick, and answered
    EXPECT_EQ(station.HistoryLines("NETWORK POSITIONS STALE").size(), 1u);
    EXPECT_EQ(station.Latest(kCallsign)->time, last.time);
    EXPECT_EQ(station.HistoryLines(" APR/ ").size(), 1u);
}

}  // namespace
}  // namespace skua

// The conformance alerts with real parts: the feed-series tool's feeds read by the real
// service host, the workstation's real window signed on to it. N752MC climbs 500 ft above
// its cleared level, ICE37B drifts to 15 NM right of its cleared leg, and N8HG, whom nobody
// holds, comes to the oceanic area over NICSO about twenty minutes out: each is said once,
// the two held flights are drawn orange and so is N8HG's cross, and a double-click on the
// cross opens a new flight for N8HG with its flight plan searched.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "live_network.h"
#include "service_host_process.h"
#include "views/network_redraw.h"
#include "views/plot_colours.h"

namespace skua {
namespace {

constexpr int kFeeds = 5;
const DateTime kFirstFeedUtc{2026, 12, 4, 14, 15, 0};

struct ConformanceLiveTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(feeds.Write(kFeeds, 0, UnixSeconds(kFirstFeedUtc),
                                {"--offset", "ICE37B=20", "--climb", "N752MC=500"}));
        ASSERT_TRUE(feeds.Serve(0));
        ASSERT_TRUE(host.AddController("alice", "pebble"));
        ASSERT_TRUE(host.Start({"--feed-refresh", "5"}));
    }

    // A held flight as cleared: level, last point and next point.
    static void Hold(FlightSlot& f, const char* callsign, const char* FL, const char* WPT1, const char* WPT2,
                     Direction direction) {
        f.Flightnum = callsign;
        f.FL = FL;
        f.Mach = "82";
        f.WPT1 = WPT1;
        f.WPT1Z = "1400";
        f.WPT2 = WPT2;
        f.WPT2Z = "1430";
        f.EastWest = direction;
    }

    // Pixels of orange (FF8000) in a part of the plot as painted, also where the text's
    // edges blend it into the black: red, half as much green, no blue.
    static int OrangePixels(const QImage& plot, const QRect& area) {
        int count = 0;
        for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), plot.height() - 1); ++y)
            for (int x = std::max(area.left(), 0); x <= std::min(area.right(), plot.width() - 1); ++x) {
                const QColor c = plot.pixelColor(x, y);
                count += c.red() >= 0x60 && std::abs(2 * c.green() - c.red()) <= 0x30 && c.blue() <= 0x20;
            }
        return count;
    }

    test::TempFolder hostFolder;
    test::FeedSeriesFiles feeds{hostFolder.path()};
    test::ServiceHostProcess host{hostFolder.path(), feeds.ServedFile()};
};

TEST_F(ConformanceLiveTest, LevelRouteAndNoClearanceAreSaidOnceDrawnOrangeAndTheCrossOpensTheSearchedForm) {
    test::LiveStation station(host.Address(), kFirstFeedUtc);
    Workstation& ws = station.ws();
    station.Do([&] {
        // N752MC at 33,899 ft in the snapshot, on its filed leg 61N050W-63N040W.
        Hold(ws.flights()[0], "N752MC", "340", "6150", "6340", Direction::East);
        // ICE37B westbound along the parallel 63.97N at 32,949 ft: 5 NM left of the great circle
        // 64N020W-64N030W it is cleared on, so 20 NM right of its own course is 15 NM right of it.
        Hold(ws.flights()[1], "ICE37B", "330", "6420", "6430", Direction::West);
    });
    ASSERT_TRUE(station.SignOn("alice"));
    ASSERT_TRUE(station.WaitFor([&] { return station.Latest("N752MC").has_value(); }));
    // Each next feed once the host has read it, asked for 15 seconds after the last as the
    // workstation does, so that the clock keeps step with the feeds.
    for (int k = 1; k < kFeeds; ++k) {
        const int64_t before = station.Latest("N752MC")->time;
        ASSERT_TRUE(feeds.Serve(k));
        QTest::qWait(test::LiveStation::kHostTurnMs);
        station.Advance(test::FeedSeriesFiles::kStepSeconds);
        ASSERT_TRUE(station.WaitFor([&] { return station.Latest("N752MC")->time > before; })) << "feed " << k;
    }

    const std::vector<std::string> level = station.HistoryLines(" LVL/ ");
    const std::vector<std::string> route = station.HistoryLines(" RTE/ ");
    const std::vector<std::string> uncleared = station.HistoryLines(" NCL/ ");
    ASSERT_EQ(level.size(), 1u);
    ASSERT_EQ(route.size(), 1u);
    ASSERT_EQ(uncleared.size(), 1u);
    EXPECT_EQ(level[0], "1415 LVL/ N752MC F344 CLEARED F340");
    EXPECT_EQ(route[0], "1415 RTE/ ICE37B 15NM RIGHT OF 6420-6430");
    // Its filed route enters the area at NICSO, which it reaches at 574 kt at 1436.
    EXPECT_EQ(uncleared[0], "1415 NCL/ N8HG NICSO 1436 NO CLEARANCE");
    const std::string log = station.Log();
    for (const std::string& line : {level[0], route[0], uncleared[0]})
        EXPECT_NE(log.find(line + "\r\n"), std::string::npos) << line;

    // On the plot, painted offscreen: both tags orange, and N8HG's cross with its callsign.
    station.Do([&] { ws.Click("cmdMap"); });
    auto* canvas = station.window.findChild<QWidget*>("picPlot");
    ASSERT_NE(canvas, nullptr);
    const QImage painted = canvas->grab().toImage().scaled(canvas->size());
    const PlotModel& plot = ws.plot();
    for (int slot : {0, 1}) {
        const DataTag* tag = plot.flights.ShownTag(slot, ws.flights());
        ASSERT_NE(tag, nullptr) << slot;
        const PlotBox box = TagBoxOf(plot, slot, *tag, station.measure);
        EXPECT_GT(OrangePixels(painted, QRect(box.left, box.top, box.width, box.height)), 10) << slot;
    }
    const NetworkCross* cross = nullptr;
    for (const NetworkCross& c : plot.picture.network.crosses)
        if (c.noClearance) cross = &c;
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->label, "N8HG");
    EXPECT_GT(OrangePixels(painted, QRect(cross->at.x - 4, cross->at.y - 4, 9, 9)), 4);
    EXPECT_EQ(plot.picture.SymbolOf(0)->colour, kDeviationColour);

    // Two clicks to its clearance: the double-click opens the form, searched at once.
    QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(cross->at.x, cross->at.y));
    EXPECT_TRUE(ws.screen().Frame1.visible);
    EXPECT_EQ(ws.screen().txtFlightnum.text, "N8HG");
    ASSERT_TRUE(station.WaitFor([&] { return !ws.screen().txtFplan.text.empty(); })) << "the search's reply";
    EXPECT_NE(ws.screen().txtFplan.text.find("48N050W"), std::string::npos) << ws.screen().txtFplan.text;
    EXPECT_TRUE(station.dialogs.asked.empty()) << "no question, no box";
    EXPECT_EQ(station.HistoryLines("MESG/ N8HG Located in ").size(), 1u);
}

}  // namespace
}  // namespace skua

/*
 * Tests the network traffic layer of the plot. Pilots the network reports that match a held flight
 * become squares, and every other recent pilot on the plot becomes a cross, labelled with another
 * facility's name when it holds the pilot. Sees adds positions to pilots. Drawn applies the whole
 * list to NetworkTraffic, redraws the plot and only then runs NetworkRedraw::Draw, so the crosses'
 * callsigns are placed among tags and fix names already drawn. Pixel checks use the 1160 by 630
 * plot of PlotFixture, whose left edge is 63W and top edge 65N.
 */
#include "views/network_redraw.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "../support/network_sky.h"
#include "plot_fixture.h"

namespace skua {
namespace {

struct NetworkRedrawTest : test::PlotFixture {
    NetworkTraffic traffic;
    NetworkRedraw network;
    std::vector<NetworkPosition> pilots;

    void Sees(const std::string& callsign, double latDeg, double lonDeg, int ageSeconds = 10,
              const std::string& holder = "") {
        // Each position is stamped ageSeconds before the fake clock; the other reported values are
        // the same for every pilot, and holder is empty when no facility holds it.
        pilots.push_back(test::PositionOf(callsign, {{latDeg, lonDeg}, 35000, 480, 270, test::ClockNow() - ageSeconds},
                                          holder));
    }
    const NetworkMarks& Drawn() {
        // Drawn returns a reference into plot.picture.network, which the next call overwrites.
        traffic.Apply({test::ClockNow(), pilots}, test::ClockNow());
        Redraw();
        network.Draw(ctx, traffic, test::ClockNow(), plot);
        return plot.picture.network;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const NetworkCross& c : plot.picture.network.crosses) labels.push_back(c.label);
        // Sorted so comparisons do not depend on the order in which crosses are drawn.
        std::sort(labels.begin(), labels.end());
        return labels;
    }
};

TEST_F(NetworkRedrawTest, AHeldFlightSeenByTheNetworkGetsItsSquareAndALineWhenFarFromItsSymbol) {
    AddFlight(0, "BAW12", 50, -30);
    AddFlight(1, "DAL45", 52, -40);
    AddFlight(2, "UAL7", 54, -20);
    Sees("BAW12", 50, -30.05);  // 2 NM from its symbol
    Sees("DAL45", 52, -40.5);   // 18 NM
    Sees("UAL7", 54, -21, 125); // two minutes old
    const NetworkMarks& marks = Drawn();
    // UAL7's 125-second-old position draws nothing, so only two squares remain.
    ASSERT_EQ(marks.squares.size(), 2u);
    // At 20 pixels a degree of longitude and 30 of latitude, x = (63 - 30.05) * 20 = 659 and y =
    // (65 - 50) * 30 = 450.
    EXPECT_EQ(marks.squares[0].at, (PlotPoint{659, 450}));
    EXPECT_FALSE(marks.squares[0].lineToSymbol);
    EXPECT_EQ(marks.squares[0].colour, kSymbolColour);
    EXPECT_EQ(marks.squares[1].at, (PlotPoint{450, 390}));
    // DAL45 at 40.5W is 18 NM off, far enough for a line; its square is at (63 - 40.5) * 20 = 450,
    // and its symbol at 40W is at 460.
    EXPECT_TRUE(marks.squares[1].lineToSymbol);
    EXPECT_EQ(marks.squares[1].symbol, (PlotPoint{460, 390}));
    EXPECT_TRUE(marks.crosses.empty()) << "held flights are no crosses";
}

TEST_F(NetworkRedrawTest, EveryOtherPilotOnThePlotIsACrossWithTheFacilityHoldingIt) {
    ctx.state.FacilityID = "EGGX TRACK A";
    AddFlight(0, "BAW12", 50, -30);
    Sees("BAW12", 50, -30);
    Sees("DAL45", 55, -40);
    Sees("ACA9", 56, -45, 10, "CZQX");
    Sees("UAL1", 57, -35, 10, "EGGX");      // held here, handed on: no facility shown
    Sees("ICE5", 70, -20);                  // north of the plot
    Sees("KLM3", 50, -50, 130);             // not seen for two minutes
    Drawn();
    // ICE5 (north of 65N) and KLM3 (130 seconds old) are missing; BAW12 is held and draws a
    // square, and only ACA9's holder differs from EGGX, the first word of the own facility.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"ACA9 CZQX", "DAL45", "UAL1"}));
    for (const NetworkCross& c : plot.picture.network.crosses) {
        if (c.label == "DAL45") {
            EXPECT_EQ(c.at, (PlotPoint{460, 300}));
        }
    }

    ctx.settings.networkTraffic = false;
    Drawn();
    EXPECT_TRUE(plot.picture.network.crosses.empty()) << "Network Traffic unchecked";
    EXPECT_EQ(plot.picture.network.squares.size(), 1u) << "the squares stay";
}

TEST_F(NetworkRedrawTest, ACrossesCallsignIsWrittenOnlyWhereItCoversNoTagSymbolOrFixName) {
    AddFlight(0, "BAW12", 50, -30);
    Redraw();
    const PlotProjection projection = CurrentProjection(s, plot.view);
    // A fix's name written well away from the flight, and a spot in the middle of it.
    const PlotPoint flight = projection.Project(50, -30);
    const auto fixName = std::find_if(plot.picture.labels.begin(), plot.picture.labels.end(), [&](const PlotLabel& l) {
        return l.text.size() >= 4 && std::abs(l.corner.x - flight.x) > 100;
    });
    ASSERT_NE(fixName, plot.picture.labels.end());
    const PlotLabel covered = *fixName;
    const int halfWidth = static_cast<int>(covered.text.size()) * plot.labelMetrics.charWidth / 2;
    const GeoPoint onTheName =
        projection.Unproject(covered.corner.x + halfWidth, covered.corner.y + plot.labelMetrics.height / 2);

    // Three crosses are set up: one clear of everything, one on BAW12's symbol and one on the
    // centre of the fix name found above.
    Sees("DAL45", 46.5, -41.5);                         // open ocean
    Sees("ACA9", 50.02, -30.02);                        // on the held flight's symbol
    Sees("UAL1", onTheName.latDeg, onTheName.lonDeg);  // on the fix's name
    Drawn();
    std::map<std::string, PlotLabel> callsigns;
    for (const PlotLabel& l : plot.picture.labels)
        if (l.colour == kNetworkTrafficColour) callsigns[l.text] = l;
    ASSERT_EQ(callsigns.size(), 1u) << "only the callsign that covers nothing";
    ASSERT_TRUE(callsigns.contains("DAL45"));
    const PlotPoint cross = projection.Project(46.5, -41.5);
    EXPECT_EQ(callsigns["DAL45"].corner, (PlotPoint{cross.x + kNetworkCrossArm + 2, cross.y - plot.labelMetrics.height / 2}))
        << "right of its cross";
    // The arm plus two pixels puts the callsign right of the cross, and half the label height
    // centres it on the cross vertically.
    EXPECT_EQ(plot.picture.network.crosses.size(), 3u) << "every cross is drawn, with its callsign or without";
    EXPECT_NE(std::find_if(plot.picture.labels.begin(), plot.picture.labels.end(),
                           [&](const PlotLabel& l) { return l.text == covered.text && l.corner == covered.corner; }),
              plot.picture.labels.end())
        << "the fix's name stays";
}

// DLH400 and UAL9 nobody holds, their filed routes entering the area over 50W at 50N:
// DLH400 20 minutes out (alerted as coming without a clearance), UAL9 an hour out.
TEST_F(NetworkRedrawTest, APilotComingWithoutAClearanceIsAnOrangeCrossShownEvenWithTheTrafficHidden) {
    for (auto [callsign, lonDeg] : {std::pair{"DLH400", -55.0}, std::pair{"UAL9", -65.0}}) {
        Sees(callsign, 50, lonDeg);
        pilots.back().entryPoint = "5050";
        pilots.back().hasCrossing = true;
        pilots.back().crossingLatDeg = 50;
        pilots.back().crossingLonDeg = -50;
    }
    Sees("ACA9", 56, -45, 10, "CZQX");
    ConformanceAlerts alerts;
    const OceanicArea area;
    plot.conformance = &alerts;
    traffic.Apply({test::ClockNow(), pilots}, test::ClockNow());
    // Check runs at 1415 with the same resolver, area and history the plot uses, so DLH400 is
    // flagged before anything is drawn.
    alerts.Check(ctx.flights, traffic, {resolver, area, ctx.history}, {}, DateTime{2026, 12, 4, 14, 15, 0});
    ASSERT_TRUE(alerts.NoClearance("DLH400"));

    const auto shown = [&] {
        std::vector<std::string> crosses;
        for (const NetworkCross& c : Drawn().crosses)
            crosses.push_back(c.label + (c.noClearance ? " orange" : " grey"));
        std::sort(crosses.begin(), crosses.end());
        return crosses;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"ACA9 CZQX grey", "DLH400 orange"})) << "UAL9 is west of the plot";
    ctx.settings.networkTraffic = false;
    EXPECT_EQ(shown(), (std::vector<std::string>{"DLH400 orange"})) << "Network Traffic unchecked";
    // With traffic hidden the no-clearance cross is the only one left, so index 0 is DLH400.
    const NetworkCross& cross = plot.picture.network.crosses[0];
    EXPECT_EQ(cross.Colour(), kDeviationColour);
    const auto callsign = std::find_if(plot.picture.labels.begin(), plot.picture.labels.end(),
                                       [](const PlotLabel& l) { return l.text == "DLH400"; });
    ASSERT_NE(callsign, plot.picture.labels.end());
    EXPECT_EQ(callsign->colour, kDeviationColour) << "its callsign orange too";

    // A double-click finds it on its cross or its callsign, not beside them.
    const struct {
        int dx, dy;
        bool found;
    } clicks[] = {{0, 0, true}, {-6, 6, true}, {20, 0, true}, {-7, 0, false}, {0, -7, false}, {60, 0, false}};
    for (const auto& c : clicks)
        EXPECT_EQ(NoClearanceCrossAt(plot, {cross.at.x + c.dx, cross.at.y + c.dy}),
                  c.found ? std::optional<std::string>("DLH400") : std::nullopt)
            << c.dx << "," << c.dy;
}

TEST(CrossLabel, NamesTheFacilityOfAnotherController) {
    struct Case {
        const char* holder;
        const char* own;
        const char* label;
    } cases[] = {
        {"", "EGGX", "DAL45"},           {"CZQX", "EGGX", "DAL45 CZQX"},   {"EGGX", "EGGX", "DAL45"},
        {"EGGX", "EGGX TRACK A", "DAL45"}, {"EGG", "EGGX", "DAL45 EGG"},   {"CZQX", "", "DAL45 CZQX"},
    };
    for (const Case& c : cases) {
        NetworkPilot pilot;
        pilot.callsign = "DAL45";
        pilot.holder = c.holder;
        std::string label;
        // The holder is added after a space unless it is empty or equals the own facility or that
        // facility's first word. A mere prefix, EGG of EGGX, is still named, and with no own
        // facility every holder is shown.
        CrossLabel(pilot, c.own, label);
        EXPECT_EQ(label, c.label) << c.holder << " / " << c.own;
    }
}

}  // namespace
}  // namespace skua

#include "ops/oceanic_route_fill.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "ops/clearance_entry.h"

namespace skua {
namespace {

struct OceanicRouteFillTest : test::ContextFixture {
    WaypointResolver fixes{ReportUnidentifiedWaypoints(ctx.history, fakes.clock)};
    OceanicArea area;

    void SetUp() override {
        ctx.state.NATLines[0] = "A SUNOT 5720/20 5830/30 5840/40 5750/50 PORGY HO\r";
        ctx.state.NATLines[1] = "W DORYY 5650 5740 5830 5820 ATSIX\r";
        ctx.state.NATLoaded = true;
        cmdNew_Click(ctx);
    }

    std::vector<std::string> Boxes() const {
        return {s.txtWPT1.text, s.txtWPT2.text, s.txtWPT3.text, std::to_string(s.opt1West.value),
                std::to_string(s.opt1East.value), s.txtMach.text, s.txtTrack.text};
    }
};

TEST_F(OceanicRouteFillTest, ATrackLetterFillsTheRouteAndTheDirection) {
    s.txtTrack.text = "a";
    txtTrack_Change(ctx, fixes, area);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SUNOT", "5720/20", "5830/30", "1", "0", "", "a"}));

    cmdNew_Click(ctx);
    s.txtTrack.text = "W";
    txtTrack_Change(ctx, fixes, area);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"DORYY", "5650", "5740", "0", "1", "", "W"}));
}

TEST_F(OceanicRouteFillTest, ATrackLetterFillsNothingUnlessEverythingIsInPlace) {
    struct Case {
        const char* meaning;
        void (*prepare)(StationContext&);
    } cases[] = {
        {"a reporting point typed", [](StationContext& c) { c.screen.txtWPT1.text = "MALOT"; }},
        {"a next point typed", [](StationContext& c) { c.screen.txtWPT2.text = "5320"; }},
        {"no such track", [](StationContext& c) { c.screen.txtTrack.text = "Q"; }},
        {"more than a letter", [](StationContext& c) { c.screen.txtTrack.text = "AB"; }},
        {"no track message", [](StationContext& c) { c.state.NATLoaded = false; }},
        {"a flight opened for a report", [](StationContext& c) { c.state.EntryMode = EntryMode::Edit; }},
    };
    for (const Case& c : cases) {
        cmdNew_Click(ctx);
        s.txtTrack.text = "A";
        ctx.state.NATLoaded = true;
        c.prepare(ctx);
        const std::vector<std::string> before = Boxes();
        txtTrack_Change(ctx, fixes, area);
        EXPECT_EQ(Boxes(), before) << c.meaning;
    }
}

TEST_F(OceanicRouteFillTest, AFlightPlanFillsOnlyTheEmptyBoxes) {
    s.txtFplan.text = "EGLL BEXET/M084F360 MALOT/M085F370 53N020W 53N030W 52N040W NATA TUDEP";
    s.txtWPT2.text = "5320";
    s.opt1East.value = 1;
    FillFromFlightPlan(ctx, fixes, area);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"MALOT", "5320", "5330", "0", "1", "85", "A"}));
    EXPECT_TRUE(s.listHistory.lines.empty());
}

TEST_F(OceanicRouteFillTest, ARouteThatNeverEntersFillsNothingAndSaysSo) {
    s.txtFlightnum.text = "baw12";
    s.txtFplan.text = "EGLL DCT BPK UL9 BEXET KESIX";
    FillFromFlightPlan(ctx, fixes, area);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"", "", "", "0", "0", "", ""}));
    EXPECT_EQ(s.listHistory.lines.back(), "MESG/ BAW12 ROUTE DOES NOT ENTER THE OCEANIC AREA");
    EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1);
}

}  // namespace
}  // namespace skua

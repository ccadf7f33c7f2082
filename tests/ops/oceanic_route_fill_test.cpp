/*
 * Tests filling the new-clearance form's route boxes from a NAT track letter or from the
 * flight-plan text. SetUp loads three track lines and opens a new form. Boxes gathers the seven
 * values each check compares: the three points, the west and east options, Mach and track.
 * FillFromFlightPlan fills only boxes that are still empty and writes a MESG line to the history
 * when it cannot go on.
 */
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
        // Each line is the letter followed by its points, ending in \r.
        ctx.state.NATLines[0] = "A SUNOT 5720/20 5830/30 5840/40 5750/50 PORGY HO\r";
        ctx.state.NATLines[1] = "W DORYY 5650 5740 5830 5820 ATSIX\r";
        ctx.state.NATLines[2] = "C DINIM 51/20 51/30 50/40 50/50 TUDEP\r";
        ctx.state.NATLoaded = true;
        cmdNew_Click(ctx);
    }

    std::vector<std::string> Boxes() const {
        return {s.txtWPT1.text, s.txtWPT2.text, s.txtWPT3.text, std::to_string(s.opt1West.value),
                std::to_string(s.opt1East.value), s.txtMach.text, s.txtTrack.text};
    }
    // Returns "" when the history is empty, so the check needs no separate size test.
    std::string LastHistoryLine() const { return s.listHistory.lines.empty() ? "" : s.listHistory.lines.back(); }
};

TEST_F(OceanicRouteFillTest, ATrackLetterFillsTheRouteAndTheDirection) {
    s.txtTrack.text = "a";
    txtTrack_Change(ctx, fixes, area);
    // Track A's first three points fill the route and set the west option. Mach stays empty and
    // the letter stays lowercase as typed.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SUNOT", "5720/20", "5830/30", "1", "0", "", "a"}));

    cmdNew_Click(ctx);
    s.txtTrack.text = "W";
    txtTrack_Change(ctx, fixes, area);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"DORYY", "5650", "5740", "0", "1", "", "W"}));
}

TEST_F(OceanicRouteFillTest, ATrackLetterFillsNothingUnlessEverythingIsInPlace) {
    // Each case breaks one condition: a typed next point, an unknown letter, two letters, no
    // message loaded, or a form opened for a report. The boxes must stay exactly as they were.
    struct Case {
        const char* meaning;
        void (*prepare)(StationContext&);
    } cases[] = {
        {"a next point typed", [](StationContext& c) { c.screen.txtWPT2.text = "5320"; }},
        {"no such track", [](StationContext& c) { c.screen.txtTrack.text = "Q"; }},
        {"more than a letter", [](StationContext& c) { c.screen.txtTrack.text = "AB"; }},
        {"no track message", [](StationContext& c) { c.state.NATLoaded = false; }},
        {"a flight opened for a report", [](StationContext& c) { c.state.EntryMode = EntryMode::Edit; }},
    };
    for (const Case& c : cases) {
        cmdNew_Click(ctx);
        s.txtTrack.text = "A";
        // Restored on each pass because an earlier case cleared it.
        ctx.state.NATLoaded = true;
        c.prepare(ctx);
        const std::vector<std::string> before = Boxes();
        txtTrack_Change(ctx, fixes, area);
        EXPECT_EQ(Boxes(), before) << c.meaning;
    }
}

TEST_F(OceanicRouteFillTest, ATrackLetterAfterTheEntryFillsOnlyTheBoxesStillEmpty) {
    s.txtWPT1.text = "SUNOT";
    s.opt1East.value = 1;
    s.txtTrack.text = "A";
    txtTrack_Change(ctx, fixes, area);
    // The typed SUNOT and the east option are kept; only WPT2 and WPT3 come from the track.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SUNOT", "5720/20", "5830/30", "0", "1", "", "A"}));
}

TEST_F(OceanicRouteFillTest, AFlightPlanFillsOnlyTheEmptyBoxes) {
    s.txtFplan.text = "EGLL BEXET/M084F360 MALOT/M085F370 53N020W 53N030W 52N040W NATA TUDEP";
    s.txtWPT2.text = "5320";
    s.opt1East.value = 1;
    FillFromFlightPlan(ctx, fixes, area);
    // MALOT is taken as the reporting point and gives Mach 85 from /M085F370. The typed 5320 and
    // the east option stay, WPT3 becomes 5330, and NATA names track A. Nothing is missing, so no
    // history line is written.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"MALOT", "5320", "5330", "0", "1", "85", "A"}));
    EXPECT_TRUE(s.listHistory.lines.empty());
}

TEST_F(OceanicRouteFillTest, TheHistorySaysWhyAFlightPlanFillsNoMore) {
    struct Case {
        const char* meaning;
        const char* route;
        bool messageLoaded;
        std::vector<std::string> boxes;
        const char* line;
    } cases[] = {
        {"no flight plan", "", true, {"", "", "", "0", "0", "", ""}, "MESG/ BAW12 HAS NO FLIGHT PLAN"},
        {"a flight plan of blanks only", " \t\r\n", true, {"", "", "", "0", "0", "", ""}, "MESG/ BAW12 HAS NO FLIGHT PLAN"},
        {"a route that never enters", "EGLL DCT BPK UL9 BEXET KESIX", true, {"", "", "", "0", "0", "", ""},
         "MESG/ BAW12 ROUTE DOES NOT ENTER THE OCEANIC AREA"},
        {"a track the message does not hold", "KESIX DINIM/M083F350 NATQ TUDEP", true,
         {"DINIM", "", "", "1", "0", "83", "Q"}, "MESG/ BAW12 TRACK Q NOT LOADED"},
        {"a track word and no message", "DINIM/M083F350 NAT A TUDEP", false, {"DINIM", "", "", "1", "0", "83", "A"},
         "MESG/ BAW12 TRACK A NOT LOADED"},
        {"a track not loaded on a route that never enters", "BPK NATA KESIX", false, {"", "", "", "0", "0", "", "A"},
         "MESG/ BAW12 TRACK A NOT LOADED"},
    };
    // Each case starts from a new form and an empty history; the lowercase callsign appears
    // upper-cased in the line.
    for (const Case& c : cases) {
        cmdNew_Click(ctx);
        s.listHistory.Clear();
        ctx.state.NATLoaded = c.messageLoaded;
        s.txtFlightnum.text = "baw12";
        s.txtFplan.text = c.route;
        FillFromFlightPlan(ctx, fixes, area);
        EXPECT_EQ(Boxes(), c.boxes) << c.meaning;
        EXPECT_EQ(LastHistoryLine(), c.line) << c.meaning;
        // The history's current line follows the new last line.
        EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1) << c.meaning;
    }
}

TEST_F(OceanicRouteFillTest, OnceTheMessageIsLoadedTheTrackFillsTheBoxesStillEmpty) {
    struct Case {
        const char* meaning;
        void (*again)(StationContext&, const WaypointResolver&, const OceanicArea&);
    } cases[] = {
        {"a second search", [](StationContext& c, const WaypointResolver& f, const OceanicArea& a) { FillFromFlightPlan(c, f, a); }},
        {"the letter typed again",
         [](StationContext& c, const WaypointResolver& f, const OceanicArea& a) {
             c.screen.txtTrack.text = "c";
             txtTrack_Change(c, f, a);
         }},
    };
    for (const Case& c : cases) {
        cmdNew_Click(ctx);
        ctx.state.NATLoaded = false;
        // With no message loaded, the entry point, direction, Mach 82 and letter C are filled, but
        // not the points after.
        s.txtFplan.text = "EGLL BEXET/M082F360 DINIM NATC TUDEP YQX";
        FillFromFlightPlan(ctx, fixes, area);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"DINIM", "", "", "1", "0", "82", "C"})) << c.meaning;

        ctx.state.NATLoaded = true;
        c.again(ctx, fixes, area);
        // Once loaded, track C fills the two empty points, with 51/20 and 51/30 as 5120 and 5130;
        // the track box keeps whatever was typed, so it is compared with itself.
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"DINIM", "5120", "5130", "1", "0", "82", s.txtTrack.text}))
            << c.meaning;
    }
}

}  // namespace
}  // namespace skua

/*
 * Tests the text lists built from the flight table: the main list grouped by level, the
 * alphabetical list, the time list and the inbound list, plus the commands that show them. Put
 * fills a chosen slot with a standard westbound flight on track A, and tests then change single
 * fields such as level, track, handoff state or the inbound flag. MainListShape cuts the main list
 * down to callsign columns and separator markers, so tests can check where a flight lands without
 * repeating whole lines. Other tests set the fake clock and compare the exact lines against
 * expected strings.
 */
#include "views/flight_lists.h"

#include <gtest/gtest.h>

#include "../support/context_fixture.h"

namespace skua {
namespace {

using Lines = std::vector<std::string>;

struct FlightListsTest : test::ContextFixture {

    // A held westbound flight on track A, next point 5030 at `estimate`.
    FlightSlot& Put(int slot, const std::string& callsign, const std::string& fl, const std::string& estimate = "1234") {
        // Put writes into the slot without clearing it, so fields it does not set (Notes,
        // HandoffState, Inbound) keep whatever an earlier call left there; a loop that reuses a
        // slot must clear it first.
        FlightSlot& f = ctx.flights[slot];
        f.Flightnum = callsign;
        f.FL = fl;
        f.Mach = "82";
        f.WPT1 = "5020";
        // WPT1Z is the time the time list shows for an inbound flight with no own estimate (INB2
        // below reads 1145), while WPT2Z is the estimate shown for held flights.
        f.WPT1Z = "1145";
        f.WPT2 = "5030";
        f.WPT2Z = estimate;
        f.Track = "A";
        f.EastWest = Direction::West;
        return f;
    }
    // The flight lines of the main list, in order, with "|" for each group separator and
    // "V" for the divider; header, blank line and closing line left out.
    Lines MainListShape() {
        Lines shape;
        // Eight characters keep the callsign column, which is padded to ten, so "TEST" reads "TEST
        // ". The lone " " line after the divider is dropped with the header and the closing line.
        for (const std::string& line : MainListLines(ctx.flights)) {
            if (line == kLevelGroupSeparator) shape.push_back("|");
            else if (line == kLowerSectionDivider) shape.push_back("V");
            else if (line != kListHeader && line != " " && line != kLowerSectionEnd) shape.push_back(line.substr(0, 8));
        }
        return shape;
    }
};

TEST_F(FlightListsTest, FixedLinesHaveTheirWidths) {
    // The separator is two characters wider than the other fixed lines because of its trailing
    // space; the divider's two V marks sit at zero-based columns 47 and 55.
    EXPECT_EQ(std::string(kListHeader).size(), 69u);
    EXPECT_EQ(std::string(kLevelGroupSeparator).size(), 71u);
    EXPECT_EQ(std::string(kLevelGroupSeparator).back(), ' ');
    EXPECT_EQ(std::string(kLowerSectionDivider).size(), 69u);
    EXPECT_EQ(std::string(kLowerSectionDivider).find('V'), 47u);
    EXPECT_EQ(std::string(kLowerSectionDivider).rfind('V'), 55u);
    EXPECT_EQ(std::string(kLowerSectionEnd), std::string(69, '='));
}

TEST_F(FlightListsTest, EmptyTableGivesTheFixedLinesOnly) {
    // With no flights the main list still holds the header, the divider and the blank line, but no
    // closing line, which appears only once the lower section has a flight (see the whole-text
    // test).
    EXPECT_EQ(MainListLines(ctx.flights), (Lines{kListHeader, kLowerSectionDivider, " "}));
    EXPECT_EQ(AlphaListLines(ctx.flights), (Lines{kListHeader}));
    EXPECT_TRUE(TimeListLines(ctx.flights).empty());
    EXPECT_TRUE(InboundListLines(ctx.flights).empty());
}

TEST_F(FlightListsTest, MainListWholeText) {
    Put(0, "LOW1", "250");
    Put(1, "TST123", "350").Notes = "REQ 370";
    Put(2, "NODIR", "350").EastWest = Direction::None;
    Put(3, "NODIR2", "").EastWest = Direction::None;
    // Levels that form a group go above the divider with the track letter, or "?" when the flight
    // has no direction. Every other flight goes below it with "*" in place of the track letter. An
    // empty level prints "----", FL "250" prints F250, Mach "82" prints M082, and Notes follow
    // after two spaces.
    const Lines expected{
        kListHeader,
        "TST123    5030   1234  F350  M082  AW...  REQ 370",
        "NODIR     5030   1234  F350  M082  A?...",
        kLevelGroupSeparator,
        kLowerSectionDivider,
        " ",
        "LOW1      5030   1234  F250  M082  *W...",
        "NODIR2    5030   1234  ----  M082  * ...",
        kLowerSectionEnd,
    };
    EXPECT_EQ(MainListLines(ctx.flights), expected);
}

TEST_F(FlightListsTest, MainListPlacesEachFlightByLevelAndRoute) {
    struct Case {
        const char* name;
        const char* fl;
        const char* track;
        Lines shape;
    } cases[] = {
        {"FL410 heads the level groups", "410", "A", {"TEST    ", "|", "V"}},
        {"FL290 is the last group", "290", "A", {"TEST    ", "|", "V"}},
        {"FL411 is below", "411", "A", {"V", "TEST    "}},
        {"FL289 is below", "289", "A", {"V", "TEST    "}},
        {"no level is below", "", "A", {"V", "TEST    "}},
        {"a random route is below", "350", "RR", {"V", "TEST    "}},
        {"a random route typed in lower case is below only", "350", "rr", {"V", "TEST    "}},
        {"FL355 is on no ten and listed nowhere", "355", "A", {"V"}},
        {"a fraction of a level counts its whole part", "350.7", "A", {"TEST    ", "|", "V"}},
        {"a level that is no number reads as 0", "ABC", "A", {"V", "TEST    "}},
    };
    // Slot 5 is cleared for each case so a field set by the previous case cannot carry over.
    for (const Case& c : cases) {
        ctx.flights.ClearSlot(5);
        Put(5, "TEST", c.fl).Track = c.track;
        EXPECT_EQ(MainListShape(), c.shape) << c.name;
    }
}

TEST_F(FlightListsTest, MainListGroupsFromHighToLowAndSlotOrderWithin) {
    Put(0, "B330", "330");
    Put(1, "C290", "290");
    Put(2, "ODD", "FL?");  // an odd level does not stop the list
    Put(3, "A410", "410");
    Put(4, "D330", "330");
    Put(6, "E450", "450");
    // Groups run from high to low and keep slot order inside a group (B330 in slot 0 before D330
    // in slot 4). "FL?" reads as 0 and, like FL450 above the top group, goes below in slot order.
    EXPECT_EQ(MainListShape(), (Lines{"A410    ", "|", "B330    ", "D330    ", "|", "C290    ", "|", "V", "ODD     ",
                                      "E450    "}));
}

TEST_F(FlightListsTest, OnlyHeldFlightsAreListed) {
    Put(0, "OWN", "350");
    Put(1, "PENDING", "350").HandoffState = HandoffState::Pending;
    Put(2, "ACCEPTED", "350").HandoffState = HandoffState::Accepted;
    Put(3, "SENT", "350").HandoffState = HandoffState::HandedOff;
    Put(4, "INB", "350").Inbound = 1;
    ctx.flights[4].HandoffState = HandoffState::HandedOff;
    // Only flights with no handoff state, or an accepted one, reach the main list; pending and
    // handed-off flights are left out.
    EXPECT_EQ(MainListShape(), (Lines{"OWN     ", "ACCEPTED", "|", "V"}));
    // Three lines are the header plus OWN and ACCEPTED; the time list has no header, so its two
    // lines are the flights themselves, and the handed-off inbound flight is absent from the
    // inbound list too.
    EXPECT_EQ(AlphaListLines(ctx.flights).size(), 3u);
    EXPECT_EQ(TimeListLines(ctx.flights).size(), 2u);
    EXPECT_TRUE(InboundListLines(ctx.flights).empty());
}

TEST_F(FlightListsTest, ListCommandShowsTheListAlone) {
    ctx.screen.Frame1.visible = true;
    ctx.screen.Frame2.visible = false;
    ctx.screen.picPlot.visible = true;
    ctx.screen.List1Alpha.visible = true;
    Put(0, "TST1", "350");
    cmdList_Click(ctx);
    // The list command hides Frame1 and raises Frame2 above it. It shows List1 alone, filled with
    // exactly what MainListLines returns. The alpha command then swaps List1 for List1Alpha.
    EXPECT_FALSE(s.Frame1.visible);
    EXPECT_TRUE(s.Frame2.visible);
    EXPECT_GT(s.Frame2.z, s.Frame1.z);
    EXPECT_TRUE(s.List1.visible);
    EXPECT_FALSE(s.List1Alpha.visible || s.listTransfers.visible || s.picPlot.visible || s.txtNATS.visible);
    EXPECT_EQ(s.List1.lines, MainListLines(ctx.flights));

    cmdViewAlpha_Click(ctx);
    EXPECT_TRUE(s.List1Alpha.visible);
    EXPECT_FALSE(s.List1.visible || s.listTransfers.visible || s.picPlot.visible || s.txtNATS.visible);
    EXPECT_EQ(s.List1Alpha.lines, (Lines{kListHeader, "TST1      5030   1234  F350  M082  AW..."}));
}

TEST_F(FlightListsTest, AlphabeticalListSortsByCallsignIgnoringCase) {
    Put(0, "SAS9", "350");
    Put(1, "aca1", "").EastWest = Direction::None;
    Put(2, "BAW12", "370");
    Put(3, "BAW1", "370");
    cmdViewAlpha_Click(ctx);
    // Case is ignored, so "aca1" comes before "BAW1", and a callsign that is a prefix of another
    // sorts first (BAW1 before BAW12).
    EXPECT_EQ(ctx.screen.List1Alpha.lines, (Lines{
                                               kListHeader,
                                               "aca1      5030   1234  ----  M082  * ...",
                                               "BAW1      5030   1234  F370  M082  AW...",
                                               "BAW12     5030   1234  F370  M082  AW...",
                                               "SAS9      5030   1234  F350  M082  AW...",
                                           }));
}

TEST_F(FlightListsTest, TimeListLinesAndOrder) {
    Put(0, "LATE", "350", "1300");
    Put(1, "NOEST", "350", "");
    Put(2, "EARLY", "350", "930");
    FlightSlot& inb = Put(3, "TST456", "350");
    inb.Inbound = 1;
    inb.WPT1 = "CYMON";
    inb.WPT1Z = "1234";
    FlightSlot& noLevel = Put(4, "INB2", "");
    noLevel.Inbound = 1;
    noLevel.WPT1 = "";
    RefreshTimeList(ctx);
    // Lines sort by time, and "930" is padded to "0930". A held flight with an empty estimate is
    // dropped, and a held line ends with its next point and a space. An inbound line shows its
    // entry point and level, with "-----" for no point and "FL?" for no level.
    EXPECT_EQ(ctx.screen.ListbyTime.lines, (Lines{"0930  EARLY     5030 ", "1145  INB2      -----/FL?",
                                                  "1234  TST456    CYMON/350", "1300  LATE      5030 "}));
}

TEST_F(FlightListsTest, TimeListHighlightsPassedTimesWithoutWrapAtMidnight) {
    struct Case {
        const char* name;
        int hour, minute;
        const char* time;
        bool highlighted;
    } cases[] = {
        {"a time reached this minute", 14, 15, "1415", true},
        {"a time passed", 14, 15, "1400", true},
        {"a time to come", 14, 15, "1416", false},
        {"just after midnight a time before it is not yet passed", 0, 10, "2350", false},
        {"before midnight a time after it counts as passed", 23, 50, "0010", true},
    };
    for (const Case& c : cases) {
        Put(0, "TST1", "350", c.time);
        // Only the hour and minute matter here: a time counts as passed when its HHMM is at or
        // before the clock's, compared as plain numbers, so 0010 counts as passed at 2350 and 2350
        // does not count as passed at 0010.
        fakes.clock.local = {2026, 12, 4, c.hour, c.minute, 0};
        ctx.screen.ListbyTime.SetCurrent(0);
        RefreshTimeList(ctx);
        ASSERT_EQ(ctx.screen.ListbyTime.lines.size(), 1u) << c.name;
        EXPECT_EQ(ctx.screen.ListbyTime.highlighted[0] != 0, c.highlighted) << c.name;
        // The selection is set to 0 before each refresh to show that the refresh resets it to -1.
        EXPECT_EQ(ctx.screen.ListbyTime.current, -1) << c.name;
    }
}

TEST_F(FlightListsTest, TimeListHighlightFollowsZuluNotLocalTime) {
    Put(0, "TST1", "350", "1930");
    fakes.clock.local = {2026, 12, 4, 14, 45, 0};
    // Local 1445 is before 1930, but at 1945 Zulu the time has passed, so only a Zulu comparison
    // highlights it.
    fakes.clock.offsetSeconds = -5 * 3600;  // 1945 Zulu
    RefreshTimeList(ctx);
    EXPECT_TRUE(ctx.screen.ListbyTime.highlighted[0]);
}

TEST_F(FlightListsTest, InboundListByTimeWithTheCallsignFourth) {
    FlightSlot& a = Put(0, "TST456", "350");
    a.Inbound = 1;
    a.WPT1 = "CYMON";
    a.WPT1Z = "1234";
    FlightSlot& b = Put(1, "TST789", "");
    b.Inbound = 1;
    b.WPT1 = "";
    b.WPT1Z = "1100";
    FlightSlot& c = Put(2, "TST999", "370");
    c.Inbound = 1;
    c.WPT1Z = "";
    Put(3, "OUTBND", "350");
    RefreshInboundList(ctx);
    // Lines sort by time, and a missing time shows "----" and sorts first. Then come the entry
    // point ("-----" when empty; TST999 keeps 5020 from Put), "F" plus the level (just "F" when
    // empty) and the callsign. OUTBND is not inbound and is left out.
    EXPECT_EQ(ctx.screen.ListInBound.lines,
              (Lines{"---- 5020 F370 TST999", "1100 ----- F TST789", "1234 CYMON F350 TST456"}));
}

}  // namespace
}  // namespace skua

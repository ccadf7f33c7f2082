/*
 * Checks IsOverdue and OverdueAlerts. IsOverdue decides from a slot's next estimate, handoff
 * state, inbound flag and next point whether a report is late by a margin of minutes.
 * OverdueAlerts writes one history and log line per flight and estimate. Estimates are four-digit
 * HHMM: one up to twelve hours behind now counts as past, and one further back as the next day's.
 * The alert test loads its slot from a saved session line, so the slot is one the loader produced.
 */
#include "nav/overdue_reports.h"

#include "core/session_file.h"
#include "nav_fixture.h"

namespace skua {
namespace {

// Builds a slot with a callsign, both points and an estimate at the next point. Handoff and
// inbound keep their defaults, which count as held.
FlightSlot Held(const std::string& estimate) {
    FlightSlot f;
    f.Flightnum = "BAW12";
    f.WPT1 = "5020";
    f.WPT2 = "5030";
    f.WPT2Z = estimate;
    return f;
}

// A fixed date and 30 seconds, so only hour and minute vary between cases.
DateTime At(int hour, int minute) { return {2026, 12, 13, hour, minute, 30}; }

TEST(OverdueReports, AFlightIsOverdueFromTheMarginPastItsEstimate) {
    struct Case {
        const char* meaning;
        FlightSlot flight;
        DateTime now;
        bool overdue;
    } cases[] = {
        {"at the margin", Held("1235"), At(12, 38), true},
        {"one minute before it", Held("1235"), At(12, 37), false},
        {"estimate still ahead", Held("1300"), At(12, 38), false},
        {"across midnight, estimate before it", Held("2358"), At(0, 1), true},
        {"across midnight, estimate after it", Held("0010"), At(23, 50), false},
        {"twelve hours behind", Held("1201"), At(0, 1), true},
        {"further back is tomorrow's", Held("1200"), At(0, 1), false},
        {"no estimate", Held(""), At(12, 38), false},
        {"not a time", Held("12:3"), At(12, 38), false},
        {"not four digits", Held("935"), At(12, 38), false},
        {"no such hour", Held("2460"), At(12, 38), false},
        {"letters", Held("abcd"), At(12, 38), false},
    };
    // With a margin of 3, estimate 1235 is overdue from 12:38. 1201 at 00:01 is exactly 12 h
    // behind and overdue, while 1200 is 12 h 1 min behind and taken as tomorrow's.
    for (const Case& c : cases) EXPECT_EQ(IsOverdue(c.flight, c.now, 3), c.overdue) << c.meaning;
}

TEST(OverdueReports, OnlyHeldFlightsThatAreNotInboundAndHaveANextPoint) {
    struct Case {
        const char* meaning;
        void (*change)(FlightSlot&);
        bool overdue;
    } cases[] = {
        {"held", [](FlightSlot&) {}, true},
        {"received and acknowledged", [](FlightSlot& f) { f.HandoffState = HandoffState::Accepted; }, true},
        {"received, not yet acknowledged", [](FlightSlot& f) { f.HandoffState = HandoffState::Pending; }, false},
        {"handed off", [](FlightSlot& f) { f.HandoffState = HandoffState::HandedOff; }, false},
        {"inbound", [](FlightSlot& f) { f.Inbound = 1; }, false},
        {"no next point", [](FlightSlot& f) { f.WPT2.clear(); }, false},
        {"free slot", [](FlightSlot& f) { f.Flightnum.clear(); }, false},
    };
    for (const Case& c : cases) {
        FlightSlot f = Held("1200");
        // Starting from estimate 1200, which is overdue at 12:30, each case changes one field.
        c.change(f);
        EXPECT_EQ(IsOverdue(f, At(12, 30), 3), c.overdue) << c.meaning;
    }
}

using OverdueAlertsTest = test::NavFixture;

TEST_F(OverdueAlertsTest, OneLinePerFlightAndEstimate) {
    FlightStore flights;
    // Saved while the flight was held, loaded after its estimate has passed.
    LoadSessionText(SessionLine(Held("1235")) + "\r\n\r\n", flights);
    ASSERT_EQ(flights[0].Flightnum, "BAW12");
    OverdueAlerts alerts;
    // 12:40 is past 1235 plus 3, so one alert is written.
    alerts.Check(flights, history, At(12, 40), 3);
    ASSERT_EQ(historyList.lines.size(), 1u);
    EXPECT_EQ(historyList.lines[0], "1240 OVD/ BAW12 5030 EST 1235");
    // The new line becomes the list's selected line, and the log receives it with a CR LF end.
    EXPECT_EQ(historyList.current, 0);
    EXPECT_EQ(LogText(), "1240 OVD/ BAW12 5030 EST 1235\r\n");

    alerts.Check(flights, history, At(12, 50), 3);
    EXPECT_EQ(historyList.lines.size(), 1u) << "still overdue: no second line";

    // The report moves the flight on: the alert ends by itself.
    flights[0].WPT1 = "5030";
    // A new next point and estimate form a new flight-and-estimate pair, so a later miss gets its
    // own line.
    flights[0].WPT2 = "5040";
    flights[0].WPT2Z = "1330";
    alerts.Check(flights, history, At(12, 52), 3);
    EXPECT_EQ(historyList.lines.size(), 1u);
    // 13:33 is estimate 1330 plus the 3-minute margin.
    alerts.Check(flights, history, At(13, 33), 3);
    ASSERT_EQ(historyList.lines.size(), 2u) << "the next estimate missed too";
    EXPECT_EQ(historyList.lines[1], "1333 OVD/ BAW12 5040 EST 1330");
}

}  // namespace
}  // namespace skua

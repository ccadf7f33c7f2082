/*
 * Checks the one-line text of a flight: FlightLine lays out callsign, next point, estimate, level
 * and Mach in padded columns, each followed by two blanks, then five flag characters, then any
 * notes. Each case changes one field of a fixed westbound flight and compares the whole line; the
 * second argument is the character shown when the direction is unknown.
 */
#include "views/flight_line.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

// A westbound flight on track A at FL350, Mach .82, next fix 50/30 estimated at 1234.
FlightSlot Westbound() {
    FlightSlot f;
    f.Flightnum = "TST123";
    f.WPT1 = "5020";
    f.WPT1Z = "1145";
    f.WPT2 = "50/30";
    f.WPT2Z = "1234";
    f.FL = "350";
    f.Mach = "82";
    f.Track = "A";
    f.EastWest = Direction::West;
    return f;
}

// The callsign column is eight wide and the point five wide; a longer value is kept whole and
// pushes the rest right.
TEST(FlightLine, ColumnsAndFlags) {
    // The flags are, in order: track letter ('*' for a random route or a level outside FL290 to
    // FL410, '.' for none), direction, 'i' for inbound, 'r' for an accepted handoff and '«' for a
    // conflict.
    struct Case {
        const char* name;
        void (*change)(FlightSlot&);
        char unknownDirection;
        const char* line;
    } cases[] = {
        {"the worked example", [](FlightSlot&) {}, '?', "TST123    50/30  1234  F350  M082  AW..."},
        {"notes follow two blanks", [](FlightSlot& f) { f.Notes = "REQ 370"; }, '?',
         "TST123    50/30  1234  F350  M082  AW...  REQ 370"},
        {"inbound shows the reported point and time", [](FlightSlot& f) { f.Inbound = 1; }, '?',
         "TST123    5020   1145  F350  M082  AWi.."},
        {"missing point, time, level and Mach are dashes; no level is a random level",
         [](FlightSlot& f) { f.WPT2 = f.WPT2Z = f.FL = f.Mach = ""; }, '?', "TST123    -----  ----  ----  ----  *W..."},
        {"short numbers get leading zeros", [](FlightSlot& f) { f.WPT2Z = "930"; f.FL = "90"; f.Mach = "8"; }, '?',
         "TST123    50/30  0930  F090  M008  *W..."},
        {"no track", [](FlightSlot& f) { f.Track = ""; }, '?', "TST123    50/30  1234  F350  M082  .W..."},
        {"random route", [](FlightSlot& f) { f.Track = "RR"; }, '?', "TST123    50/30  1234  F350  M082  *W..."},
        {"random route with more text", [](FlightSlot& f) { f.Track = "RRX"; }, '?',
         "TST123    50/30  1234  F350  M082  *W..."},
        {"FL410 is on the tracks", [](FlightSlot& f) { f.FL = "410"; }, '?', "TST123    50/30  1234  F410  M082  AW..."},
        {"FL411 is not", [](FlightSlot& f) { f.FL = "411"; }, '?', "TST123    50/30  1234  F411  M082  *W..."},
        {"FL289 is not", [](FlightSlot& f) { f.FL = "289"; }, '?', "TST123    50/30  1234  F289  M082  *W..."},
        {"direction unknown in a level group", [](FlightSlot& f) { f.EastWest = Direction::None; }, '?',
         "TST123    50/30  1234  F350  M082  A?..."},
        {"direction unknown elsewhere", [](FlightSlot& f) { f.EastWest = Direction::None; }, ' ',
         "TST123    50/30  1234  F350  M082  A ..."},
        {"eastbound", [](FlightSlot& f) { f.EastWest = Direction::East; }, '?', "TST123    50/30  1234  F350  M082  AE..."},
        {"received and accepted", [](FlightSlot& f) { f.HandoffState = HandoffState::Accepted; }, '?',
         "TST123    50/30  1234  F350  M082  AW.r."},
        {"conflict", [](FlightSlot& f) { f.Conflicts = 2; }, '?', "TST123    50/30  1234  F350  M082  AW..\u00AB"},
        {"a long callsign is kept whole", [](FlightSlot& f) { f.Flightnum = "BAW123ABCD"; }, '?',
         "BAW123ABCD  50/30  1234  F350  M082  AW..."},
        {"a long waypoint is kept whole", [](FlightSlot& f) { f.WPT2 = "CYMON1"; }, '?',
         "TST123    CYMON1  1234  F350  M082  AW..."},
        {"a time that is no number is shown as typed", [](FlightSlot& f) { f.WPT2Z = "12:3 4"; }, '?',
         "TST123    50/30  12:34  F350  M082  AW..."},
        {"a level that is no number is shown as typed", [](FlightSlot& f) { f.FL = "35O"; }, '?',
         "TST123    50/30  1234  F35O  M082  *W..."},
        {"a fraction is rounded", [](FlightSlot& f) { f.Mach = "81.6"; }, '?', "TST123    50/30  1234  F350  M082  AW..."},
        {"a blank value is missing", [](FlightSlot& f) { f.WPT2Z = "  "; }, '?',
         "TST123    50/30  ----  F350  M082  AW..."},
    };
    // A fresh copy each time, so no case's change reaches the next.
    for (const Case& c : cases) {
        FlightSlot f = Westbound();
        c.change(f);
        // Numbers get leading zeros (930 becomes 0930), fractions are rounded (81.6 gives 082),
        // and a missing or blank value becomes dashes.
        EXPECT_EQ(FlightLine(f, c.unknownDirection), c.line) << c.name;
    }
}

TEST(FlightLine, WithoutNotesIsFortyCharacters) {
    // Ten for the callsign, seven for the point, six each for time, level and Mach, and five flags
    // make 40.
    EXPECT_EQ(FlightLine(Westbound(), '?').size(), 40u);
}

}  // namespace
}  // namespace skua

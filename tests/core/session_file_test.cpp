/*
 * Checks the session file format. SessionLine writes a flight's nineteen stored fields, each
 * followed by a || separator, and ReadSessionLine parses one such line back into a FlightSlot.
 * SessionText writes a table, and LoadSessionText places the flights it reads into the free slots
 * of a FlightStore in order. The outcome is counted in a RecordsPlaced as placed, damaged,
 * duplicate and no-room records. Flight fills every stored text field, so a round trip shows any
 * field that is lost or swapped.
 */
#include "core/session_file.h"

#include <gtest/gtest.h>

#include "../support/sample_flight.h"

namespace skua {
namespace {

FlightSlot Flight(std::string callsign) {
    FlightSlot f;
    f.Flightnum = std::move(callsign);
    f.WPT1 = "5030";
    f.WPT1Z = "1319";
    f.FL = "350";
    f.Mach = "82";
    f.WPT2 = "5040";
    f.WPT2Z = "1408";
    f.WPT3 = "5050";
    f.EastWest = Direction::West;
    f.Fplan = "5030 5040 5050 LOMSI";
    f.Track = "C";
    f.SELCAL = "ABCD";
    f.OrigDest = "EGLL/KJFK";
    f.EQPT = "B744";
    f.Notes = "climb when able";
    return f;
}

TEST(SessionFile, LineIsNineteenFieldsEachFollowedByTheSeparator) {
    FlightSlot f = Flight("ABC123");
    f.Inbound = 1;
    f.HandoffState = HandoffState::Accepted;
    f.HandoffFacility = "CZQX";
    f.HandoffTime = "1301";
    // Field order: callsign, WPT1, its time, level, Mach, WPT2, its time, WPT3, direction,
    // inbound, plan, track, SELCAL, origin/destination, equipment, notes, handoff state as a
    // number (Accepted is 2), facility and handoff time.
    EXPECT_EQ(SessionLine(f),
              "ABC123||5030||1319||350||82||5040||1408||5050||W||1||5030 5040 5050 LOMSI||C||ABCD||EGLL/KJFK||B744||"
              "climb when able||2||CZQX||1301||");
    // An empty slot still writes all nineteen separators, with 0 in the inbound and handoff state
    // fields.
    EXPECT_EQ(SessionLine(FlightSlot{}), "||||||||||||||||||0||||||||||||||0||||||");
}

TEST(SessionFile, RoutePointsInAnyNotationLoadInCanonicalForm) {
    // Route points in slash, hemisphere-letter or minutes notation are rewritten on reading: 50/20
    // and 55N020W become four digits, while 5530n02000w, which has minutes, becomes 5530/20.
    const std::optional<FlightSlot> f =
        ReadSessionLine("ABC123||50/20||1319||350||82||55N020W||1408||5530n02000w||W||0||||||||||||||0||||||");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->WPT1, "5020");
    EXPECT_EQ(f->WPT2, "5520");
    EXPECT_EQ(f->WPT3, "5530/20");
}

TEST(SessionFile, EmptyTableGivesOnlyALineEndAndLoadsNothing) {
    FlightStore empty;
    // An empty table writes only a line end, and loading that places nothing and counts nothing as
    // damaged.
    EXPECT_EQ(SessionText(empty), "\r\n");
    FlightStore loaded;
    RecordsPlaced outcome = LoadSessionText("\r\n", loaded);
    EXPECT_EQ(outcome.placed, 0);
    EXPECT_EQ(outcome.damaged, 0);
    EXPECT_FALSE(loaded.IsOccupied(0));
}

TEST(SessionFile, VariedFlightsComeBackTheSameAndPackedInTheirOrder) {
    FlightStore saved;
    const int slots[] = {4, 9, 17, 999};
    saved[4] = Flight("ABC123");
    saved[9] = Flight("DLH400");
    saved[9].Inbound = 1;
    saved[9].HandoffState = HandoffState::HandedOff;
    saved[9].HandoffFacility = "EGGX";
    saved[9].HandoffTime = "0001";
    saved[17] = FlightSlot{};
    saved[17].Flightnum = "N1";  // a flight with nothing but its callsign
    saved[999] = Flight("BAW9");
    saved[999].Notes = "Zürich, déroutement";  // beyond ASCII, still Latin-1
    saved[999].HandoffState = HandoffState::Pending;
    saved[999].EastWest = Direction::East;

    // Slots 4, 9, 17 and 999 are saved, so they must load packed into slots 0 to 3 in that order.
    const std::string text = SessionText(saved);
    FlightStore loaded;
    RecordsPlaced outcome = LoadSessionText(text, loaded);
    EXPECT_EQ(outcome.placed, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(test::StoredFields(loaded[i]), test::StoredFields(saved[slots[i]])) << "slot " << i;
    EXPECT_FALSE(loaded.IsOccupied(4));
    // Derived fields are not carried: a loaded slot starts as a cleared one.
    EXPECT_EQ(loaded[0].PosLat, kNoValue);
    EXPECT_EQ(loaded.ClearCount(0), 1u);
}

TEST(SessionFile, SeparatorsInsideAFieldBecomeBlanksSoTheLineStaysSound) {
    FlightStore saved;
    saved[0] = Flight("ABC123");
    // Each ||, tab, :: and line break, with \r\n counted as one break, becomes a single blank, but
    // a lone | inside the text is kept.
    saved[0].Notes = "a||b\r\nc\td::e\nf|g";
    saved[0].SELCAL = "AB|";  // would run into the separator after it
    saved[0].OrigDest = "|CD";  // comes after a separator: harmless
    saved[1] = Flight("DEF456");
    FlightStore loaded;
    EXPECT_EQ(LoadSessionText(SessionText(saved), loaded).placed, 2);
    EXPECT_EQ(loaded[0].Notes, "a b c d e f|g");
    EXPECT_EQ(loaded[0].SELCAL, "AB ");
    EXPECT_EQ(loaded[0].OrigDest, "|CD");
    // The fields after the cleaned ones still land in place, so the line kept its nineteen fields.
    EXPECT_EQ(loaded[0].EQPT, "B744");
    EXPECT_EQ(loaded[0].Flightnum, "ABC123");
    EXPECT_EQ(loaded[1].Flightnum, "DEF456");
}

TEST(SessionFile, DamagedLinesAreSkippedAndTheRestLoads) {
    const std::string good = SessionLine(Flight("GOOD1"));
    const std::string nineteen = SessionLine(FlightSlot{});
    struct Case {
        const char* name;
        std::string line;
        bool damaged;
    } cases[] = {
        {"too few fields", "ABC||5030||1319||", true},
        {"a field holding the separator", "X" + good.substr(5) + "extra||", true},
        {"last field not closed", good.substr(0, good.size() - 2), true},
        {"binary bytes", std::string("BIN\0\x01", 5) + good.substr(3), true},
        {"huge line", good + std::string(kMaxRecordBytes, 'x') + "||", true},
        {"no callsign", nineteen, false},
        {"blank line", "", false},
    };
    for (const Case& c : cases) {
        FlightStore loaded;
        // Each case is followed by a good NEXT1 line and the closing empty line, so a damaged line
        // must be skipped without losing the next one, which lands in slot 0.
        const std::string text = c.line + "\r\n" + SessionLine(Flight("NEXT1")) + "\r\n\r\n";
        RecordsPlaced outcome = LoadSessionText(text, loaded);
        // A line with no callsign, and a blank line, are passed over without counting as damaged.
        EXPECT_EQ(outcome.damaged, c.damaged ? 1 : 0) << c.name;
        EXPECT_EQ(outcome.placed, 1) << c.name;
        EXPECT_EQ(loaded[0].Flightnum, "NEXT1") << c.name;
    }
}

TEST(SessionFile, WholeNumberFieldsOutsideTheirRangeReadAsZero) {
    constexpr HandoffState kOwn = HandoffState::Own;
    struct Case {
        const char* inbound;
        const char* handoffState;
        int16_t expectedInbound;
        HandoffState expectedState;
    } cases[] = {
        {"1", "3", 1, HandoffState::HandedOff}, {"0", "0", 0, kOwn},    {" 1 ", "2", 1, HandoffState::Accepted},
        {"abc", "x", 0, kOwn},                  {"2", "4", 0, kOwn},    {"-1", "-1", 0, kOwn},
        {"1.5", "1e2", 0, kOwn},                {"99999999999", "70000", 0, kOwn},
        {"", "", 0, kOwn},                      {"0", "1", 0, HandoffState::Pending},
    };
    for (const Case& c : cases) {
        // Inbound is the tenth field and the handoff state the seventeenth. Only whole numbers 0
        // to 1 for inbound and 0 to 3 for the state are kept, with blanks around them allowed.
        // Signs, decimals, exponents, overflow and empty text all read as 0.
        std::string line = "ABC||||||||||||||||||" + std::string(c.inbound) + "||||||||||||||" + c.handoffState +
                           "||||||";
        std::optional<FlightSlot> f = ReadSessionLine(line);
        ASSERT_TRUE(f) << line;
        EXPECT_EQ(f->Inbound, c.expectedInbound) << line;
        EXPECT_EQ(f->HandoffState, c.expectedState) << line;
    }
}

TEST(SessionFile, DirectionReadsAsEastWestOrNone) {
    struct Case {
        const char* stored;
        Direction read;
        const char* saved;
    } cases[] = {
        {"E", Direction::East, "E"}, {"W", Direction::West, "W"}, {"", Direction::None, ""},
        {"w", Direction::None, ""},  {"E ", Direction::None, ""}, {"WEST", Direction::None, ""},
        {"?", Direction::None, ""},
    };
    for (const Case& c : cases) {
        // Direction is the ninth field, and only a bare capital E or W is read. A lower-case
        // letter, a trailing blank or a whole word reads as None and is saved back as an empty
        // field.
        const std::string line = "ABC||||||||||||||||" + std::string(c.stored) + "||0||||||||||||||0||||||";
        const std::optional<FlightSlot> f = ReadSessionLine(line);
        ASSERT_TRUE(f) << line;
        EXPECT_EQ(f->EastWest, c.read) << line;
        EXPECT_EQ(SessionLine(*f), "ABC||||||||||||||||" + std::string(c.saved) + "||0||||||||||||||0||||||") << line;
    }
}

TEST(SessionFile, LaterLineWithACallsignAlreadyLoadedIsPassedOver) {
    FlightSlot first = Flight("ABC123");
    FlightSlot second = Flight("ABC123");
    second.WPT1 = "5040";
    FlightStore loaded;
    RecordsPlaced outcome =
        LoadSessionText(SessionLine(first) + "\r\n" + SessionLine(second) + "\r\n\r\n", loaded);
    EXPECT_EQ(outcome.placed, 1);
    EXPECT_EQ(outcome.duplicates, 1);
    EXPECT_EQ(loaded[0].WPT1, "5030");
    EXPECT_FALSE(loaded.IsOccupied(1));
}

TEST(SessionFile, TextAfterTheLastLineEndIsAnUnfinishedLineAndNotRead) {
    FlightStore loaded;
    // SessionLine gives no line end, so the only line is unfinished and nothing is placed.
    RecordsPlaced outcome = LoadSessionText(SessionLine(Flight("ABC123")), loaded);
    EXPECT_EQ(outcome.placed, 0);
    EXPECT_FALSE(loaded.IsOccupied(0));
}

TEST(SessionFile, MoreFlightsThanSlotsFillTheTableAndCountTheRest) {
    std::string text;
    // 1005 flights for 1000 scanned slots: F0 to F999 fill slots 0 to 999, and the five left over
    // are counted in noRoom.
    for (int i = 0; i < 1005; ++i) text += SessionLine(Flight("F" + std::to_string(i))) + "\r\n";
    text += "\r\n";
    FlightStore loaded;
    RecordsPlaced outcome = LoadSessionText(text, loaded);
    EXPECT_EQ(outcome.placed, kScannedSlots);
    EXPECT_EQ(outcome.noRoom, 5);
    EXPECT_EQ(loaded[999].Flightnum, "F999");
    EXPECT_FALSE(loaded.IsOccupied(1000));
}

TEST(SessionFile, FlightsAlreadyInTheTableAreNeverOverwritten) {
    FlightStore table;
    table[0] = Flight("OWN1");
    // Slot 0 already holds OWN1, so the file's flight goes into the next free slot, 1.
    RecordsPlaced outcome = LoadSessionText(SessionLine(Flight("FILE1")) + "\r\n\r\n", table);
    EXPECT_EQ(outcome.placed, 1);
    EXPECT_EQ(table[0].Flightnum, "OWN1");
    EXPECT_EQ(table[1].Flightnum, "FILE1");
}

}  // namespace
}  // namespace skua

/*
 * Tests WaypointResolver and its built-in kWaypointTable of "NAME,lat,lon" rows. The resolver
 * turns a name into such a record or into a position. It tries the table, today's fixes with their
 * entry or landfall roles, the coordinate notations, and finally fixes added from a file. A name
 * found nowhere is written to the history list as a timed UNID WPT line and to the log, up to a
 * fixed limit. The NavFixture supplies the resolver, the history list and the clock.
 */
#include "nav/waypoint_resolver.h"

#include "nav/waypoint_table.h"
#include "nav_fixture.h"

namespace skua {
namespace {

using Resolver = test::NavFixture;

// Pins rows by index, so a reordered or edited table fails here. Row 196 repeats MIBNO at another
// position, and the next test shows the earlier row wins.
TEST(WaypointTable, HoldsThePublishedRowsInOrder) {
    EXPECT_EQ(kWaypointTable[0], "ALMES,58.5000,-63.0000");
    EXPECT_EQ(kWaypointTable[69], "LON,51.4686,-.4514");
    EXPECT_EQ(kWaypointTable[73], "MIBNO,65.5833,-62.5333");
    EXPECT_EQ(kWaypointTable[142], "NETKI,55,-14");
    EXPECT_EQ(kWaypointTable[181], "SOCA,48.983,-14.717");
    EXPECT_EQ(kWaypointTable[196], "MIBNO,60.57,-62.52");
}

// Each case is checked three ways: the record text, the position parsed back from that record, and
// ResolvePosition directly, so the lookups must agree. Where today's row and the table's row
// differ, the table's row is kept when the two lie within 10 NM, and today's row is taken when
// they are far apart. Longitudes come out west, so "5020" is 50 north, 20 west, and "5530/20"
// reads 30 as minutes of latitude.
TEST_F(Resolver, ResolvesBuiltInFixesAndEveryCoordinateNotation) {
    struct Case {
        const char* meaning;
        std::string name, record;
        GeoPoint position;
    };
    const Case cases[] = {
        {"table fix", "ALMES", "ALMES,58.5000,-63.0000", {58.5, -63}},
        {"duplicated name gives its first row", "MIBNO", "MIBNO,65.5833,-62.5333", {65.5833, -62.5333}},
        {"four-letter table fix", "SOCA", "SOCA,48.983,-14.717", {48.983, -14.717}},
        {"no digit before the point", "LON", "LON,51.4686,-.4514", {51.4686, -0.4514}},
        {"furthest west", "ELFIN", "ELFIN,37.86,-97.12", {37.86, -97.12}},
        {"the table's row where today's lies within 10 NM", "GUNSO", "GUNSO,49.0703,-11.7442", {49.0703, -11.7442}},
        {"today's row where the table's lies 800 NM away", "URTAK", "URTAK,58.4667,-58.0000", {58.4667, -58}},
        {"today's entry fix", "DORYY", "DORYY,56.0333,-57.0000", {56.0333, -57}},
        {"today's landfall fix", "NASBA", "NASBA,49.0000,-13.0000", {49, -13}},
        {"four digits", "5020", "5020,50,-20", {50, -20}},
        {"slash form", "50/20", "50/20,50,-20", {50, -20}},
        {"half a degree of latitude", "5530/20", "5530/20,55.5,-20", {55.5, -20}},
        {"five characters ending in N", "5530N", "5530N,55,-30", {55, -30}},
        {"flight plan, whole degrees", "55N020W", "55N020W,55,-20", {55, -20}},
        {"flight plan, minutes", "5530N02000W", "5530N02000W,55.5,-20", {55.5, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(resolver.ResolveWaypoint(c.name), c.record);
        EXPECT_EQ(RecordPosition(resolver.ResolveWaypoint(c.name)), c.position);
        EXPECT_EQ(resolver.ResolvePosition(c.name), c.position);
    }
    // Every name here resolves, so nothing reaches the history.
    EXPECT_TRUE(historyList.lines.empty());
}

TEST_F(Resolver, FourCharactersAreACoordinateOnlyWhenTheyAreDigits) {
    clock.local = {2026, 12, 4, 14, 37, 0};
    // "9920" is four digits yet still fails, so digits alone are not enough. Each name is tried
    // twice with both calls.
    for (const char* typo : {"DOTY", "ABCD", "5,20", "5/020", "50/2A", "9920"}) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(resolver.ResolveWaypoint(typo), "") << typo;
            EXPECT_EQ(resolver.ResolvePosition(typo), std::nullopt) << typo;
        }
    }
    // Six names, each looked up four times, give six lines, so each unknown name is reported once
    // however often it is asked for. The line is stamped with the clock's local hour and minute.
    ASSERT_EQ(historyList.lines.size(), 6u);
    EXPECT_EQ(historyList.lines[0], "1437 UNID WPT DOTY");
    EXPECT_EQ(historyList.current, 5);
    // Log entries end in CRLF, and the next unknown name follows at once.
    EXPECT_EQ(LogText().substr(0, 30), "Unidentified Waypoint: DOTY\r\nU");
}

TEST_F(Resolver, RolesOfTheBuiltInFixesAndQuietLookups) {
    // MALOT takes its position from the table but its role from today's fixes. FindFix also parses
    // coordinates, and for an airway name it returns no fix without writing history.
    EXPECT_EQ(resolver.FindFix("MALOT")->role, FixRole::Entry);  // the table's fix, today's role
    EXPECT_EQ(resolver.FindFix("BEXET")->role, FixRole::Landfall);
    EXPECT_EQ(resolver.FindFix("ALMES")->role, FixRole::None);
    EXPECT_EQ(resolver.FindFix("5530/20")->position, (GeoPoint{55.5, -20}));
    EXPECT_EQ(resolver.FindFix("UL9"), std::nullopt);
    EXPECT_TRUE(historyList.lines.empty());
}

TEST_F(Resolver, FileFixesComeAfterEverythingBuiltIn) {
    // Added fixes never override a built-in name or a coordinate notation. Of two added fixes with
    // one name, the first wins, and an added fix gets no role.
    resolver.AddFileFixes({{"NEWFX", {52.25, -35.5}}, {"MALOT", {1, 1}}, {"5020", {1, 1}}, {"NEWFX", {1, 1}}});
    EXPECT_EQ(resolver.ResolveWaypoint("NEWFX"), "NEWFX,52.25,-35.5");
    EXPECT_EQ(resolver.ResolvePosition("NEWFX"), (GeoPoint{52.25, -35.5}));
    EXPECT_EQ(resolver.FindFix("NEWFX")->role, FixRole::None);
    EXPECT_EQ(resolver.ResolvePosition("MALOT"), (GeoPoint{53, -15}));
    EXPECT_EQ(resolver.ResolvePosition("5020"), (GeoPoint{50, -20}));
    EXPECT_TRUE(historyList.lines.empty());
}

// The empty name gives an empty record without a history line. Lookups are case-sensitive, so
// "almes" counts as unknown.
TEST_F(Resolver, NamesAreCaseSensitiveAndTheEmptyNameIsSilent) {
    EXPECT_EQ(resolver.ResolveWaypoint(""), "");
    EXPECT_TRUE(historyList.lines.empty());
    EXPECT_EQ(resolver.ResolveWaypoint("almes"), "");
    EXPECT_EQ(historyList.lines.back(), "1415 UNID WPT almes");
}

// Once kUnidentifiedLimit (200) unknown names have been reported, later unknown names still fail
// but add no history line. The count stays at the limit.
TEST_F(Resolver, AfterTwoHundredUnknownNamesFurtherOnesAreSilent) {
    for (int i = 0; i < WaypointResolver::kUnidentifiedLimit; ++i) resolver.ResolveWaypoint("UNKNOWN" + std::to_string(i));
    EXPECT_EQ(historyList.lines.size(), 200u);
    EXPECT_EQ(resolver.ResolveWaypoint("LATE1"), "");
    EXPECT_EQ(resolver.ResolvePosition("LATE2"), std::nullopt);
    EXPECT_EQ(historyList.lines.size(), 200u);
    EXPECT_EQ(historyList.lines.back(), "1415 UNID WPT UNKNOWN199");
    EXPECT_EQ(resolver.UnidentifiedCount(), 200);
}

}  // namespace
}  // namespace skua

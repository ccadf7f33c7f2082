#include "nav/waypoint_resolver.h"

#include "nav/waypoint_table.h"
#include "nav_fixture.h"

namespace skua {
namespace {

using Resolver = test::NavFixture;

TEST(WaypointTable, HoldsThePublishedRowsInOrder) {
    EXPECT_EQ(kWaypointTable[0], "ALMES,58.5000,-63.0000");
    EXPECT_EQ(kWaypointTable[69], "LON,51.4686,-.4514");
    EXPECT_EQ(kWaypointTable[73], "MIBNO,65.5833,-62.5333");
    EXPECT_EQ(kWaypointTable[142], "NETKI,55,-14");
    EXPECT_EQ(kWaypointTable[181], "SOCA,48.983,-14.717");
    EXPECT_EQ(kWaypointTable[196], "MIBNO,60.57,-62.52");
}

TEST_F(Resolver, ResolvesTableFixesAndBothCoordinateForms) {
    struct Case {
        const char* meaning;
        std::string name, record;
        GeoPoint position;
    };
    const Case cases[] = {
        {"table fix", "ALMES", "ALMES,58.5000,-63.0000", {58.5, -63}},
        {"duplicated name gives its first row", "MIBNO", "MIBNO,65.5833,-62.5333", {65.5833, -62.5333}},
        {"four-letter table fix before the coordinate form", "SOCA", "SOCA,48.983,-14.717", {48.983, -14.717}},
        {"no digit before the point", "LON", "LON,51.4686,-.4514", {51.4686, -0.4514}},
        {"furthest west", "ELFIN", "ELFIN,37.86,-97.12", {37.86, -97.12}},
        {"four digits", "5020", "5020,50,-20", {50, -20}},
        {"slash form", "50/20", "50/20,50,-20", {50, -20}},
        {"slash anywhere in five characters", "5/020", "5/020,5/,-20", {5, -20}},
        {"any four characters", "ABCD", "ABCD,AB,-CD", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(resolver.ResolveWaypoint(c.name), c.record);
        EXPECT_EQ(RecordPosition(resolver.ResolveWaypoint(c.name)), c.position);
        EXPECT_EQ(resolver.ResolvePosition(c.name), c.position);
    }
    EXPECT_TRUE(historyList.lines.empty());
}

TEST_F(Resolver, ACommaInsideACoordinateNameReadsTheRecordsFields) {
    // "5,20" makes the record "5,20,5,,-20": its second and third fields are "20" and "5".
    EXPECT_EQ(resolver.ResolveWaypoint("5,20"), "5,20,5,,-20");
    EXPECT_EQ(resolver.ResolvePosition("5,20"), (GeoPoint{20, 5}));
}

TEST_F(Resolver, UnknownNameIsReportedOnceInHistoryAndLog) {
    clock.local = {2026, 12, 4, 14, 37, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(resolver.ResolveWaypoint("5530N"), "");
        EXPECT_EQ(resolver.ResolvePosition("5530N"), std::nullopt);
    }
    ASSERT_EQ(historyList.lines.size(), 1u);
    EXPECT_EQ(historyList.lines[0], "1437 UNID WPT 5530N");
    EXPECT_EQ(historyList.current, 0);
    EXPECT_EQ(LogText(), "Unidentified Waypoint: 5530N\r\n");
}

TEST_F(Resolver, NamesAreCaseSensitiveAndTheEmptyNameIsSilent) {
    EXPECT_EQ(resolver.ResolveWaypoint(""), "");
    EXPECT_TRUE(historyList.lines.empty());
    EXPECT_EQ(resolver.ResolveWaypoint("almes"), "");
    EXPECT_EQ(historyList.lines.back(), "1415 UNID WPT almes");
}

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

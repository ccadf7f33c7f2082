#include "nav/oceanic_route.h"

#include "nav_fixture.h"

namespace skua {
namespace {

struct OceanicRouteTest : test::NavFixture {
    OceanicArea area;
    std::vector<std::string> natLines{
        "A SUNOT 5720/20 5830/30 5840/40 5750/50 PORGY HO\r",
        "C MALOT 53/20 53/30 52/40 51/50 TUDEP",
        "X 55N020W 56N030W 57N040W 58N050W",
    };

    std::optional<OceanicRoute> Plan(std::string_view route) { return FlightPlanRoute(route, resolver, area, natLines); }
};

TEST_F(OceanicRouteTest, TheAreaHoldsItsInsideAndTwoMilesAroundItsBoundary) {
    struct Case {
        const char* meaning;
        GeoPoint p;
        bool oceanic;
    } cases[] = {
        {"mid-ocean", {55, -30}, true},
        {"Shanwick's eastern edge at 15W", {53, -15}, true},
        {"1.8 NM east of it", {53, -14.95}, true},
        {"2.4 NM east of it", {53, -14.94}, false},
        {"landfall fix BEXET", {54, -14}, false},
        {"Gander's coarse western edge", {51, -50}, true},
        {"Newfoundland", {48.9, -54.5}, false},
        {"Ireland", {53.4, -6.3}, false},
        {"Reykjavik's area, north of both", {66, -20}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(area.Contains(c.p), c.oceanic) << c.meaning;
}

TEST_F(OceanicRouteTest, FlightPlanGivesEntryNextPointsDirectionAndMach) {
    struct Case {
        const char* meaning;
        std::string route;
        OceanicRoute expected;
    } cases[] = {
        {"westbound with flight-plan coordinates",
         "N0490F350 BPK Q295 BEXET/M084F360 DCT MALOT/M085F370 DCT 53N020W 53N030W 52N040W 51N050W DCT TUDEP DCT "
         "YQX",
         {"MALOT", "5320", "5330", true, "85", ""}},
        {"eastbound, entry point marked though outside the coarse outline",
         "KJFK DCT HOIST/M082F360 5530N05000W 5650N 5730/30 5740/20 PIKIL SOVED",
         {"HOIST", "5530/50", "5650", false, "82", ""}},
        {"NATC expands into the track's points, the repeated ends once", "EGLL BEXET MALOT NATC TUDEP KJFK",
         {"MALOT", "5320", "5330", true, "", "C"}},
        {"NAT C in two words, lower case", "bexet nat c tudep", {"MALOT", "5320", "5330", true, "", "C"}},
        {"a track in flight-plan notation", "NATX", {"5520", "5630", "5740", true, "", "X"}},
        {"entry near the route's end", "BEXET MALOT", {"MALOT", "", "", false, "", ""}},
        {"a Mach group after the entry is not the entry's", "MALOT 53N020W/M080F380 53N030W",
         {"MALOT", "5320", "5330", true, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        const std::optional<OceanicRoute> route = Plan(c.route);
        ASSERT_TRUE(route);
        EXPECT_EQ(route->entry, c.expected.entry);
        EXPECT_EQ(route->next, c.expected.next);
        EXPECT_EQ(route->after, c.expected.after);
        EXPECT_EQ(route->westbound, c.expected.westbound);
        EXPECT_EQ(route->mach, c.expected.mach);
        EXPECT_EQ(route->track, c.expected.track);
    }
    EXPECT_TRUE(historyList.lines.empty());  // reading routes reports no unknown names
}

TEST_F(OceanicRouteTest, RoutesThatNeverEnterGiveNothing) {
    for (const char* route : {"", "DCT", "EGLL DCT BPK UL9 BEXET KESIX", "KJFK DCT YQX", "NATZ", "N0450F350 M085F370"})
        EXPECT_FALSE(Plan(route)) << route;
}

TEST_F(OceanicRouteTest, WithoutATrackMessageNATxNamesTheTrackButNoPoints) {
    const std::optional<OceanicRoute> route = FlightPlanRoute("MALOT NATC TUDEP", resolver, area, {});
    ASSERT_TRUE(route);
    EXPECT_EQ(route->next, "TUDEP");
    EXPECT_EQ(route->track, "C");
}

TEST_F(OceanicRouteTest, TrackGivesItsEntryThePointsAfterAndItsDirection) {
    const std::optional<OceanicRoute> a = TrackRoute(ReadTrackLine(natLines[0]), resolver, area);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->entry, "SUNOT");
    EXPECT_EQ(a->next, "5720/20");
    EXPECT_EQ(a->after, "5830/30");
    EXPECT_TRUE(a->westbound);

    const std::optional<OceanicRoute> east = TrackRoute(ReadTrackLine("W DORYY 5650 5740 5830 5820 ATSIX"), resolver, area);
    ASSERT_TRUE(east);
    EXPECT_EQ(east->entry, "DORYY");
    EXPECT_FALSE(east->westbound);

    EXPECT_FALSE(TrackRoute(ReadTrackLine("Z BEXET KESIX"), resolver, area));
}

}  // namespace
}  // namespace skua

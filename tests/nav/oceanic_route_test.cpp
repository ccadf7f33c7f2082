/*
 * Checks how routes are read against the oceanic area. RouteWords splits the text into words.
 * Names and coordinate groups are resolved through the fixture's resolver, and a track word is
 * replaced by that track's points when it is loaded. The resulting path is then placed against
 * OceanicArea, whose containment includes a 2 NM band beyond its boundary, to find the entry, the
 * next points, the exit, the crossing, the direction, the Mach and the track. Plans and tracks go
 * through the same reading, and the feed test replays a stored snapshot of real routes.
 */
#include "nav/oceanic_route.h"

#include <fstream>
#include <map>

#include "nav/route_words.h"
#include "nav_fixture.h"

namespace skua {
namespace {

struct OceanicRouteTest : test::NavFixture {
    OceanicArea area;
    // Track lines are in three notations: A ends with a stray CR, C uses short latitude/longitude
    // groups, and X uses the flight-plan form. Q is absent, so plans naming it read as not loaded.
    std::vector<std::string> natLines{
        "A SUNOT 5720/20 5830/30 5840/40 5750/50 PORGY HO\r",
        "C MALOT 53/20 53/30 52/40 51/50 TUDEP",
        "X 55N020W 56N030W 57N040W 58N050W",
    };
    LoadedTracks tracks{natLines};

    // Reads a plan with the fixture's resolver, area and loaded tracks, so a case only needs the
    // route text.
    OceanicRoute Plan(std::string_view route) { return ReadFlightPlanRoute(route, resolver, area, tracks); }
};

// What a controller reads off a route: the entry and the two points after it, the exit, the
// direction ("W", "E" or "" for none), the Mach and the track.
struct Reading {
    std::vector<std::string> fromEntry;
    std::string exit, direction, mach, track;
    bool trackLoaded = false;
    // Defaulted equality compares a whole reading at once, and PrintTo shows a failed reading on
    // one line.
    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << "{";
    for (const std::string& name : r.fromEntry) *os << name << " ";
    *os << "exit " << r.exit << ", " << r.direction << ", M" << r.mach << ", track " << r.track
        << (r.trackLoaded ? " loaded}" : "}");
}

// A route that never enters gives an empty list, an empty exit and an empty direction, which is
// how the no-entry cases are written.
Reading ReadingOf(const OceanicRoute& route) {
    Reading r{route.FromEntry(3), route.exit ? route.path[*route.exit].name : "", "", route.mach, route.track,
              route.trackLoaded};
    // No value for westbound leaves the direction empty; true maps to W and false to E.
    if (route.westbound) r.direction = *route.westbound ? "W" : "E";
    return r;
}

TEST_F(OceanicRouteTest, TheAreaHoldsItsInsideAndTwoMilesAroundItsBoundary) {
    struct Case {
        const char* meaning;
        GeoPoint p;
        bool inArea;
    } cases[] = {
        {"mid-ocean", {55, -30}, true},
        {"Shanwick's eastern edge at 15W", {53, -15}, true},
        {"1.8 NM east of it", {53, -14.95}, true},
        {"2.4 NM east of it", {53, -14.94}, false},
        {"landfall fix BEXET", {54, -14}, false},
        {"1 NM inside the parallel 61N", {61 - 1.0 / 60, -20}, true},
        {"1 NM outside the parallel 61N", {61 + 1.0 / 60, -20}, true},
        {"3 NM outside the parallel 61N", {61 + 3.0 / 60, -20}, false},
        {"north of 45N between 8W and 30W, where a great circle would run a degree further north", {45.3, -19}, true},
        {"1 NM inside the great circle from 49N 15W to 48 29.6N 8W", {48.783258, -11.485107}, true},
        {"1 NM outside it", {48.816392, -11.479578}, true},
        {"3 NM outside it", {48.849525, -11.474043}, false},
        {"OMOKO, on that boundary", {48.8425, -12}, true},
        {"Gander at 50W", {51, -50}, true},
        {"1.7 NM west of 50W", {56, -50.05}, true},
        {"3.4 NM west of 50W", {56, -50.1}, false},
        {"DORYY, inside the published outline but west of 50W", {56.0333, -57}, false},
        {"Newfoundland", {48.9, -54.5}, false},
        {"Ireland", {53.4, -6.3}, false},
        {"Reykjavik's area, north of both", {66, -20}, false},
        {"the Pacific", {40, 170}, false},
    };
    // A sixtieth of a degree of latitude is 1 NM, so 61 + 3/60 lies 3 NM north of 61N. That is
    // past the 2 NM band, while 1 NM out is still inside it.
    for (const Case& c : cases) EXPECT_EQ(area.Contains(c.p), c.inArea) << c.meaning;
}

TEST_F(OceanicRouteTest, DepthIsTheDistanceToTheOuterBoundaryNotToTheBorderBetweenTheTwoAreas) {
    struct Case {
        const char* meaning;
        GeoPoint p;
        double depthNm;
    } cases[] = {
        {"1 NM inside 61N", {61 - 1.0 / 60, -20}, 1},
        {"1 NM outside 61N", {61 + 1.0 / 60, -20}, -1},
        {"1 NM inside the great-circle edge", {48.783258, -11.485107}, 1},
        {"1 NM outside it", {48.816392, -11.479578}, -1},
        {"on the Gander-Shanwick border at 30W, 5 degrees from 45N", {50, -30}, 300},
    };
    // Depth is positive inside and negative outside. On the 30W border the expected depth is 5 ×
    // 60 = 300 NM, the distance to the 45N edge, not zero for the border the point lies on.
    for (const Case& c : cases) EXPECT_NEAR(area.DepthNm(c.p), c.depthNm, 0.01) << c.meaning;
}

TEST_F(OceanicRouteTest, RouteWordsAreSeparatedByEveryBlankControlAndInvisibleCharacter) {
    const char* separators[] = {
        " ",  "\t", "\r\n", "\n", "\v", "\f", "\x01", "\x7f", " \t ",
        "\xc2\x85",      // next line (C1)
        "\xc2\x9f",      // last C1 control
        "\xc2\xa0",      // no-break space
        "\xe2\x80\x83",  // em space
        "\xe2\x80\xaf",  // narrow no-break space
        "\xe3\x80\x80",  // ideographic space
        "\xe2\x80\xa8",  // line separator
        "\xe2\x80\x8b",  // zero width space
        "\xe2\x80\x8d",  // zero width joiner
        "\xe2\x81\xa0",  // word joiner
        "\xef\xbb\xbf",  // byte order mark
    };
    // The separator also leads and trails the route, so neither end may produce an empty word.
    for (const char* separator : separators) {
        const std::string route = std::string(separator) + "BEXET" + separator + "MALOT" + separator;
        EXPECT_EQ(RouteWords(route), (std::vector<std::string_view>{"BEXET", "MALOT"})) << route;
    }
    // Letters beyond ASCII and bytes that do not decode stay in their word.
    EXPECT_EQ(RouteWords("K\xc3\x89L \xa0X\xff"), (std::vector<std::string_view>{"K\xc3\x89L", "\xa0X\xff"}));
}

TEST_F(OceanicRouteTest, ATrackWordIsNATAndOneLetter) {
    struct Case {
        std::vector<std::string_view> words;
        std::optional<char> letter;
    } cases[] = {
        {{"NATC"}, 'C'},    {{"NAT", "C"}, 'C'},   {{"NATZ"}, 'Z'},    {{"NAT1"}, std::nullopt},
        {{"NAT/"}, std::nullopt}, {{"NAT", "1"}, std::nullopt}, {{"NAT", "CD"}, std::nullopt},
        {{"NATEB"}, std::nullopt}, {{"NAT"}, std::nullopt}, {{"NAC"}, std::nullopt},
    };
    for (const Case& c : cases) {
        size_t i = 0;
        // i indexes the word being read.
        EXPECT_EQ(TrackWordLetter(c.words, i), c.letter) << c.words[0];
        // When the letter stands in a second word, a match moves i onto it. A single-word match or
        // no match leaves i at 0.
        EXPECT_EQ(i, c.letter && c.words.size() == 2 ? 1u : 0u) << c.words[0];
    }
}

TEST_F(OceanicRouteTest, AFlightPlanReadsAsAPathAcrossTheBoundary) {
    struct Case {
        const char* meaning;
        std::string route;
        Reading expected;
    } cases[] = {
        {"westbound with flight-plan coordinates",
         "N0490F350 BPK Q295 BEXET/M084F360 DCT MALOT/M085F370 DCT 53N020W 53N030W 52N040W 51N050W DCT TUDEP DCT YQX",
         {{"MALOT", "5320", "5330"}, "TUDEP", "W", "85", ""}},
        {"a marked entry point outside the area, eastbound",
         "KJFK DCT HOIST/M082F360 5530N05000W 5650N 5730/30 5740/20 PIKIL SOVED",
         {{"HOIST", "5530/50", "5650"}, "PIKIL", "E", "82", ""}},
        {"a marked entry point that the path goes on from", "BEXET MALOT 53N020W", {{"MALOT", "5320"}, "5320", "W", "", ""}},
        {"a coast-out fix west of 50W, then 50W", "YDP DORYY 50N050W 52N040W", {{"DORYY", "5050", "5240"}, "5240", "E", "", ""}},
        {"a coast-out fix at 52W, then 50W", "YQX MUSAK/M081F350 50N050W 51N040W", {{"MUSAK", "5050", "5140"}, "5140", "E", "81", ""}},
        {"crossing into Shanwick between two points", "BEN SUPIT 6230N 6340N 6350N EMBOK",
         {{"SUPIT", "6230", "6340"}, "EMBOK", "W", "", ""}},
        {"a boundary point 0.4 NM outside the area", "GAPLI OMOKO/M084F390 4620N 4530N 4040N",
         {{"OMOKO", "4620", "4530"}, "4530", "W", "84", ""}},
        {"exit at the marked point after the last boundary point", "57N020W 5650N JANJO LAKES",
         {{"5720", "5650", "JANJO"}, "JANJO", "W", "", ""}},
        {"cutting Shanwick's corner more than 2 NM deep", "6102/12 6030/09", {{"6102/12", "6030/09"}, "6030/09", "E", "", ""}},
        {"one known point deep inside: no direction", "EGLL DCT 55N020W/M084F360 DCT TTPP", {{"5520"}, "5520", "", "84", ""}},
        {"one oceanic point, going west", "EGLL BEXET 55N020W TTPP LOMTA", {{"BEXET", "5520", "LOMTA"}, "LOMTA", "W", "", ""}},
        {"entry and exit one point: the direction from the first and last points", "RATSU 6059/11 6130/14",
         {{"RATSU", "6059/11", "6130/14"}, "RATSU", "W", "", ""}},
        {"the Mach of the first group after the entry when none is before it", "BEXET MALOT 53N020W/M080F380 53N030W",
         {{"MALOT", "5320", "5330"}, "5330", "W", "80", ""}},
        {"a Mach group standing alone before the route", "M084F360 BEXET MALOT 53N020W", {{"MALOT", "5320"}, "5320", "W", "84", ""}},
        {"the Mach group at the entry, not the ones around it", "BEXET/M082F350 MALOT/M083F360 53N020W/M084F370",
         {{"MALOT", "5320"}, "5320", "W", "83", ""}},
        {"a loaded track in place of its word, its repeated ends once", "EGLL BEXET MALOT NATC TUDEP KJFK",
         {{"MALOT", "5320", "5330"}, "TUDEP", "W", "", "C", true}},
        {"NAT C in two words, lower case", "bexet nat c tudep", {{"MALOT", "5320", "5330"}, "TUDEP", "W", "", "C", true}},
        {"a loaded track in flight-plan notation", "NATX", {{"5520", "5630", "5740"}, "5850", "W", "", "X", true}},
        {"a track not loaded: the entry before it, nothing after it", "DINIM NATQ TUDEP",
         {{"DINIM"}, "TUDEP", "W", "", "Q", false}},
        {"a track not loaded, entered after it: no box from after the track word", "EGLL NATQ 53N020W MALOT",
         {{}, "MALOT", "E", "", "Q", false}},
        {"words that look like track words are not", "BEXET MALOT NAT1 NAT/ 53N020W", {{"MALOT", "5320"}, "5320", "W", "", ""}},
        {"separated by tabs, line ends and a no-break space", "BEXET\tMALOT/M085F370\r\n53N020W\xc2\xa0" "53N030W",
         {{"MALOT", "5320", "5330"}, "5330", "W", "85", ""}},
    };
    // 53N020W comes back as the short name 5320. A loaded track's points appear in place of its
    // word, and an unloaded track gives its letter with trackLoaded false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(ReadingOf(Plan(c.route)), c.expected);
    }
    EXPECT_TRUE(historyList.lines.empty());  // reading routes reports no unknown names
}

TEST_F(OceanicRouteTest, RoutesThatNeverEnterHaveNoEntry) {
    for (const char* route : {"", "DCT", "EGLL DCT BPK UL9 BEXET KESIX", "KJFK DCT YQX", "NATZ", "N0450F350 M085F370",
                              "BARKU RATSU/M078F360 6420N",  // Shanwick's corner on the way into Reykjavik's area
                              "6102/11 6055/09",             // its corner cut less than 2 NM deep
                              "MALOT",                       // one point, on the boundary
                              "BEXET MALOT"}) {              // to the boundary and no further
        const OceanicRoute read = Plan(route);
        // The route may stay outside, end on the boundary, or cut a corner less than 2 NM deep. In
        // each case there is no entry, exit or direction.
        EXPECT_FALSE(read.entry) << route;
        EXPECT_FALSE(read.exit) << route;
        EXPECT_FALSE(read.westbound) << route;
    }
}

TEST_F(OceanicRouteTest, TheCrossingIsWhereThePathMeetsTheBoundary) {
    struct Case {
        const char* meaning;
        const char* route;
        std::optional<GeoPoint> crossing;
    } cases[] = {
        {"at 15W on a parallel", "BEXET DOGAL 54N020W", GeoPoint{54, -15}},
        {"on 61N, between two points", "6102/12 6030/09", GeoPoint{61, -11.7977}},
        {"at the first point, on the boundary", "MALOT 53N020W", GeoPoint{53, -15}},
        {"none when the path starts deep inside", "55N020W 55N030W", std::nullopt},
    };
    for (const Case& c : cases) {
        const OceanicRoute read = Plan(c.route);
        // Each case has an entry, even the one with no crossing.
        ASSERT_TRUE(read.entry) << c.meaning;
        // A crossing is expected only when the path comes from outside the area or starts on its
        // boundary. A path that starts deep inside has an entry but no crossing point.
        ASSERT_EQ(read.crossingIn.has_value(), c.crossing.has_value()) << c.meaning;
        if (!c.crossing) continue;
        EXPECT_NEAR(read.crossingIn->latDeg, c.crossing->latDeg, 0.01) << c.meaning;
        EXPECT_NEAR(read.crossingIn->lonDeg, c.crossing->lonDeg, 0.01) << c.meaning;
    }
}

TEST_F(OceanicRouteTest, ATrackIsReadFromItsOwnPoints) {
    struct Case {
        const char* line;
        Reading expected;
    } cases[] = {
        {"A SUNOT 5720/20 5830/30 5840/40 5750/50 PORGY HO", {{"SUNOT", "5720/20", "5830/30"}, "5750/50", "W", "", ""}},
        {"W DORYY 5650 5740 5830 5820 ATSIX", {{"DORYY", "5650", "5740"}, "ATSIX", "E", "", ""}},
        {"Z BEXET KESIX", {{}, "", "", "", ""}},
    };
    // ReadTrackLine splits a track line into its points, which ReadTrackRoute reads like a plan
    // path. Z BEXET KESIX never enters and reads as empty.
    for (const Case& c : cases)
        EXPECT_EQ(ReadingOf(ReadTrackRoute(ReadTrackLine(c.line).points, resolver, area)), c.expected) << c.line;
}

// Every pilot's and prefiled route of a real snapshot of the network's feed.
std::vector<std::pair<std::string, std::string>> FeedRoutes() {
    // Each line holds a callsign, a tab and a route; lines without a tab are passed over.
    std::ifstream file(SKUA_NAV_TEST_DATA "/network_feed_routes.txt");
    std::vector<std::pair<std::string, std::string>> flights;
    for (std::string line; std::getline(file, line);) {
        const size_t tab = line.find('\t');
        // Lines without a tab are skipped.
        if (tab != std::string::npos) flights.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return flights;
}

TEST_F(OceanicRouteTest, EveryRouteOfTheNetworkFeedReadsQuietlyAndItsOceanicFlightsAsAControllerWould) {
    // Only tracks F and B are loaded here, so ATL3786's track A reads as not loaded.
    const std::vector<std::string> dayTracks{"F SUNOT 57/20 57/30 57/40 56/50 JANJO", "B 6120 6230 6340 6350 PIDSO"};
    const LoadedTracks loaded{dayTracks};
    std::map<std::string, Reading> read;
    const std::vector<std::pair<std::string, std::string>> flights = FeedRoutes();
    // The snapshot holds 85 flights; a different file fails here before any reading is compared.
    ASSERT_EQ(flights.size(), 85u);
    for (const auto& [callsign, route] : flights) read[callsign] = ReadingOf(ReadFlightPlanRoute(route, resolver, area, loaded));
    // Reading all 85 routes must add no unknown-name line to the history.
    EXPECT_TRUE(historyList.lines.empty());

    // Only a sample of callsigns is checked. TOM85B and HPAL never enter and read as empty.
    const std::map<std::string, Reading> expected{
        {"DAL48", {{"PIKIL", "5720", "5830"}, "JANJO", "W", "83", ""}},
        {"AAL93", {{"SUNOT", "5820", "5930"}, "JANJO", "W", "83", ""}},
        {"VIR187", {{"4530", "4720", "4815"}, "OMOKO", "E", "84", ""}},
        {"N8HG", {{"NICSO", "4850", "5040"}, "MALOT", "E", "82", ""}},
        {"ACA801T", {{"SUNOT", "5720", "5730"}, "JANJO", "W", "82", "F", true}},
        {"UAL181", {{"6230", "6340", "6350"}, "PIDSO", "W", "85", "B", true}},
        {"ATL3786", {{"DINIM"}, "JOOPY", "W", "", "A", false}},
        {"VIR5488", {{"6220", "GOMUP", "GINGA"}, "GOMUP", "E", "82", ""}},
        {"TOM85B", {{}, "", "", "", ""}},
        {"HPAL", {{}, "", "", "", ""}},
    };
    // operator[] inserts an empty reading for a callsign absent from the feed, so a missing flight
    // shows up as a mismatch.
    for (const auto& [callsign, reading] : expected) EXPECT_EQ(read[callsign], reading) << callsign;
}

}  // namespace
}  // namespace skua

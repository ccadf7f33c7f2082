// The network feed, read from a file or a real HTTP server, the search reply as the
// workstation reads it, and where a pilot is.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/loopback_server.h"
#include "feed/feed_source.h"
#include "feed/located_in.h"
#include "feed/nav_route_reader.h"
#include "feed/pilot_index.h"
#include "feed/search_reply.h"
#include "feed/waypoint_fix_finder.h"
#include "support/hostile_pages.h"
#include "wire/split.h"

namespace skua::server {
namespace {

// An unreadable file leaves the text empty, which ReadNetworkFeed refuses as not JSON, so a
// missing fixture fails the tests loudly rather than passing on an empty index.
std::string FixtureText() {
    std::ifstream file(std::string(SKUA_SERVER_TEST_DATA) + "/network-feed-v3.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Field n of a search reply, read the way the workstation reads it: the body's LF turned
// into CR LF, split on "::".
std::vector<std::string> WorkstationFields(const std::string& body) {
    std::string text;
    // Each LF becomes CR LF and every other byte is copied as it is, so a line break left inside a
    // field would show up as CR LF within that field.
    for (const char c : body) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::vector<std::string> fields;
    // SplitAll yields views into the local text, so each piece is copied into a string before that
    // text goes out of scope.
    for (std::string_view piece : SplitAll(text, "::")) fields.emplace_back(piece);
    return fields;
}

class FeedTest : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT: a failed read marks the test failed, and each test still runs
    // against whatever the index holds.
    FeedTest() { EXPECT_TRUE(ReadNetworkFeed(FixtureText(), pilots)); }
    PilotIndex pilots;
};

TEST_F(FeedTest, ReadsEveryPilotOfTheFeed) {
    EXPECT_EQ(pilots.Size(), 6u);
    // Looked up in lower case here and in upper case elsewhere; both find the same pilot.
    const PilotRecord* klm = pilots.Find("klm702");
    ASSERT_TRUE(klm);
    EXPECT_DOUBLE_EQ(klm->latitudeDeg, 48.38466);
    EXPECT_DOUBLE_EQ(klm->longitudeDeg, -11.10335);
    EXPECT_EQ(klm->altitudeFt, 35099);
    EXPECT_EQ(klm->groundspeedKt, 473);
    EXPECT_EQ(klm->headingDeg, 44);
    // The feed's fractional seconds are dropped, leaving whole UTC seconds.
    EXPECT_EQ(klm->lastUpdated, 1708471187) << "2024-02-20T23:19:47.1991501Z";
    EXPECT_EQ(klm->aircraftFaa, "H/B789/L");
    EXPECT_EQ(klm->departure, "SAEZ");
    EXPECT_EQ(klm->altitude, "35000");
    EXPECT_TRUE(klm->route.starts_with("PTA6B DORVO UN857"));
    // A pilot without a flight plan is still indexed.
    EXPECT_FALSE(pilots.Find("HPAL")->hasFlightPlan);
    EXPECT_FALSE(pilots.Find("NOSUCH"));
    EXPECT_EQ(pilots.FeedTime(), 1708471191) << "2024-02-20T23:19:51.9474401Z";
}

TEST_F(FeedTest, FoundReplyHasTheFieldsTheWorkstationReads) {
    const PilotRecord& klm = *pilots.Find("KLM702");
    const std::vector<std::string> fields = WorkstationFields(FoundReply(klm, "4823N 01106W"));
    ASSERT_GE(fields.size(), 10u);
    EXPECT_EQ(fields[0], "KLM702");
    EXPECT_EQ(fields[3], "H/B789/L");
    EXPECT_EQ(fields[5], "35000");
    // Departure and arrival are joined by "/" into one field.
    EXPECT_EQ(fields[6], "SAEZ/EHAM");
    EXPECT_EQ(fields[7], klm.remarks);
    EXPECT_EQ(fields[8], klm.route);
    EXPECT_EQ(fields[9], "4823N 01106W") << "no line break in the place";
}

TEST_F(FeedTest, PilotWithoutFlightPlanStillHasTenFields) {
    // Without a flight plan the plan fields are empty, but the reply keeps at least ten fields, so
    // it still reads as found.
    const std::vector<std::string> fields = WorkstationFields(FoundReply(*pilots.Find("HPAL"), "4114N 00841W"));
    ASSERT_GE(fields.size(), 10u);
    EXPECT_EQ(fields[6], "");
    EXPECT_EQ(fields[9], "4114N 00841W");
}

TEST(SearchReply, NotFoundHasFewerThanTenFields) {
    // Fewer than ten fields is what sets a not-found reply apart, since every found reply above
    // has at least ten.
    EXPECT_LT(WorkstationFields(NotFoundReply("BAW1")).size(), 10u);
}

TEST(SearchReply, FieldsNeverCarryTheSeparatorOrLineBreaks) {
    PilotRecord pilot;
    pilot.callsign = "TST1";
    pilot.hasFlightPlan = true;
    pilot.remarks = "RMK/A::B\nC";
    pilot.route = "DCT \xE2\x82\xAC DCT";
    const std::vector<std::string> fields = WorkstationFields(FoundReply(pilot, "here"));
    // "A::B\nC" becomes "A: B C": the separator loses a colon and gains a space, and the LF
    // becomes a space.
    EXPECT_EQ(fields[7], "RMK/A: B C");
    // The euro sign's three UTF-8 bytes have no Latin-1 form and become a single "?".
    EXPECT_EQ(fields[8], "DCT ? DCT") << "Latin-1 at the boundary";
    EXPECT_EQ(fields[9], "here");
}

TEST(SearchReply, AltitudeInFeet) {
    // Three digits, or an FL prefix in either case, are hundreds of feet ("330" gives 33000,
    // "fl085" gives 08500 with its zero kept); four or more digits are taken as feet, and text or
    // empty passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"35000", "35000"}, {"330", "33000"}, {"FL350", "35000"}, {"fl085", "08500"},
        {"1000", "1000"},   {"VFR", "VFR"},   {"", ""},
    };
    for (const auto& [filed, feet] : cases) EXPECT_EQ(AltitudeFeet(filed), feet) << filed;
}

TEST(NetworkFeed, RefusesWhatIsNotAVersionThreeFeed) {
    // Any malformed JSON gives the same reason: truncation, a bad escape, a missing colon,
    // trailing text or a top-level array. The version must be the number 3, and pilots must be an
    // array.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "Network feed is not JSON"},
        {"[1,2]", "Network feed is not JSON"},
        {"", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[{"callsign":"A1","latitude":50)", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[{"callsign":"A1\"}]})", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[]} trailing)", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[{"callsign":"A\q1"}]})", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[{"callsign":"A1","latitude":5e}]})", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[{"callsign" "A1"}]})", "Network feed is not JSON"},
        {R"({"general":{"version":3},"pilots":[)", "Network feed is not JSON"},
        {R"({"general":{"version":2},"pilots":[]})", "Network feed is not version 3"},
        {R"({"general":{"version":"3"},"pilots":[]})", "Network feed is not version 3"},
        {R"({"general":{"version":3}})", "Network feed has no pilots"},
        {R"({"general":{"version":3},"pilots":{}})", "Network feed has no pilots"},
    };
    for (const auto& [text, reason] : cases) {
        // A fresh index for each case, so nothing a partial read leaves behind carries into the
        // next case.
        PilotIndex index;
        EXPECT_EQ(ReadNetworkFeed(text, index).reason(), reason) << text;
    }
}

TEST(NetworkFeed, ReadsEscapesAndStepsOverWhatItDoesNotUse) {
    PilotIndex index;
    // Brackets inside strings, an unknown nested object and a controllers array must all be
    // stepped over. Escapes, exponent numbers and a number in a text field must be read.
    ASSERT_TRUE(ReadNetworkFeed(R"({"controllers":[{"text_atis":["a ] } [ {", "\"quoted\""]}],
        "pilots":[{"name":"Anon \"X\" \\","callsign":"TST\u0031","latitude":-12.5e0,"longitude":1.25E+2,
        "flight_plan":{"remarks":"caf\u00e9 \ud83d\ude00 \ud800 \/\t","route":"A\nB","cruise_tas":480,
                       "altitude":"FL350","nested":{"deep":[[[{"x":"]"}]]]}},
        "heading":359.6,"altitude":-35,"last_updated":"not a time"}],
        "general":{"update_timestamp":"2024-02-29T00:00:00Z","version":3}})",
                                index));
    const PilotRecord* pilot = index.Find("TST1");
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->latitudeDeg, -12.5);
    EXPECT_EQ(pilot->longitudeDeg, 125);
    // A surrogate pair becomes one four-byte UTF-8 character, a lone high surrogate becomes
    // U+FFFD, and "\/" becomes "/".
    EXPECT_EQ(pilot->remarks, "caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD /\t") << "half a pair is a replacement";
    EXPECT_EQ(pilot->route, "A\nB");
    EXPECT_EQ(pilot->cruiseTas, "480") << "a number where a text is expected is taken as written";
    EXPECT_EQ(pilot->altitude, "FL350");
    // A heading of 359.6 rounds to 360 and is not wrapped to 0.
    EXPECT_EQ(pilot->headingDeg, 360);
    EXPECT_EQ(pilot->altitudeFt, -35);
    // An unreadable last_updated gives 0 without failing the read.
    EXPECT_EQ(pilot->lastUpdated, 0);
    // update_timestamp is read even though general comes after the pilots in the text.
    EXPECT_EQ(index.FeedTime(), 1709164800) << "general read after the pilots";
}

TEST(NetworkFeed, SkipsPilotsWithoutCallsignOrPosition) {
    PilotIndex index;
    ASSERT_TRUE(ReadNetworkFeed(R"({"general":{"version":3},"pilots":[
        {"callsign":"A1","latitude":50,"longitude":-20,"flight_plan":null},
        {"callsign":"","latitude":50,"longitude":-20},
        {"callsign":"B2","latitude":"50","longitude":-20},
        {"callsign":"C3","latitude":91,"longitude":-20},
        {"callsign":"D4","latitude":50},
        7, "x", [], null]})",
                                index));
    // Only A1 is kept. An empty callsign, a latitude given as text, a latitude of 91, a missing
    // longitude and non-object entries are each skipped without failing the read, and a null
    // flight_plan is accepted.
    EXPECT_EQ(index.Size(), 1u);
}

// One read of the feed from a server of its own on the loopback interface, with limits
// short enough for a test.
struct FeedRead {
    bool ok = false;
    std::string logged;
    std::size_t pilots = 0;
    // Shared with the hostile pages through an atomic counter and read only after their server has
    // stopped.
    int64_t hugeSent = 0;  // body bytes the 500 MB pages wrote before the reader let go
};

FeedRead ReadFeedFrom(const std::string& path) {
    using namespace std::chrono_literals;
    // The reasons the size and time test looks for, "within 1.5 s" and "larger than 1 MiB", follow
    // from these limits.
    const FeedLimits limits{.connect = 1s, .silence = 1s, .total = 1500ms, .maxBytes = 1 << 20};
    auto hugeSent = std::make_shared<std::atomic<int64_t>>(0);
    FeedRead read;
    {
        auto http = std::make_unique<httplib::Server>();
        http->Get("/feed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(FixtureText(), "application/json");
        });
        http->Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/feed"); });
        http->Get("/moved-to-drip", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/drip"); });
        // Held back 2 s, longer than the 1 s silence limit, so a slow page can only end in
        // failure.
        test::AddHostilePages(*http, hugeSent, 2s);  // held back past the silence limit
        test::LoopbackServer server(std::move(http));
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + path;
        FeedSource feed(url, 120s, [&](const std::string& line) { read.logged += line + "\n"; }, limits);
        read.ok = feed.Refresh();
        // After a failed read the source's pilots are empty, and the tests expect 0.
        read.pilots = feed.Pilots()->Size();
    }  // the pages have stopped writing once their server is gone
    read.hugeSent = *hugeSent;
    return read;
}

TEST(FeedOverHttp, ReadsTheFeedDirectlyOrThroughARedirect) {
    // A redirect is followed to the feed and yields the same six pilots.
    for (const char* path : {"/feed", "/moved"}) {
        const FeedRead read = ReadFeedFrom(path);
        EXPECT_TRUE(read.ok) << path << ": " << read.logged;
        EXPECT_EQ(read.pilots, 6u) << path;
    }
}

TEST(FeedOverHttp, ReadPastATimeOrSizeLimitFailsWithoutTakingInMuchMore) {
    // Everything a 500 MB page writes beyond the cap is the connection's buffers in the
    // kernel, a few MiB on loopback.
    constexpr int64_t kSentAtMost = (1 << 20) + (16 << 20);
    const std::pair<const char*, const char*> cases[] = {
        {"/drip", "no complete reply within 1.5 s"},
        {"/moved-to-drip", "no complete reply within 1.5 s"},
        {"/huge-announced", "larger than 1 MiB"},
        {"/huge", "larger than 1 MiB"},
        {"/nowhere", "gave HTTP status 404"},
    };
    // Each case's reason only has to appear somewhere in the log, not as the whole log.
    for (const auto& [path, reason] : cases) {
        const FeedRead read = ReadFeedFrom(path);
        EXPECT_FALSE(read.ok) << path;
        EXPECT_NE(read.logged.find(reason), std::string::npos) << path << ": " << read.logged;
        EXPECT_EQ(read.pilots, 0u) << path;
        // Checked on every path; pages that are not huge write nothing to this counter.
        EXPECT_LE(read.hugeSent, kSentAtMost) << path;
    }
}

TEST(LocatedIn, PositionInDegreesAndMinutes) {
    // Degrees and whole minutes, two digits of latitude and three of longitude. 48.38466 is 48°
    // 23.08', giving 4823N; 11.10335 is 11° 6.2', giving 01106W.
    EXPECT_EQ(FormatPosition(48.38466, -11.10335), "4823N 01106W");
    // 59.9994 minutes rounds to 60, which carries into the degrees as 50°00' and 10°00'.
    EXPECT_EQ(FormatPosition(49.99999, -9.99999), "5000N 01000W") << "rounded to the minute";
    EXPECT_EQ(FormatPosition(-23.5, 126.83), "2330S 12650E");
}

TEST(LocatedIn, NamesTheNearestFixWhenThereIsOne) {
    class OneFix : public FixFinder {
    public:
        std::optional<NearbyFix> Nearest(double latDeg, double, double withinNm) const override {
            // Distance is taken from latitude alone at 60 NM a degree, so 55.5 is 30 NM and 60.0
            // is 300 NM from the fix.
            const double distanceNm = std::abs(latDeg - 55.0) * 60.0;
            if (distanceNm > withinNm) return std::nullopt;
            return NearbyFix{"RESNO", distanceNm};
        }
    } fixes;
    // The limit LocatedIn passes as withinNm lets 30 NM through but not 300 NM.
    EXPECT_EQ(LocatedIn(55.5, -15.0, &fixes), "30 NM from RESNO, 5530N 01500W");
    EXPECT_EQ(LocatedIn(60.0, -15.0, &fixes), "6000N 01500W") << "300 NM away is not near";
    // With no finder, only the position is given.
    EXPECT_EQ(LocatedIn(55.5, -15.0, nullptr), "5530N 01500W");
}

TEST(LocatedIn, NearestOfTheBuiltInFixes) {
    const WaypointFixFinder fixes;
    EXPECT_EQ(LocatedIn(55.1, -15.0, &fixes), "6 NM from RESNO, 5506N 01500W");
    EXPECT_EQ(LocatedIn(65.55, -62.5333, &fixes), "2 NM from MIBNO, 6533N 06232W");
    EXPECT_EQ(LocatedIn(60.57, -62.52, &fixes), "15 NM from ELSET, 6034N 06231W") << "MIBNO's second row is never used";
    EXPECT_EQ(LocatedIn(56.1, -57.0, &fixes), "4 NM from DORYY, 5606N 05700W") << "today's entry fixes";
    EXPECT_EQ(LocatedIn(58.5, -58.0, &fixes), "2 NM from URTAK, 5830N 05800W") << "URTAK where it is today";
    // A position far from every built-in fix gets its position alone.
    EXPECT_EQ(LocatedIn(-33.9, 151.2, &fixes), "3354S 15112E");
}

}  // namespace
}  // namespace skua::server

namespace skua::server {
namespace {

TEST(NavRouteEntryReader, EntryAndFirstCrossingOfFiledRoutes) {
    const RouteEntryReader read = NavRouteEntryReader();
    struct Case {
        const char* route;
        const char* entry;
        bool crossing;
    } cases[] = {
        {"N0490F350 BEXET DCT MALOT/M085F370 53N020W 54N030W", "MALOT", true},
        {"SUPIT 6230N 6340N", "SUPIT", true},
        {"DCT LIT DCT SPKER DCT BETIE", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const RouteEntry entry = read(c.route);
        // The speed and level group after MALOT is stripped from the entry point. A route with no
        // coordinate points has no entry and no crossing.
        EXPECT_EQ(entry.point, c.entry) << c.route;
        EXPECT_EQ(entry.hasCrossing, c.crossing) << c.route;
    }
    const RouteEntry malot = read(cases[0].route);
    // The first crossing is reported at 53N 15W, not at the route's first coordinate point,
    // 53N020W.
    EXPECT_NEAR(malot.crossingLatDeg, 53.0, 0.01) << "MALOT lies on Shanwick's boundary at 15W";
    EXPECT_NEAR(malot.crossingLonDeg, -15.0, 0.01);
}

}  // namespace
}  // namespace skua::server

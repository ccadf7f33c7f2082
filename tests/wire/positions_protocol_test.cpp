// The positions reply as the host writes it and the workstation reads it.
#include <gtest/gtest.h>

#include "wire/positions_protocol.h"

namespace skua {
namespace {

// Every pilot starts with these values; each test changes only what it sets afterwards.
NetworkPosition Pilot(std::string callsign) {
    NetworkPosition pilot;
    pilot.callsign = std::move(callsign);
    pilot.latDeg = 52.51234;
    pilot.lonDeg = -35.25;
    pilot.altitudeFt = 36012;
    pilot.groundSpeedKt = 512;
    pilot.headingDeg = 271;
    pilot.positionTime = 1708471191;
    return pilot;
}

// Round trip through BuildPositionsReply and ReadPositionsReply. Positions come back within
// 0.00005 degrees, so 52.51234 may return as 52.5123. The whole-degree crossing and the negative
// altitude come back exactly.
TEST(PositionsReply, ReadsBackWhatTheHostBuilt) {
    PositionsReply sent;
    sent.feedTime = 1708471191;
    NetworkPosition held = Pilot("BAW12");
    held.holder = "SHANWICK TRACK C";
    NetworkPosition entering = Pilot("DAL48");
    entering.latDeg = -0.00004;  // rounds to a signed zero
    entering.lonDeg = 9.99999;
    entering.entryPoint = "MALOT";
    entering.hasCrossing = true;
    entering.crossingLatDeg = 53.0;
    entering.crossingLonDeg = -15.0;
    NetworkPosition unplanned = Pilot("N225N");
    unplanned.altitudeFt = -20;  // below sea level at a Dead Sea strip, as reported
    sent.pilots = {held, entering, unplanned};

    const Result<PositionsReply> read = ReadPositionsReply(BuildPositionsReply(sent));
    ASSERT_TRUE(read) << read.reason();
    EXPECT_EQ(read->feedTime, sent.feedTime);
    ASSERT_EQ(read->pilots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const NetworkPosition& a = sent.pilots[i];
        const NetworkPosition& b = read->pilots[i];
        EXPECT_EQ(b.callsign, a.callsign);
        EXPECT_NEAR(b.latDeg, a.latDeg, 0.00005) << a.callsign;
        EXPECT_NEAR(b.lonDeg, a.lonDeg, 0.00005) << a.callsign;
        EXPECT_EQ(b.altitudeFt, a.altitudeFt);
        EXPECT_EQ(b.groundSpeedKt, a.groundSpeedKt);
        EXPECT_EQ(b.headingDeg, a.headingDeg);
        EXPECT_EQ(b.positionTime, a.positionTime);
        EXPECT_EQ(b.holder, a.holder);
        EXPECT_EQ(b.entryPoint, a.entryPoint);
        EXPECT_EQ(b.hasCrossing, a.hasCrossing);
        EXPECT_EQ(b.crossingLatDeg, a.crossingLatDeg);
        EXPECT_EQ(b.crossingLonDeg, a.crossingLonDeg);
    }
}

// The read succeeds with one pilot, so the builder drops those that would break the layout. These
// are callsigns that are empty or hold a bar, line feed or carriage return, and entry points that
// hold a bar.
TEST(PositionsReply, APilotThatWouldBreakTheLayoutIsLeftOut) {
    PositionsReply sent;
    for (const char* callsign : {"AB||CD", "AB\nPILOT", "EF\r", "", "GOOD1"}) sent.pilots.push_back(Pilot(callsign));
    NetworkPosition badEntry = Pilot("GOOD2");
    badEntry.entryPoint = "MAL|OT";
    sent.pilots.push_back(badEntry);
    const Result<PositionsReply> read = ReadPositionsReply(BuildPositionsReply(sent));
    ASSERT_TRUE(read) << read.reason();
    ASSERT_EQ(read->pilots.size(), 1u);
    EXPECT_EQ(read->pilots[0].callsign, "GOOD1");
}

// A pilot line is PILOT, callsign, latitude, longitude, altitude, ground speed, heading and
// position time. Then come holder, entry point and the crossing's latitude and longitude, with a
// closing separator. Empty crossing fields mean no crossing, and lines may end in CR LF.
TEST(PositionsReply, ReadsLinesEndedByCarriageReturnAndLineFeed) {
    const Result<PositionsReply> read =
        ReadPositionsReply("POSITIONS||100||\r\nPILOT||BAW1||50.0||-20.0||35000||480||270||90||||||||||\r\n");
    ASSERT_TRUE(read) << read.reason();
    ASSERT_EQ(read->pilots.size(), 1u);
    EXPECT_FALSE(read->pilots[0].hasCrossing);
}

TEST(PositionsReply, ARefusalOrABrokenReplyIsNoReply) {
    const std::string head = "POSITIONS||100||\n";
    const std::string good = "PILOT||BAW1||50.0||-20.0||35000||480||270||90||||||||||\n";
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    } cases[] = {
        {"refused", "ERROR||Too many requests: slow down||\n", "Too many requests: slow down"},
        {"empty", "", "the reply does not begin with the feed's time"},
        {"no feed time", "POSITIONS||||\n" + good, "the reply does not begin with the feed's time"},
        {"another command", "LIST||CZQX||\n", "the reply does not begin with the feed's time"},
        {"unknown line", head + "HANDOFF||X||\n", "line 2 of the reply is not a pilot's"},
        {"blank line", head + "\n" + good, "line 2 of the reply is not a pilot's"},
        {"field missing", head + "PILOT||BAW1||50.0||-20.0||35000||480||270||90||||||||\n",
         "line 2: a pilot's line is not a position"},
        {"latitude past the pole", head + "PILOT||BAW1||90.5||-20.0||35000||480||270||90||||||||||\n",
         "line 2: a pilot's line is not a position"},
        {"not a number", head + "PILOT||BAW1||50.0||-20.0||FL350||480||270||90||||||||||\n",
         "line 2: a pilot's line is not a position"},
        {"no callsign", head + "PILOT||||50.0||-20.0||35000||480||270||90||||||||||\n",
         "line 2: a pilot's line is not a position"},
        {"half a crossing", head + "PILOT||BAW1||50.0||-20.0||35000||480||270||90||||MALOT||53.0||||\n",
         "line 2: pilot BAW1 has a crossing that is not a position"},
        {"unclosed", head + "PILOT||BAW1||50.0||-20.0||35000||480||270||90||||MALOT||53.0||-15.0\n",
         "line 2 of the reply is not a pilot's"},
    };
    for (const Case& c : cases) {
        const Result<PositionsReply> read = ReadPositionsReply(c.text);
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(read.reason(), c.reason) << c.what;
    }
}

}  // namespace
}  // namespace skua

/*
 * Checks NetworkTraffic, which applies replies of network positions to a table of pilots keyed by
 * callsign. For each pilot it keeps the latest position and, once two reports with different times
 * have come in, the previous one. Apply compares a reply's feed time with the clock passed to it
 * and with the feed time of the reply already held. It returns a ReplyUse saying whether the reply
 * was applied, and pilots missing from an applied reply are removed. Matching finds the pilot for
 * a flight by its callsign.
 */
#include "core/network_traffic.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

constexpr int64_t kNow = 1'800'000'000;

// Builds a report at the given latitude and time, with a fixed longitude and an optional holder.
NetworkPosition At(const std::string& callsign, double latDeg, int64_t time, const std::string& holder = "") {
    NetworkPosition p;
    p.callsign = callsign;
    p.latDeg = latDeg;
    p.lonDeg = -30;
    p.positionTime = time;
    p.holder = holder;
    return p;
}

PositionsReply Reply(int64_t feedTime, std::vector<NetworkPosition> pilots) { return {feedTime, std::move(pilots)}; }

TEST(NetworkTraffic, KeepsTheLatestTwoPositionsWithDifferentTimes) {
    NetworkTraffic traffic;
    ASSERT_EQ(traffic.Apply(Reply(kNow, {At("BAW12", 50, kNow - 30)}), kNow), ReplyUse::Applied);
    // The reference is read again after later Apply calls, so the test relies on the entry staying
    // put while BAW12 stays in every reply.
    const NetworkPilot& pilot = traffic.pilots().at("BAW12");
    EXPECT_FALSE(pilot.hasPrevious) << "one position so far";

    traffic.Apply(Reply(kNow + 15, {At("BAW12", 50.1, kNow - 15)}), kNow + 15);
    traffic.Apply(Reply(kNow + 30, {At("BAW12", 50.2, kNow)}), kNow + 30);
    EXPECT_TRUE(pilot.hasPrevious);
    EXPECT_EQ(pilot.previous.time, kNow - 15);
    EXPECT_EQ(pilot.latest.time, kNow);
    EXPECT_DOUBLE_EQ(pilot.latest.position.latDeg, 50.2);

    // The feed not renewed between two reads: the same position once.
    traffic.Apply(Reply(kNow + 45, {At("BAW12", 50.2, kNow, "EGGX")}), kNow + 45);
    // The repeated time kNow does not push latest into previous, so the pair stays as it was.
    EXPECT_EQ(pilot.previous.time, kNow - 15);
    EXPECT_EQ(pilot.latest.time, kNow);
    EXPECT_EQ(pilot.holder, "EGGX") << "the holder follows every reply";
}

TEST(NetworkTraffic, AReplyBehindTheClockOrOlderThanTheHeldOneChangesNothing) {
    struct Case {
        const char* meaning;
        int64_t heldFeedTime;  // of the reply applied before
        int64_t feedTime;
        ReplyUse use;
    } cases[] = {
        {"60 seconds behind the clock", kNow - 90, kNow - 60, ReplyUse::Applied},
        {"61 seconds behind the clock", kNow - 90, kNow - 61, ReplyUse::BehindClock},
        {"read earlier than the held one", kNow - 10, kNow - 20, ReplyUse::OlderThanHeld},
        {"read at the same time as the held one", kNow - 10, kNow - 10, ReplyUse::Applied},
        {"ahead of the clock", kNow - 10, kNow + 5, ReplyUse::Applied},
    };
    // The clock accepts a reply 60 seconds old but not one 61 seconds old. A reply read before the
    // held one is refused, while one with the same feed time or ahead of the clock is applied.
    for (const Case& c : cases) {
        NetworkTraffic traffic;
        // A reply is held first, applied with its own feed time as the clock.
        traffic.Apply(Reply(c.heldFeedTime, {At("BAW12", 50, c.heldFeedTime - 5)}), c.heldFeedTime);
        EXPECT_EQ(traffic.Apply(Reply(c.feedTime, {At("BAW12", 51, c.feedTime), At("DAL45", 52, c.feedTime)}), kNow),
                  c.use)
            << c.meaning;
        // A refused reply changes nothing: DAL45 is not added and BAW12 keeps latitude 50.
        const bool applied = c.use == ReplyUse::Applied;
        EXPECT_EQ(traffic.pilots().count("DAL45"), applied ? 1u : 0u) << c.meaning;
        EXPECT_DOUBLE_EQ(traffic.pilots().at("BAW12").latest.position.latDeg, applied ? 51 : 50) << c.meaning;
    }
}

TEST(NetworkTraffic, APilotMissingFromAReplyHasLeftAndComesBackWithoutHistory) {
    NetworkTraffic traffic;
    traffic.Apply(Reply(kNow, {At("BAW12", 50, kNow), At("DAL45", 52, kNow)}), kNow);
    // BAW12 is absent from this reply, so its entry is removed at once.
    traffic.Apply(Reply(kNow + 15, {At("DAL45", 52.1, kNow + 15)}), kNow + 15);
    EXPECT_EQ(traffic.pilots().count("BAW12"), 0u);
    traffic.Apply(Reply(kNow + 30, {At("BAW12", 50.3, kNow + 30)}), kNow + 30);
    EXPECT_FALSE(traffic.pilots().at("BAW12").hasPrevious) << "no pair across the gap";
}

TEST(NetworkTraffic, AFlightMatchesItsCallsignTrimmedAndUpperCased) {
    NetworkTraffic traffic;
    traffic.Apply(Reply(kNow, {At("BAW12", 50, kNow), At("dal45", 52, kNow)}), kNow);
    struct Case {
        const char* callsign;
        const char* pilot;  // nullptr: none
    } cases[] = {
        {"BAW12", "BAW12"}, {" baw12 ", "BAW12"}, {"BAW1", nullptr}, {"DAL45", nullptr}, {"", nullptr},
    };
    // Stored callsigns stay as sent, so dal45 is not found under DAL45. The flight's callsign is
    // trimmed and upper-cased before the exact lookup, so " baw12 " finds BAW12, but BAW1 and an
    // empty callsign find nothing.
    for (const Case& c : cases) {
        FlightSlot f;
        f.Flightnum = c.callsign;
        const NetworkPilot* pilot = traffic.Matching(f);
        if (c.pilot == nullptr) {
            EXPECT_EQ(pilot, nullptr) << c.callsign;
        } else {
            ASSERT_NE(pilot, nullptr) << c.callsign;
            EXPECT_EQ(pilot->callsign, c.pilot);
        }
    }
}

}  // namespace
}  // namespace skua

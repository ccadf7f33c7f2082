// Handoffs that cannot break their receiver's link, over HTTP on both engines: the host takes
// only a flight the receiver can upload again at its next poll, and offers a poll no more
// handoffs than the workstation has room for, and none for a flight it already holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loopback_host.h"
#include "wire/handoff_message.h"
#include "wire/service_protocol.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr const char* kSender = "SHANWICK TRACK C";
constexpr const char* kReceiver = "CORVEL";

// A flight's record as an upload carries it, its fields joined by "||".
std::string FlightRecord(const std::string& callsign, const std::string& notes = "notes") {
    return callsign + "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||RESNO NETKI DOGAL||C||AB-CD||EGLL/KJFK||B744||" +
           notes;
}

// The flight handed off from the sender to the receiver, as a workstation sends it.
std::string HandoffOf(const std::string& flightRecord) {
    return BuildHandoffMessage(kSender, kReceiver, flightRecord + "||" + kSender + "||");
}

// The callsigns of the HANDOFF lines of a reply, in reply order.
std::vector<std::string> HandedOffCallsigns(const Response& reply) {
    std::vector<std::string> callsigns;
    for (const std::string& line : Lines(reply.body)) {
        const Result<HandoffMessage> read = ReadHandoffMessage(line);
        if (read) callsigns.emplace_back(read.value().Callsign());
    }
    return callsigns;
}

class HandoffRoomTest : public ::testing::TestWithParam<Engine> {
protected:
    static HostConfig QuickHandoffs() {
        HostConfig config;
        config.handoffsPerSecond = 1000;
        config.handoffBurst = 1000;
        return config;
    }
    HandoffRoomTest() : host(GetParam(), QuickHandoffs()) {
        for (const char* name : {"alice", "bob"}) host.AddController(name);
        sender = host.TokenFor("alice", kSender);
        receiver = host.TokenFor("bob", kReceiver);
    }

    // The receiver's poll: its free slots (none sent when empty, as an older workstation
    // does) and its upload.
    Response ReceiverPoll(const std::string& freeSlots, const std::string& upload = "") {
        std::vector<std::pair<std::string, std::string>> query{
            {"ver", "1.1.309"}, {"fcid", kReceiver}, {"user", ""}, {"auth", receiver}, {"pass", "pebble"}};
        if (!freeSlots.empty()) query.emplace_back("free", freeSlots);
        query.emplace_back("ufds", upload);
        return host.Get("clientservice.php", Query(query));
    }
    void HandOff(const std::vector<std::string>& callsigns) {
        for (const std::string& callsign : callsigns)
            ASSERT_EQ(host.Handoff(sender, HandoffOf(FlightRecord(callsign))).body, "RXOK||\n") << callsign;
    }

    LoopbackHost host;
    std::string sender;
    std::string receiver;
};

TEST_P(HandoffRoomTest, OnlyAFlightTheReceiverCanUploadAgainIsTaken) {
    const std::string twelveLetters = "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89"
                                      "\xC3\x89\xC3\x89\xC3\x89";  // twelve capital E acute, 24 bytes
    const std::string longest = FlightRecord("BAW2", "");
    struct Case {
        const char* name;
        std::string record;
        bool taken;
    };
    const Case cases[] = {
        {"a flight of 3,100 bytes", FlightRecord("BAW1", std::string(3100 - longest.size(), 'N')), false},
        {"a flight of 2,049 bytes", FlightRecord("BAW1", std::string(2049 - longest.size(), 'N')), false},
        {"a flight of 2,048 bytes", FlightRecord("BAW2", std::string(2048 - longest.size(), 'N')), true},
        {"a callsign of 5,000 characters", FlightRecord(std::string(5000, 'B')), false},
        {"a callsign of 13 characters", FlightRecord("ABCDEFGHIJKLM"), false},
        {"a callsign of 12 characters", FlightRecord("ABCDEFGHIJKL"), true},
        {"12 two-byte characters", FlightRecord(twelveLetters), true},
        {"\"::\" typed in the notes", FlightRecord("BAW3", "REQ::370"), false},
    };
    std::vector<std::string> takenFlights;
    for (const Case& c : cases) {
        const std::string reply = host.Handoff(sender, HandoffOf(c.record)).body;
        EXPECT_EQ(reply.starts_with("RXOK||"), c.taken) << c.name << ": " << reply;
        if (c.taken) takenFlights.push_back(c.record);
    }
    // The receiver gets the flights taken and polls on with them in its upload.
    EXPECT_EQ(HandedOffCallsigns(ReceiverPoll("1000")).size(), takenFlights.size());
    std::string upload;
    for (const std::string& flight : takenFlights) AppendUploadRecord(upload, flight);
    for (int poll = 0; poll < 2; ++poll) {
        const Response reply = ReceiverPoll("997", upload);
        EXPECT_THAT(reply.body, StartsWith("LIST||")) << "poll " << poll;
        EXPECT_THAT(HandedOffCallsigns(reply), IsEmpty());
    }
}

TEST_P(HandoffRoomTest, AReceiverIsOfferedNoMoreThanItsFreeSlotsAndTheRestLater) {
    HandOff({"BAW1", "BAW2", "BAW3", "BAW4", "BAW5"});
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("0")), IsEmpty()) << "a full table";
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("3")), ElementsAre("BAW1", "BAW2", "BAW3"));
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("3")), ElementsAre("BAW4", "BAW5"));
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("3")), IsEmpty());
}

TEST_P(HandoffRoomTest, AWorkstationThatDoesNotSayItsFreeSlotsIsOfferedAsBefore) {
    HandOff({"BAW1", "BAW2", "BAW3", "BAW4", "BAW5"});
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("")), ElementsAre("BAW1", "BAW2", "BAW3", "BAW4", "BAW5"));
    for (const char* notACount : {"-1", "x", "3x", "12345"})
        EXPECT_THAT(ReceiverPoll(notACount).body, StartsWith("ERROR||free ")) << notACount;
}

TEST_P(HandoffRoomTest, AFlightTheReceiverAlreadyHoldsWaitsUntilItNoLongerDoes) {
    HandOff({"BAW1", "BAW2"});
    std::string holdingBaw1;
    AppendUploadRecord(holdingBaw1, FlightRecord("BAW1"));
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("999", holdingBaw1)), ElementsAre("BAW2"));
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("999", holdingBaw1)), IsEmpty()) << "BAW1 still held";
    EXPECT_THAT(HandedOffCallsigns(ReceiverPoll("1000")), ElementsAre("BAW1")) << "once the flight is deleted";
}

INSTANTIATE_TEST_SUITE_P(BothEngines, HandoffRoomTest, kBothEngines, EngineName);

}  // namespace
}  // namespace skua::server::test

// The records both programs speak, stated once.
#include <gtest/gtest.h>

#include "wire/flight_layouts.h"
#include "wire/handoff_message.h"
#include "wire/record_fields.h"
#include "wire/split.h"

namespace skua {
namespace {

TEST(FlightLayouts, EachRecordHasItsFieldsInTheirPlaces) {
    EXPECT_EQ(kFlightRecord.size(), 16u);
    EXPECT_EQ(kFlightRecord.front(), FlightField::Flightnum);
    EXPECT_EQ(kFlightRecord.back(), FlightField::Notes);

    // The handoff record is the flight record and the facility the flight comes from.
    ASSERT_EQ(kHandoffRecord.size(), kFlightRecord.size() + 1);
    EXPECT_TRUE(std::equal(kFlightRecord.begin(), kFlightRecord.end(), kHandoffRecord.begin()));
    EXPECT_EQ(kHandoffRecord.back(), FlightField::HandoffFacility);
    EXPECT_EQ(kHandoffMessagePieces, 21u);  // command, sender, receiver, 17 fields, the end

    EXPECT_EQ(kSessionLine.size(), 19u);
    EXPECT_TRUE(std::equal(kFlightRecord.begin(), kFlightRecord.end(), kSessionLine.begin()));
    EXPECT_EQ(kSessionLine[16], FlightField::HandoffState);
    EXPECT_EQ(kSessionLine[18], FlightField::HandoffTime);
}

TEST(RecordFields, JoinAndSplitAfterTheFormat) {
    const std::vector<std::string> fields(kFlightRecord.size(), "X");
    const std::string between = JoinFields(fields, kFlightRecordFormat);
    EXPECT_EQ(between.size(), 16u + 15u * 2u);
    EXPECT_FALSE(between.ends_with("||"));
    const std::vector<std::string> handoffFields(kHandoffRecord.size(), "Y");
    EXPECT_TRUE(JoinFields(handoffFields, kHandoffRecordFormat).ends_with("Y||"));

    struct Case {
        std::string record;
        const RecordFormat* format;
        std::string reason;
    } cases[] = {
        {between, &kFlightRecordFormat, ""},
        {between + "||X", &kFlightRecordFormat, "has 17 fields instead of 16"},
        {JoinFields(handoffFields, kHandoffRecordFormat), &kHandoffRecordFormat, ""},
        {JoinFields(handoffFields, kHandoffRecordFormat) + "Y", &kHandoffRecordFormat, "does not end with \"||\""},
        {"A||", &kSessionLineFormat, "has 1 fields instead of 19"},
    };
    for (const Case& c : cases) {
        const Result<std::vector<std::string_view>> split = SplitFields(c.record, *c.format);
        EXPECT_EQ(split.reason(), c.reason) << c.record;
        if (split) {
            EXPECT_EQ(split->size(), c.format->fields.size()) << c.record;
        }
    }
}

TEST(HandoffMessage, ReadsSenderReceiverAndFlight) {
    const std::string message =
        "HANDOFF||SHANWICK TRACK C||CORVEL||BAW1||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||R||C||AB-CD||"
        "EGLL/KJFK||B744||notes||||";
    const Result<HandoffMessage> handoff = ReadHandoffMessage(message);
    ASSERT_TRUE(handoff) << handoff.reason();
    EXPECT_EQ(handoff->sender, "SHANWICK TRACK C");
    EXPECT_EQ(handoff->receiver, "CORVEL");
    EXPECT_EQ(handoff->Callsign(), "BAW1");
    EXPECT_EQ(handoff->record.size(), kHandoffRecord.size());
    EXPECT_EQ(BuildHandoffMessage("SHANWICK TRACK C", "CORVEL", message.substr(message.find("BAW1"))), message);
    EXPECT_EQ(ReadHandoffMessage(message + "X").reason(), "Handoff message does not end with \"||\"");
    EXPECT_EQ(ReadHandoffMessage("HANDOFF||A||B||||" + std::string(32, '|')).reason(),
              "Handoff message names no flight");
}

TEST(SplitAll, KeepsEmptyPiecesAndEndsOnAnEmptySeparator) {
    struct Case {
        const char* text;
        const char* delimiter;
        std::vector<std::string_view> pieces;
    } cases[] = {
        {"A||B||", "||", {"A", "B", ""}},
        {"||", "||", {"", ""}},
        {"", "::", {""}},
        {"no separator", "||", {"no separator"}},
        {"A||B", "", {"A||B"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitAll(c.text, c.delimiter), c.pieces) << c.text << " / " << c.delimiter;
}

}  // namespace
}  // namespace skua

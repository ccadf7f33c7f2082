// The records both programs speak, stated once.
#include <gtest/gtest.h>

#include "wire/flight_layouts.h"
#include "wire/handoff_message.h"
#include "wire/record_fields.h"
#include "wire/service_protocol.h"
#include "wire/split.h"

namespace skua {
namespace {

// The flight record runs 16 fields from Flightnum to Notes. The handoff record adds
// HandoffFacility for 17. The session line extends the flight record to 19, with HandoffState at
// index 16 and HandoffTime at 18.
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

// Sixteen one-character fields with 15 two-character separators make 46 characters. The flight
// format has no closing separator; the handoff format ends in one. SplitFields checks both the
// count and that ending, and its reason() is empty on success.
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

// The message is HANDOFF, sender, receiver, the 17 handoff fields, then an empty piece after the
// closing separator: 21 pieces. The facility is empty here, hence four bars after notes.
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
    // BuildHandoffMessage puts command, sender and receiver before the record text, so the message
    // rebuilds from its part from the callsign on.
    EXPECT_EQ(BuildHandoffMessage("SHANWICK TRACK C", "CORVEL", message.substr(message.find("BAW1"))), message);
    EXPECT_EQ(ReadHandoffMessage(message + "X").reason(), "Handoff message does not end with \"||\"");
    // Twenty separators give 21 pieces with every flight field empty, and an empty callsign is
    // refused.
    EXPECT_EQ(ReadHandoffMessage("HANDOFF||A||B||||" + std::string(32, '|')).reason(),
              "Handoff message names no flight");
}

// Exact wants exactly 21 pieces; ExtraUnread also takes more and leaves the extra unread. Both
// refuse too few pieces, an empty sender or receiver, and another command.
TEST(HandoffMessage, TheHostTakesTheMessageAsBuiltAWorkstationLeavesExtraPiecesUnread) {
    const std::string message =
        "HANDOFF||SHANWICK TRACK C||CORVEL||BAW1||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||R||C||AB-CD||"
        "EGLL/KJFK||B744||notes||||";
    struct Case {
        const char* name;
        std::string message;
        std::string exactReason;  // "" when the host takes it
        bool workstationTakes;
    } cases[] = {
        {"as built", message, "", true},
        {"22 pieces", message + "later||", "Handoff message has 22 fields instead of 21", true},
        {"20 pieces", message.substr(0, message.size() - 2), "Handoff message has 20 fields instead of 21", false},
        {"no receiver", "HANDOFF||A||||BAW1" + std::string(34, '|'), "Handoff message names no sender or receiver",
         false},
        {"another command", "LIST||A||B||BAW1" + std::string(34, '|'), "Not a handoff message", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadHandoffMessage(c.message, HandoffPieces::Exact).reason(), c.exactReason) << c.name;
        const Result<HandoffMessage> lenient = ReadHandoffMessage(c.message, HandoffPieces::ExtraUnread);
        EXPECT_EQ(lenient.ok(), c.workstationTakes) << c.name << ": " << lenient.reason();
        if (lenient) {
            EXPECT_EQ(lenient->Callsign(), "BAW1") << c.name;
            EXPECT_EQ(lenient->record.size(), kHandoffRecord.size()) << c.name;
            // Index 15 is the last flight field, so the extra piece shifted no field.
            EXPECT_EQ(lenient->record[kFlightRecord.size() - 1], "notes") << c.name;
        }
    }
}

// Only the first command counts. It must be exactly RXOK, followed by a separator, a line end or
// the end of the reply, with nothing before it.
TEST(ServiceReplies, AnAcknowledgementIsAReplyWhoseFirstCommandIsRxok) {
    struct Case {
        const char* reply;
        bool received;
    } cases[] = {
        {"RXOK||\n", true},
        {"RXOK||\r\n", true},
        {"RXOK", true},
        {"ERROR||Flight RXOK1 is held||\n", false},
        {"LIST||RXOK||\n", false},
        {"LIST||\nRXOK||\n", false},
        {"RXOKAY||\n", false},
        {" RXOK||\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsReceived(c.reply), c.received) << c.reply;
}

TEST(ServiceReplies, ARefusalCarriesItsReasonOnOneLine) {
    // The newline and each bar become a space, so a reason cannot add lines or fields; ReadRefusal
    // reads only the reply's first line.
    const std::string refusal = BuildRefusal("bad\nKILL||x|y");
    EXPECT_EQ(refusal, "ERROR||bad KILL  x y||");
    EXPECT_EQ(ReadRefusal(refusal + "\r\nLIST||A||\r\n"), "bad KILL  x y");

    // A first line with ERROR anywhere is a refusal. Its reason is the line's second piece, or the
    // whole line when it has no separator.
    struct Case {
        const char* reply;
        std::optional<std::string_view> reason;
    } cases[] = {
        {"ERROR||Name or password not accepted||\r\n", "Name or password not accepted"},
        {"HOST ERROR, no fields", "HOST ERROR, no fields"},
        {"AUTH||ERRORS1||\r\n", "ERRORS1"},  // "ERROR" anywhere in the first line is a refusal
        {"AUTH||tok||\r\nERROR||later||\r\n", std::nullopt},
        {"RXOK||\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadRefusal(c.reply), c.reason) << c.reply;
}

// Each record is followed by ::, so an empty upload splits into no records, and one lacking the
// final separator is refused.
TEST(ServiceReplies, TheUploadIsEachRecordFollowedByItsSeparator) {
    std::string upload;
    for (const char* record : {"A||B", "C||D"}) AppendUploadRecord(upload, record);
    EXPECT_EQ(upload, "A||B::C||D::");
    EXPECT_EQ(SplitUpload(upload).value(), (std::vector<std::string_view>{"A||B", "C||D"}));
    EXPECT_TRUE(SplitUpload("").value().empty());
    EXPECT_EQ(SplitUpload("A||B::C").reason(), "Flight upload does not end with \"::\"");
}

// Empty pieces are kept, so a trailing separator yields a final empty piece; an empty delimiter
// leaves the text whole.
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

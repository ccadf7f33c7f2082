// The layouts the host reads from workstations and writes back to them.
#include <gtest/gtest.h>

#include "protocol/field_rules.h"
#include "protocol/flight_upload.h"
#include "protocol/program_version.h"
#include "protocol/reply.h"

namespace skua::server {
namespace {

// Every reason is prefixed with the field name passed to CheckField, here "v".
TEST(FieldRules, ChecksTextSizeAndCharacters) {
    struct Case {
        const char* name;
        std::string value;
        FieldRule rule;
        const char* reason;
    };
    // The rules differ by field: an upload may be empty, a report may hold CR, LF and tab, and a
    // password may hold a bar but no control character.
    const Case cases[] = {
        {"plain", "SHANWICK TRACK C", rules::kFacility, ""},
        {"accented UTF-8", "Jos\xC3\xA9", rules::kName, ""},
        {"empty but required", "", rules::kName, "v missing"},
        {"empty upload", "", rules::kUpload, ""},
        {"too long", std::string(41, 'A'), rules::kFacility, "v too long"},
        {"Latin-1 byte", "Jos\xE9", rules::kName, "v is not UTF-8 text"},
        {"overlong encoding", "\xC0\xAF", rules::kName, "v is not UTF-8 text"},
        {"surrogate", "\xED\xA0\x80", rules::kName, "v is not UTF-8 text"},
        {"line feed", "A\nB", rules::kHandoff, "v holds a control character"},
        {"NUL", std::string("A\0B", 3), rules::kPassword, "v holds a control character"},
        {"line breaks in a report", "line one\r\nline two\ttab", rules::kReport, ""},
        {"bar in a name", "A|B", rules::kName, "v holds a vertical bar"},
        {"bar in a password", "A|B", rules::kPassword, ""},
    };
    for (const Case& c : cases) {
        const Status checked = CheckField("v", c.value, c.rule);
        EXPECT_EQ(checked.reason(), c.reason) << c.name;
        // Success must match an empty reason exactly, so no rule can pass while still giving a
        // reason.
        EXPECT_EQ(checked.ok(), std::string(c.reason).empty()) << c.name;
    }
}

TEST(FlightUpload, CountsRecordsAndRefusesBrokenLayouts) {
    // One record of 16 fields whose last field, the notes, is empty; "::" ends each record.
    const std::string record = "BAW1||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||R||C||AB-CD||EGLL/KJFK||B744||";
    struct Case {
        const char* name;
        std::string upload;
        int count;
        const char* reason;
    };
    // Flights are numbered from 1 in reasons. In the note case, the first record's "a" is cut off
    // by the typed "::", so flight 2 is just "b" with one field.
    const Case cases[] = {
        {"no flights", "", 0, ""},
        {"two flights, empty notes", record + "::" + record + "::", 2, ""},
        {"missing final ::", record, 0, "Flight upload does not end with \"::\""},
        {"\"::\" typed in a note", record + "a::b::", 0,
         "Flight 2 of the upload has 1 fields instead of 16 (a \"::\" or \"||\" typed in a field?)"},
        {"record too long", record + std::string(2048, 'x') + "::", 0, "Flight 1 of the upload is too long"},
    };
    for (const Case& c : cases) {
        const Result<CheckedUpload> checked = CheckFlightUpload(c.upload);
        EXPECT_EQ(checked.reason(), c.reason) << c.name;
        // The flight count is checked only for accepted uploads.
        if (checked) {
            EXPECT_EQ(checked.value().flights, c.count) << c.name;
        }
    }
}

TEST(ProgramVersion, ReadsAndOrdersVersions) {
    EXPECT_EQ(ParseProgramVersion("1.1.309"), (ProgramVersion{1, 1, 309}));
    // Versions compare part by part as numbers, so 1.1.99 comes before 1.1.309, unlike in a text
    // comparison.
    EXPECT_LT(*ParseProgramVersion("1.1.309"), *ParseProgramVersion("1.2.0"));
    EXPECT_LT(*ParseProgramVersion("1.1.99"), *ParseProgramVersion("1.1.309"));
    // A version needs exactly three dot-separated parts of digits only, with no sign and no
    // trailing space.
    for (const char* bad : {"", "1.1", "1.1.309.1", "1.a.3", "1..3", "-1.1.1", "1.1.309 "})
        EXPECT_FALSE(ParseProgramVersion(bad)) << bad;
}

TEST(Reply, LinesEndWithBarsAndLineFeedInLatin1) {
    const std::string body = ReplyBuilder()
                                 .Line("LIST", {"SHANWICK TRACK C", "CORVEL"})
                                 .Line("LIST")
                                 .Verbatim("HANDOFF||A||B||Jos\xC3\xA9||")
                                 .Body();
    // Each line gets "||" after every field and a line feed at the end. A field-less Line gives
    // "LIST||\n", and Verbatim adds only the line feed. The body is converted from UTF-8 to
    // Latin-1, so the two-byte sequence becomes a single byte.
    EXPECT_EQ(body, "LIST||SHANWICK TRACK C||CORVEL||\nLIST||\nHANDOFF||A||B||Jos\xE9||\n");
}

TEST(Reply, FieldsCannotStartAnotherFieldOrLine) {
    // Each line feed and each bar becomes a space, so "||" becomes two spaces and the message
    // cannot start a new line or field.
    EXPECT_EQ(ErrorReply("bad\nKILL||x|y"), "ERROR||bad KILL  x y||\n");
    // A 300-character message is cut to 200 characters between the "ERROR||" and "||\n" framing.
    EXPECT_EQ(ErrorReply(std::string(300, 'x')).size(), std::string("ERROR||||\n").size() + 200);
}

}  // namespace
}  // namespace skua::server

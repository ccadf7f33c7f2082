/*
 * Checks that StorableText makes typed text safe to store as a field between "||" field separators
 * and "::" record separators. It blanks separator pairs, tabs and line breaks, and a trailing
 * single bar or colon.
 */
#include "core/field_text.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

// A pair of bars or colons becomes one blank, so "A|||B" gives "A |B": the first pair is replaced
// and the third bar stays. A lone last bar or colon is blanked because it would join the separator
// written after the field.
TEST(StorableText, RecordSeparatorsAndLineBreaksBecomeBlanks) {
    struct Case {
        const char* name;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"plain text is kept", "CLRD VIA 5030", "CLRD VIA 5030"},
        {"empty stays empty", "", ""},
        {"field separator", "A||B", "A B"},
        {"record separator", "A::B", "A B"},
        {"tab", "A\tB", "A B"},
        {"CR LF is one break", "A\r\nB", "A B"},
        {"lone LF", "A\nB", "A B"},
        {"lone CR", "A\rB", "A B"},
        {"two breaks", "A\n\nB", "A  B"},
        {"three bars leave no pair", "A|||B", "A |B"},
        {"single bar inside is harmless", "A|B", "A|B"},
        {"single colon inside is harmless", "12:30", "12:30"},
        {"trailing bar would run into the separator", "A|", "A "},
        {"trailing colon likewise", "REMARK:", "REMARK "},
        {"bars at the end", "A|||", "A  "},
        {"Latin-1 letters are kept", "CAFÉ", "CAFÉ"},
    };
    for (const Case& c : cases) EXPECT_EQ(StorableText(c.typed), c.stored) << c.name;
}

TEST(StorableText, NothingStoredSplitsARecord) {
    // Whatever is typed, a field written between separators reads back as one field.
    for (const char* typed : {"||", "a||b||", "::x::", "x|", "|", ":", "a\r\n||\t::|", "|||||", ":::::"}) {
        // "LEFT||" is six characters, so the field starts at offset 6.
        const std::string record = "LEFT||" + StorableText(typed) + "||RIGHT::NEXT";
        const std::string field = StorableText(typed);
        // The first "||" after the field's start must be the one after the field, so the field
        // holds no pair and does not end in a bar.
        EXPECT_EQ(record.find("||", 6), 6 + field.size()) << typed;
        // "::NEXT" is the record's last six characters, so the only "::" is the one written after
        // the field.
        EXPECT_EQ(record.find("::"), record.size() - 6) << typed;
        EXPECT_EQ(field.find_first_of("\r\n\t"), std::string::npos) << typed;
    }
}

}  // namespace
}  // namespace skua

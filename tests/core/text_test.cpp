/*
 * Checks the text helpers. GetField picks the n-th non-empty piece between delimiters.
 * LeadingNumber reads the number at the start of a text and gives 0 when there is none, and
 * IsNumeric needs the whole text, blanks aside, to be a number. The character helpers count UTF-8
 * characters rather than bytes.
 */
#include "core/text.h"
#include "wire/split.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

TEST(GetField, PiecesCountFromOneAndEmptyPiecesAreDropped) {
    struct Case {
        const char* text;
        int n;
        const char* delimiter;
        const char* expected;
    } cases[] = {
        {"TST123    50/30  1234", 1, " ", "TST123"},
        {"TST123    50/30  1234", 2, " ", "50/30"},
        {"  leading and trailing  ", 1, " ", "leading"},
        {"  leading and trailing  ", 3, " ", "trailing"},
        {"a b", 3, " ", ""},
        {"a b", 0, " ", ""},
        {"a b", -1, " ", ""},
        {"", 1, " ", ""},
        {"---------", 1, " ", "---------"},
        {"ALMES,58.5000,-63.0000", 3, ",", "-63.0000"},
        {"A||B||||C||", 3, "||", "C"},
        {"||A", 1, "||", "A"},
        {"x|y", 1, "||", "x|y"},
        {" ", 1, " ", ""},
    };
    // n counts from 1, and 0, a negative n or one past the last piece gives an empty string. A
    // multi-character delimiter splits only on the whole sequence, so x|y stays one piece under
    // ||.
    for (const Case& c : cases)
        EXPECT_EQ(GetField(c.text, c.n, c.delimiter), c.expected) << c.text << " #" << c.n;
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartLikeEveryTypedValue) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"350", 350},
        {"-.4514", -0.4514},
        {"T480", 0},
        {"", 0},
        {"  82", 82},
        {"3 5 0", 350},          // blanks inside the number are skipped
        {"\t1\n2", 12},          // so are tabs and line feeds
        {"12\r3", 12},           // a carriage return is not
        {"58.5000", 58.5},
        {"1.2.3", 1.2},          // one decimal point at most
        {"+7", 7},
        {"-", 0},
        {".", 0},
        {"1e3", 1000},
        {"2E-1x", 0.2},
        {"1E", 1},               // an exponent letter without digits ends the number
        {"5D2", 500},
        {"1e999", 0},            // too large to hold: no number rather than infinity
        {"35000ft", 35000},
        {"0350", 350},
        {"--5", 0},
    };
    // A number ends at the first character it cannot take: 35000ft gives 35000, T480 starts with a
    // letter and gives 0, and 5D2 takes D as an exponent letter, giving 500.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, IgnoresTheLocaleDecimalSeparator) {
    // A comma ends the number whatever the system locale, so 51,33 reads as 51.
    EXPECT_DOUBLE_EQ(LeadingNumber("51,33"), 51);
}

TEST(IsNumeric, WholeTextMustBeANumber) {
    EXPECT_TRUE(IsNumeric("1230"));
    // Blanks around the number and an exponent are accepted, while a trailing letter or a slash
    // fails.
    EXPECT_TRUE(IsNumeric(" 12.5 "));
    EXPECT_TRUE(IsNumeric("1e3"));
    EXPECT_FALSE(IsNumeric("12a"));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("50/20"));
}

TEST(CharacterHelpers, CountCharactersNotBytes) {
    EXPECT_EQ(Left("abcdefg", 5), "abcde");
    EXPECT_EQ(Left("ab", 5), "ab");
    // Two characters here are three bytes: a two-byte character, then t.
    EXPECT_EQ(Left("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(CharCount("\xC2\xAB."), 2);
    EXPECT_EQ(PadRight("\xC2\xAB", 3), "\xC2\xAB  ");
    EXPECT_EQ(Right("2350", 2), "50");
    EXPECT_EQ(Mid("A ERAKA", 2), "ERAKA");
    // ToUpper changes the two-byte letter as well as the ASCII ones.
    EXPECT_EQ(ToUpper("abc123 \xC3\xA9"), "ABC123 \xC3\x89");
    EXPECT_EQ(Trim("  3700 "), "3700");
    EXPECT_EQ(ReplaceAll("a||b||c", "||", " "), "a b c");
}

}  // namespace
}  // namespace skua

/*
 * Checks PercentEncode, which escapes every byte except letters, digits and - . _ ~ as % plus two
 * capital hex digits. PercentDecode undoes it and yields no value for a % without two hex digits
 * after it. QueryValue returns the decoded value of one query key in a URL.
 */
#include "core/url_text.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

TEST(PercentEncode, LeavesOnlyUnreservedCharactersAsTheyAre) {
    struct Case {
        const char* name;
        std::string text, encoded;
    } cases[] = {
        {"letters, digits and the four marks", "Az09-._~", "Az09-._~"},
        {"blank of a facility id", "SHANWICK TRACK C", "SHANWICK%20TRACK%20C"},
        {"query separators in a note", "a&ufds=x=y?#", "a%26ufds%3Dx%3Dy%3F%23"},
        {"record separators", "A||B::C", "A%7C%7CB%3A%3AC"},
        {"plus, percent and line break", "+%\r\n", "%2B%25%0D%0A"},
        {"accented letter as UTF-8", "\xC3\x89TAIN", "%C3%89TAIN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.name;
        // Every case must round-trip, so decoding the encoded form gives back the original bytes.
        EXPECT_EQ(PercentDecode(c.encoded), c.text) << c.name;
    }
}

TEST(PercentDecode, RefusesAPercentWithoutTwoHexDigits) {
    for (const char* bad : {"100%", "%4", "%zz%41"}) EXPECT_FALSE(PercentDecode(bad)) << bad;
    // A plus is kept as a plus rather than read as a blank, and lower-case hex digits decode too.
    EXPECT_EQ(PercentDecode("a+b%2b"), "a+b+");
}

TEST(QueryValue, FindsTheWholeKeyOnly) {
    const std::string url = "http://h/x.php?handoff=HANDOFF%7C%7CA&auth=tok&xauth=no";
    EXPECT_EQ(QueryValue(url, "handoff"), "HANDOFF||A");
    EXPECT_EQ(QueryValue(url, "auth"), "tok");
    // uth does not match inside auth or xauth. A URL without a query, or a value that fails to
    // decode, gives an empty string.
    EXPECT_EQ(QueryValue(url, "uth"), "");
    EXPECT_EQ(QueryValue("http://h/x.php", "auth"), "");
    EXPECT_EQ(QueryValue("http://h/x.php?auth=%G1", "auth"), "");
}

}  // namespace
}  // namespace skua

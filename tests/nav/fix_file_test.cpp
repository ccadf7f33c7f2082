/*
 * Checks ReadFixFile, which parses fix-file text into named positions plus a count of skipped
 * lines. It must accept header and version lines, LF or CR LF ends, blank or tab separators, extra
 * trailing fields, and text with neither header nor closing 99. Rows outside a latitude/longitude
 * box are dropped without being counted. Only the first in-box row of a name is kept, and
 * malformed rows add to the skipped count.
 */
#include "nav/fix_file.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

// Collects the names in result order, so a whole result can be compared in one expectation.
std::vector<std::string> Names(const FixFileContents& contents) {
    std::vector<std::string> names;
    for (const FileFix& fix : contents.fixes) names.push_back(fix.name);
    return names;
}

TEST(FixFile, ReadsEveryVersionOfTheFormat) {
    struct Case {
        const char* version;
        std::string text;
    } cases[] = {
        {"600, LF line ends", "I\n600 Version - data cycle 1609, build 20160815\n\n 55.033333  -15.000000 ABCDE\n99\n"},
        {"1101, CR LF and more fields", "A\r\n1101 Version - data cycle 2301\r\n\r\n"
                                        "  55.033333  -15.000000000  ABCDE ENRT EG 2228293 ABCDE\r\n99\r\n"},
        {"1200, tabs", "I\n1200 Version\n55.033333\t-15.0\tABCDE\tENRT\tEG\t2228293\n99"},
        {"no header, no end", "55.033333 -15 ABCDE"},
    };
    for (const Case& c : cases) {
        const FixFileContents contents = ReadFixFile(c.text);
        ASSERT_EQ(contents.fixes.size(), 1u) << c.version;
        EXPECT_EQ(contents.fixes[0].name, "ABCDE") << c.version;
        EXPECT_EQ(contents.fixes[0].position, (GeoPoint{55.033333, -15})) << c.version;
        EXPECT_EQ(contents.skippedLines, 0) << c.version;
    }
}

TEST(FixFile, KeepsTheFirstRowOfANameInsideTheBoxAndCountsBadLines) {
    const FixFileContents contents = ReadFixFile(
        "I\n"
        "1100 Version\n"
        "50.0 -20.0 INBOX\n"
        "30.0 -80.0 CORNR\n"                // the box's south-west corner
        "72.0 0.0 CORNE\n"                  // and its north-east corner
        "29.9 -20.0 SOUTH\n"                // outside the box: not kept, not bad
        "50.0 0.1 EAST\n"
        "40.0 -100.0 INBOX2\n"
        "-33.9 151.2 DUPE\n"                // the same name outside the box does not count
        "51.0 -21.0 DUPE\n"
        "52.0 -22.0 DUPE\n"                 // a later row of a name inside the box is not used
        "52.0 -22.0 INBOX\n"
        "1100 Version\n"                    // a header line after the fixes is bad
        "52.0 abc BADLON\n"
        "91.0 -20.0 BADLAT\n"
        "52.0 -20.0\n"
        "52.0 -20.0 lower\n"
        "52.0 -20.0 A,B\n"
        "99\n"
        "53.0 -20.0 AFTER\n");
    // The box runs from 30N 80W to 72N 0 and includes its corners; SOUTH, EAST and INBOX2 fall
    // just outside it. DUPE keeps its first in-box row, the 99 line ends the fixes, and AFTER is
    // not read.
    EXPECT_EQ(Names(contents), (std::vector<std::string>{"INBOX", "CORNR", "CORNE", "DUPE"}));
    EXPECT_EQ(contents.fixes[3].position, (GeoPoint{51, -21}));
    // Six skipped lines: the second header, BADLON, BADLAT at 91N, the row with no name, the
    // lower-case name and A,B. The repeated INBOX row is not counted.
    EXPECT_EQ(contents.skippedLines, 6);
}

TEST(FixFile, EmptyOrForeignTextsGiveNoFixes) {
    EXPECT_TRUE(ReadFixFile("").fixes.empty());
    const FixFileContents html = ReadFixFile("<html>\n<body>not a fix file</body>\n</html>\n");
    EXPECT_TRUE(html.fixes.empty());
    // Each of the three HTML lines counts as a skipped line.
    EXPECT_EQ(html.skippedLines, 3);
}

}  // namespace
}  // namespace skua

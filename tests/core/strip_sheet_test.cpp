/*
 * Checks the strip sheet. StripSheetText writes three heading lines, then one tab-separated row
 * per occupied flight made by StripSheetRow, and ends with an empty line. ImportStripSheetText
 * skips three heading lines and reads each comma-separated record with ReadImportRecord into the
 * next free slot of a FlightStore. It counts placed, damaged and duplicate records.
 */
#include "core/strip_sheet.h"

#include <gtest/gtest.h>

namespace skua {
namespace {

// The third heading names, in order, the eleven comma fields an imported record must hold.
const std::string kHeadings =
    "Corvel Oceanic Flight Service Station,,,,,,,,,,\r\n"
    ",,Reporting,,,,Estimating Next,,Next,               Comments,\r\n"
    "NAT,Callsign,Present,Z Time,FL,Mach,Waypoint,Z Time,Waypoint,SELCAL,Other Details\r\n";

TEST(StripSheet, EmptyTableGivesTheHeadingsAndOneEmptyLine) {
    FlightStore empty;
    EXPECT_EQ(StripSheetText(empty), kHeadings + "\r\n");
}

TEST(StripSheet, RowIsSeventeenTabSeparatedColumns) {
    FlightSlot f;
    f.Flightnum = "ABC123";
    f.Track = "C";
    f.SELCAL = "ABCD";
    f.EQPT = "B744";
    f.WPT1 = "5030";
    f.WPT1Z = "1319";
    f.FL = "350";
    f.Mach = "82";
    f.WPT2 = "5040";
    f.WPT2Z = "1408";
    f.WPT3 = "5050";
    f.Notes = "tab\there";
    f.Fplan = "not on the sheet";
    // Columns are track, callsign, SELCAL and equipment, three empty columns, WPT1 and its time,
    // level, Mach, WPT2 and its time, WPT3, two empty columns, then the notes with their tab
    // turned into a blank. Fplan does not appear.
    EXPECT_EQ(StripSheetRow(f), "C\tABC123\tABCD\tB744\t\t\t\t5030\t1319\t350\t82\t5040\t1408\t5050\t\t\ttab here");

    FlightStore table;
    table[7] = f;
    // Only slot 7 is occupied, so its row alone follows the headings, then the closing empty line.
    EXPECT_EQ(StripSheetText(table), kHeadings + StripSheetRow(f) + "\r\n\r\n");
}

TEST(StripSheet, ImportReadsCommaRecordsLaidOutLikeTheThirdHeading) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> callsigns;
        int damaged;
    } cases[] = {
        {"CR LF line ends", kHeadings + "C,ABC123,5030,1319,350,82,5040,1408,5050,ABCD,notes\r\n\r\n", {"ABC123"}, 0},
        {"LF line ends", "h1\nh2\nh3\nC,ABC123,5030,1319,350,82,5040,1408,5050,ABCD,n\nD,DEF4,,,,,,,,,\n",
         {"ABC123", "DEF4"}, 0},
        {"CR line ends", "h1\rh2\rh3\rC,ABC123,5030,1319,350,82,5040,1408,5050,ABCD,n\r", {"ABC123"}, 0},
        {"last record without a line end", kHeadings + "C,ABC123,5030,1319,350,82,5040,1408,5050,ABCD,n",
         {"ABC123"}, 0},
        {"fields beyond the eleventh ignored", kHeadings + "C,ABC123,1,2,3,4,5,6,7,8,9,10,11\r\n", {"ABC123"}, 0},
        {"too few fields", kHeadings + "C,ABC123,5030\r\nD,DEF4,,,,,,,,,\r\n", {"DEF4"}, 1},
        {"the sheet's own TAB rows", kHeadings + "C\tABC123\tABCD\tB744\t\t\t\t5030\t1319\t350\t82\r\n", {}, 1},
        {"empty spreadsheet row", kHeadings + ",,,,,,,,,,\r\nD,DEF4,,,,,,,,,\r\n", {"DEF4"}, 0},
        {"binary bytes", kHeadings + std::string("C,\x02\x03,,,,,,,,,\r\n"), {}, 1},
        {"only headings", kHeadings, {}, 0},
        {"fewer records than headings", "a\r\nb", {}, 0},
        {"nothing", "", {}, 0},
    };
    // Lines may end in CR LF, LF or CR, and the last record needs no line end. The first three
    // lines are skipped whatever they hold, and fields past the eleventh are ignored. A row of
    // empty fields is passed over without counting as damaged. A record with fewer than eleven
    // comma fields or with control bytes counts as damaged, and so does a tab-separated row, since
    // it has no commas.
    for (const Case& c : cases) {
        FlightStore table;
        RecordsPlaced outcome = ImportStripSheetText(c.text, table);
        EXPECT_EQ(outcome.placed, static_cast<int>(c.callsigns.size())) << c.name;
        EXPECT_EQ(outcome.damaged, c.damaged) << c.name;
        for (size_t i = 0; i < c.callsigns.size(); ++i) EXPECT_EQ(table[i].Flightnum, c.callsigns[i]) << c.name;
    }
}

TEST(StripSheet, ImportedRoutePointsAreStoredInCanonicalForm) {
    // Route points take the same canonical form as on load: 5530N becomes 5530, while 5530/20 and
    // a named point stay as written.
    const std::optional<FlightSlot> f = ReadImportRecord("C,ABC123,5530N,1319,350,82,5530/20,1408,DOTY,ABCD,n");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->WPT1, "5530");
    EXPECT_EQ(f->WPT2, "5530/20");
    EXPECT_EQ(f->WPT3, "DOTY");
}

TEST(StripSheet, ImportedRecordFillsItsElevenFieldsOfAClearedSlot) {
    FlightStore table;
    table[0].Flightnum = "OWN1";
    table[1].Flightnum = "";
    table[1].OrigDest = "left over";
    // Slot 0 is occupied and slot 1's empty callsign makes it free, so slot 1 is cleared and gets
    // the record: its left-over OrigDest goes and PosLat is kNoValue.
    ImportStripSheetText(kHeadings + "C,abc123 ,5030,1319,350,82,5040,1408,5050,ABCD,notes||x\r\n", table);
    const FlightSlot& f = table[1];
    EXPECT_EQ(f.Track, "C");
    EXPECT_EQ(f.Flightnum, "abc123 ");  // taken as written: not trimmed or upper-cased
    EXPECT_EQ(f.WPT1, "5030");
    EXPECT_EQ(f.WPT1Z, "1319");
    EXPECT_EQ(f.FL, "350");
    EXPECT_EQ(f.Mach, "82");
    EXPECT_EQ(f.WPT2, "5040");
    EXPECT_EQ(f.WPT2Z, "1408");
    EXPECT_EQ(f.WPT3, "5050");
    EXPECT_EQ(f.SELCAL, "ABCD");
    // The || inside the notes field became a single blank.
    EXPECT_EQ(f.Notes, "notes x");
    EXPECT_EQ(f.OrigDest, "");
    EXPECT_EQ(f.PosLat, kNoValue);
}

TEST(StripSheet, ImportKeepsTheTablesFlightWhenTheCallsignIsAlreadyThere) {
    FlightStore table;
    table[0].Flightnum = "ABC123";
    table[0].WPT1 = "5030";
    RecordsPlaced outcome =
        ImportStripSheetText(kHeadings + "C,ABC123,5040,1400,350,82,5050,1500,5060,ABCD,\r\n", table);
    // The callsign is already in slot 0, so the record counts as a duplicate, slot 0 keeps WPT1
    // 5030, and slot 1 stays free.
    EXPECT_EQ(outcome.placed, 0);
    EXPECT_EQ(outcome.duplicates, 1);
    EXPECT_EQ(table[0].WPT1, "5030");
    EXPECT_FALSE(table.IsOccupied(1));
}

}  // namespace
}  // namespace skua

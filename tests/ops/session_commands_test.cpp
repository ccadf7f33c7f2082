/*
 * Tests SaveSession, LoadSession and cmdImportCSV_Click against files in the resources subfolder
 * of a temporary folder. Saving writes skua.dat and skua.csv, compared byte for byte with
 * reference files under SKUA_OPS_TEST_DATA. Loading asks a Yes/No question through the fake
 * dialogs and fills the table packed from slot 0; importing adds the sheet's flights after those
 * already in the table. Each call that asks needs its answer queued in fakes.dialogs.answers
 * first. The failure tests put folders where files belong and check the messages, that the old
 * files stay and that the table is kept.
 */
#include "ops/session_commands.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../support/context_fixture.h"
#include "../support/file_contents.h"
#include "../support/sample_flight.h"
#include "views/flight_lists.h"

namespace skua {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders, then writes the bytes in binary mode so "\r\n" reaches the file
// unchanged.
void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Reads a reference file from the test data folder.
std::string Reference(const char* name) { return test::FileContents(fs::path(SKUA_OPS_TEST_DATA) / name); }

struct SessionCommandsTest : test::ContextFixture {
    // The two files the save writes and the load and import read, both under the fixture's folder.
    fs::path dat = folder.path() / "resources" / "skua.dat";
    fs::path csv = folder.path() / "resources" / "skua.csv";

    // The two flights of the reference files, in slots 4 and 9.
    void PutReferenceFlights(StationContext& into) {
        FlightSlot& a = into.flights[4];
        a.Flightnum = "ABC123";
        a.WPT1 = "5030";
        a.WPT1Z = "1319";
        a.FL = "350";
        a.Mach = "82";
        a.WPT2 = "5040";
        a.WPT2Z = "1408";
        a.WPT3 = "5050";
        a.EastWest = Direction::West;
        a.Fplan = "5030 5040 5050 LOMSI";
        a.Track = "C";
        a.SELCAL = "ABCD";
        a.OrigDest = "EGLL/KJFK";
        a.EQPT = "B744";
        a.Notes = "climb when able";
        FlightSlot& b = into.flights[9];
        b.Flightnum = "DLH400";
        b.WPT1 = "MALOT";
        b.WPT1Z = "0130";
        b.FL = "370";
        b.Mach = "84";
        b.WPT2 = "5320";
        b.WPT3 = "5330";
        b.EastWest = Direction::East;
        b.Inbound = 1;
        b.Track = "X";
        b.OrigDest = "EDDF/KBOS";
        b.EQPT = "A346";
        // A non-ASCII character in the notes takes part in the byte-for-byte comparison with the
        // reference files.
        b.Notes = "Zürich crew";
        // A handed-off flight, so the facility and time of a handoff are saved too.
        b.HandoffState = HandoffState::HandedOff;
        b.HandoffFacility = "EGGX";
        b.HandoffTime = "0125";
    }
};

TEST_F(SessionCommandsTest, SaveWritesBothFilesByteForByteAndCreatesTheFolder) {
    PutReferenceFlights(ctx);
    // The resources folder does not exist yet, so the save must create it.
    ASSERT_FALSE(fs::exists(folder.path() / "resources"));
    EXPECT_TRUE(SaveSession(ctx));
    EXPECT_EQ(test::FileContents(dat), Reference("two_flights.dat"));
    EXPECT_EQ(test::FileContents(csv), Reference("two_flights.csv"));
    // No skua.dat.new is left beside the saved file.
    EXPECT_FALSE(fs::exists(folder.path() / "resources" / "skua.dat.new"));
    EXPECT_EQ(s.listHistory.lines.back(), "MESG/ session saved");
    EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1);
    EXPECT_EQ(LogText(), "");
    // A save that succeeds asks nothing.
    EXPECT_TRUE(fakes.dialogs.asked.empty());
}

// An empty table still writes both files, and loading them with Yes still logs though no flight
// comes back.
TEST_F(SessionCommandsTest, EmptyTableSavesTheEmptyFilesAndLoadingThemStillLogs) {
    EXPECT_TRUE(SaveSession(ctx));
    EXPECT_EQ(test::FileContents(dat), Reference("empty_table.dat"));
    EXPECT_EQ(test::FileContents(csv), Reference("empty_table.csv"));

    fakes.dialogs.answers = {DialogAnswer::Yes};
    LoadSession(ctx);
    EXPECT_FALSE(ctx.flights.IsOccupied(0));
    EXPECT_EQ(LogText(), "Previous session loaded\r\n");
}

TEST_F(SessionCommandsTest, SavedFlightsComeBackPackedInTheirOrderAtTheNextStart) {
    PutReferenceFlights(ctx);
    ASSERT_TRUE(SaveSession(ctx));

    // A second context with its own fakes over the same folder stands for the next start.
    test::FakePorts nextRun;
    StationContext next{nextRun.ports(), folder.path()};
    nextRun.dialogs.answers = {DialogAnswer::Yes};
    LoadSession(next);
    ASSERT_EQ(nextRun.dialogs.asked.size(), 1u);
    EXPECT_EQ(nextRun.dialogs.asked[0].text, "Load previous session?");
    EXPECT_EQ(nextRun.dialogs.asked[0].title, "Initialize");
    EXPECT_EQ(nextRun.dialogs.asked[0].buttons, DialogButtons::YesNo);
    // Slots 4 and 9 come back in slots 0 and 1, in their old order.
    EXPECT_EQ(test::StoredFields(next.flights[0]), test::StoredFields(ctx.flights[4]));
    EXPECT_EQ(test::StoredFields(next.flights[1]), test::StoredFields(ctx.flights[9]));
    EXPECT_FALSE(next.flights.IsOccupied(2));
    EXPECT_EQ(test::FileContents(folder.path() / "skua.log"), "Previous session loaded\r\n");
    // A load that succeeds puts nothing in the history.
    EXPECT_TRUE(next.screen.listHistory.lines.empty());
    EXPECT_EQ(next.showAfter, ShowAfter::MainList);
}

// Without skua.dat nothing is asked; with the file present and No answered, the table, the file
// and the log are all left alone.
TEST_F(SessionCommandsTest, NoSessionFileAsksNothingAndNoLeavesTheFileAlone) {
    LoadSession(ctx);
    EXPECT_TRUE(fakes.dialogs.asked.empty());

    Write(dat, Reference("two_flights.dat"));
    fakes.dialogs.answers = {DialogAnswer::No};
    LoadSession(ctx);
    EXPECT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_FALSE(ctx.flights.IsOccupied(0));
    EXPECT_EQ(test::FileContents(dat), Reference("two_flights.dat"));
    EXPECT_EQ(LogText(), "");
}

TEST_F(SessionCommandsTest, DamagedLinesAreSkippedAndTheControllerIsTold) {
    // The first two lines are the two unreadable records; the second DLH400 is the duplicate. The
    // empty last line is not counted.
    Write(dat, std::string("ABC123||5030||\r\n") + "\x01\x02garbage||||||||||||||||||||||||||||||||||||||\r\n" +
                   "DLH400||||||||||||||||||1||||||||||||||0||||||\r\n" +
                   "DLH400||||||||||||||||||0||||||||||||||0||||||\r\n\r\n");
    fakes.dialogs.answers = {DialogAnswer::Yes};
    LoadSession(ctx);
    EXPECT_EQ(ctx.flights[0].Flightnum, "DLH400");
    // The first DLH400 is the one kept, with Inbound 1.
    EXPECT_EQ(ctx.flights[0].Inbound, 1);
    EXPECT_FALSE(ctx.flights.IsOccupied(1));
    EXPECT_EQ(s.listHistory.lines.back(),
              "MESG/ skua.dat: 3 records not loaded: 2 unreadable, 1 callsign already in the table");
}

TEST_F(SessionCommandsTest, FilesThatCannotBeWrittenAreReportedAndTheOldOnesKept) {
    PutReferenceFlights(ctx);
    Write(dat, "previous session\r\n");
    Write(csv, "previous sheet\r\n");
    // Where the new files would be written beside the old ones, folders stand in the way.
    fs::create_directory(folder.path() / "resources" / "skua.dat.new");
    fs::create_directory(folder.path() / "resources" / "skua.csv.new");

    EXPECT_FALSE(SaveSession(ctx));
    EXPECT_EQ(test::FileContents(dat), "previous session\r\n");
    EXPECT_EQ(test::FileContents(csv), "previous sheet\r\n");
    // Each failed file gets its own dialog, so the save reports both and not just the first.
    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].title, "SAVE SESSION");
    EXPECT_EQ(fakes.dialogs.asked[0].text,
              "The session was not saved: resources/skua.dat cannot be written (Is a directory). The previous "
              "session file is unchanged.");
    EXPECT_EQ(fakes.dialogs.asked[1].text,
              "The strip sheet resources/skua.csv cannot be written (Is a directory). The previous strip sheet is "
              "unchanged.");
    // The failed save puts nothing in the history and leaves the table as it was.
    EXPECT_TRUE(s.listHistory.lines.empty());
    EXPECT_TRUE(ctx.flights.IsOccupied(4));
}

TEST_F(SessionCommandsTest, ResourcesThatIsNotAFolderIsReported) {
    Write(folder.path() / "resources", "a file where the folder should be");
    EXPECT_FALSE(SaveSession(ctx));
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    // Only the start of the text is checked, since the reason the system gives follows it.
    EXPECT_EQ(fakes.dialogs.asked[0].text.rfind("The session was not saved: the folder \"resources\" cannot be created",
                                                0),
              0u);
}

// Both files are folders, so the load and the import can each only report.
TEST_F(SessionCommandsTest, FilesThatCannotBeReadAreReportedAndTheTableKept) {
    ctx.flights[0].Flightnum = "OWN1";
    fs::create_directories(dat);  // a folder named like the file
    fs::create_directories(csv);
    fakes.dialogs.answers = {DialogAnswer::Yes};
    LoadSession(ctx);
    fakes.dialogs.answers = {DialogAnswer::Yes};
    cmdImportCSV_Click(ctx);
    // Each command asks its question and then shows its notice, so the two notices are at 1 and 3.
    ASSERT_EQ(fakes.dialogs.asked.size(), 4u);  // question, notice, question, notice
    EXPECT_EQ(fakes.dialogs.asked[1].text,
              "The flights in resources/skua.dat could not be read: it is not a plain file.");
    EXPECT_EQ(fakes.dialogs.asked[3].text,
              "The flights in resources/skua.csv could not be read: it is not a plain file.");
    EXPECT_EQ(fakes.dialogs.asked[3].title, "Initialize");
    EXPECT_EQ(ctx.flights[0].Flightnum, "OWN1");
    EXPECT_FALSE(ctx.flights.IsOccupied(1));
    EXPECT_EQ(LogText(), "");
}

// The table already holds ABC123 in slot 0, so the sheet's flights start at slot 1.
TEST_F(SessionCommandsTest, ImportAddsTheSpreadsheetsFlightsAfterThoseInTheTable) {
    ctx.flights[0].Flightnum = "ABC123";
    ctx.flights[0].WPT1 = "MALOT";
    Write(csv, Reference("spreadsheet.csv"));
    fakes.dialogs.answers = {DialogAnswer::Yes};
    cmdImportCSV_Click(ctx);

    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Import from CSV?");
    EXPECT_EQ(fakes.dialogs.asked[0].title, "Initialize");
    EXPECT_EQ(ctx.flights[0].WPT1, "MALOT");  // the table's own flight is kept
    const FlightSlot& f = ctx.flights[1];
    EXPECT_EQ(f.Flightnum, "BAW9");
    EXPECT_EQ(f.Track, "Y");
    EXPECT_EQ(f.WPT2, "5040");
    // The imported BAW9 has no estimate for 5040.
    EXPECT_EQ(f.WPT2Z, "");
    EXPECT_EQ(f.SELCAL, "EFGH");
    EXPECT_FALSE(ctx.flights.IsOccupied(2));
    EXPECT_EQ(LogText(), "CSV loaded\r\n");
    EXPECT_EQ(s.listHistory.lines.back(),
              "MESG/ skua.csv: 2 records not loaded: 1 unreadable, 1 callsign already in the table");
    EXPECT_EQ(ctx.showAfter, ShowAfter::MainList);
}

// Without the sheet only an OK notice under the application title is shown; with the sheet and No
// answered the table stays empty and nothing is logged.
TEST_F(SessionCommandsTest, ImportWithoutTheSheetOrWithNoChangesNothing) {
    cmdImportCSV_Click(ctx);
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Could not find skua.csv file in Resources folder");
    EXPECT_EQ(fakes.dialogs.asked[0].title, kAppTitle);
    EXPECT_EQ(fakes.dialogs.asked[0].buttons, DialogButtons::Ok);

    Write(csv, Reference("spreadsheet.csv"));
    fakes.dialogs.answers = {DialogAnswer::No};
    cmdImportCSV_Click(ctx);
    EXPECT_FALSE(ctx.flights.IsOccupied(0));
    EXPECT_EQ(LogText(), "");
}

}  // namespace
}  // namespace skua

// The workstation's road of a flight through a run: the session offered at start-up, a
// flight opened, reported with the keyboard, deleted, and the session saved on closing.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/sample_flight.h"
#include "../support/workstation_fixture.h"

namespace skua {
namespace {

namespace fs = std::filesystem;

struct WorkingAFlightTest : test::WorkstationFixture {  // 14:15 UTC
    fs::path dat = folder.path() / "resources" / "skua.dat";

    void Put(int slot, const std::string& callsign) { test::PutSampleFlight(ws.flights(), slot, callsign); }

    void SelectInMainList(const std::string& callsign) {
        ws.Click("cmdList");
        for (size_t i = 0; i < s.List1.lines.size(); ++i)
            if (s.List1.lines[i].rfind(callsign + " ", 0) == 0) s.List1.SetCurrent(static_cast<int>(i));
    }
};

TEST_F(WorkingAFlightTest, ReportWithTheKeyboardThenASecondEnterDoesNothing) {
    ws.Form_Load();
    Put(0, "ABC123");
    SelectInMainList("ABC123");
    ws.DblClick("List1");
    ws.Click("lblWPT1Z");
    s.txtWPT1Z.text = "1319";
    s.txtWPT2Z.text = "/";
    EXPECT_TRUE(ws.Form_KeyPress(Key::Enter, "txtWPT1Z"));

    const std::string line = "1415 OPR/ ABC123 5030 AT 1319 F350 M82 / EST 5040 AT 1408 /NEXT 5040";
    EXPECT_EQ(s.listHistory.lines.back(), line);
    EXPECT_EQ(ws.state().EntryMode, EntryMode::None);
    const size_t historyLines = s.listHistory.lines.size();
    EXPECT_TRUE(ws.Form_KeyPress(Key::Enter, "txtWPT1Z"));
    EXPECT_EQ(s.listHistory.lines.size(), historyLines);
}

TEST_F(WorkingAFlightTest, CommandsReachTheirHandlers) {
    ws.Form_Load();
    Put(0, "ABC123");
    Put(1, "DLH400");

    SelectInMainList("ABC123");
    fakes.dialogs.answers = {DialogAnswer::Ok};
    ws.Click("cmdDelete");
    EXPECT_FALSE(ws.flights().IsOccupied(0));

    SelectInMainList("DLH400");
    ws.DblClick("List1");
    fakes.dialogs.answers = {DialogAnswer::Ok};
    ws.Click("cmdViewDelete");
    EXPECT_FALSE(ws.flights().IsOccupied(1));

    ws.Click("Command4");
    EXPECT_EQ(ws.state().EntryMode, EntryMode::New);
    EXPECT_EQ(s.txtFlightnum.text, "DAL0");  // the fake's draws are all 0

    ws.Click("mnuFileSaveSession");
    EXPECT_EQ(test::FileContents(dat), "\r\n");

    fakes.dialogs.asked.clear();
    fakes.dialogs.answers = {DialogAnswer::No};
    ws.Click("cmdImportCSV");
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Import from CSV?");
}

TEST_F(WorkingAFlightTest, ClosingWithYesSavesAndTheNextStartOffersTheSession) {
    Put(3, "ABC123");
    fakes.dialogs.answers = {DialogAnswer::No};
    EXPECT_FALSE(ws.Form_QueryUnload());
    EXPECT_FALSE(fs::exists(dat));

    fakes.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_FALSE(ws.Form_QueryUnload());
    EXPECT_NE(test::FileContents(dat).find("ABC123||"), std::string::npos);

    test::FakePorts nextRun;
    Workstation next(nextRun.ports(), folder.path());
    nextRun.dialogs.answers = {DialogAnswer::Yes};
    next.Form_Load();
    ASSERT_EQ(nextRun.dialogs.asked.size(), 1u);
    EXPECT_EQ(nextRun.dialogs.asked[0].text, "Load previous session?");
    EXPECT_EQ(next.flights()[0].Flightnum, "ABC123");
    EXPECT_EQ(next.flights()[0].WPT2Z, "1319");
}

TEST_F(WorkingAFlightTest, FailedSaveOnClosingKeepsTheWorkstationOpen) {
    Put(3, "ABC123");
    std::ofstream(folder.path() / "resources") << "a file where the folder should be";
    fakes.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_TRUE(ws.Form_QueryUnload());
    ASSERT_EQ(fakes.dialogs.asked.size(), 3u);  // the question, why the save failed, what now
    EXPECT_EQ(fakes.dialogs.asked[2].title, "TERMINATE SKUAS");
    EXPECT_TRUE(ws.flights().IsOccupied(3));
}

}  // namespace
}  // namespace skua

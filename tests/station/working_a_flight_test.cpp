// The workstation's road of a flight through a run: the session offered at start-up, a
// flight opened, reported with the keyboard, deleted, and the session saved on closing.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/sample_flight.h"
#include "../support/workstation_fixture.h"

namespace skua {
namespace {

namespace fs = std::filesystem;

// Builds on test::WorkstationFixture, whose ws, s, fakes and folder members these tests use.
struct WorkingAFlightTest : test::WorkstationFixture {  // 14:15 UTC
    // The session file that a save writes, checked for its content or for not existing at all.
    fs::path dat = folder.path() / "resources" / "skua.dat";

    // Fills the slot straight in the flight store, without going through the screen.
    void Put(int slot, const std::string& callsign) { test::PutSampleFlight(ws.flights(), slot, callsign); }

    // cmdList is clicked first so that List1 holds the flight lines. The trailing space stops
    // "ABC12" from matching "ABC123". When several lines match, the last one becomes current; when
    // none does, the current line is left unchanged.
    void SelectInMainList(const std::string& callsign) {
        ws.Click("cmdList");
        for (size_t i = 0; i < s.List1.lines.size(); ++i)
            if (s.List1.lines[i].rfind(callsign + " ", 0) == 0) s.List1.SetCurrent(static_cast<int>(i));
    }
};

// The leading 1415 in the reported line comes from the fake clock and "AT 1319" from the typed
// time. After the report the entry mode is None, so the second Enter is still consumed but files
// nothing.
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
    // The count is kept to prove that the second Enter adds no line.
    const size_t historyLines = s.listHistory.lines.size();
    EXPECT_TRUE(ws.Form_KeyPress(Key::Enter, "txtWPT1Z"));
    EXPECT_EQ(s.listHistory.lines.size(), historyLines);
}

// Every click that asks a question gets its answer scripted beforehand, because FakeDialogs fails
// an unscripted question.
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

    // Both flights are deleted by now, so the saved session holds only a CRLF.
    ws.Click("mnuFileSaveSession");
    EXPECT_EQ(test::FileContents(dat), "\r\n");

    // The earlier questions are cleared so that only the import question is counted; No declines
    // it.
    fakes.dialogs.asked.clear();
    fakes.dialogs.answers = {DialogAnswer::No};
    ws.Click("cmdImportCSV");
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Import from CSV?");
}

// No returns false, so closing goes ahead, and nothing is written. Yes writes the flight. A fresh
// workstation over the same folder asks once, and the flight saved from slot 3 loads into slot 0,
// with its fields beyond the callsign intact.
TEST_F(WorkingAFlightTest, ClosingWithYesSavesAndTheNextStartOffersTheSession) {
    Put(3, "ABC123");
    fakes.dialogs.answers = {DialogAnswer::No};
    EXPECT_FALSE(ws.Form_QueryUnload());
    EXPECT_FALSE(fs::exists(dat));

    fakes.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_FALSE(ws.Form_QueryUnload());
    EXPECT_NE(test::FileContents(dat).find("ABC123||"), std::string::npos);

    // New fakes keep the second run's questions apart from the first run's.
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
    // A plain file named resources stops the folder from being made, so the save fails and closing
    // is refused.
    std::ofstream(folder.path() / "resources") << "a file where the folder should be";
    fakes.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_TRUE(ws.Form_QueryUnload());
    ASSERT_EQ(fakes.dialogs.asked.size(), 3u);  // the question, why the save failed, what now
    EXPECT_EQ(fakes.dialogs.asked[2].title, "TERMINATE SKUAS");
    EXPECT_TRUE(ws.flights().IsOccupied(3));
}

// Stopped from outside nobody answers a question: the session is saved when, and only when,
// the table changed since start-up or the last save, and the log says what happened.
TEST(StopFromOutside, SavesOnlyWhatChangedWithoutAsking) {
    // A one-flight session in the file's own form, written before start-up so that Form_Load
    // offers it.
    const std::string previous = "KEPT1||5030||1300||350||82||5040||1340||5050||E||0||||||||||||||0||||||\r\n\r\n";
    constexpr const char* kUnchanged =
        "Stopped from outside: no flight changed since the last save, resources/skua.dat left as it was";
    struct Case {
        const char* name;
        DialogAnswer loadAnswer;
        std::function<void(test::WorkstationFixture&)> meanwhile;
        bool expectSaved;
        const char* expectLogged;
        bool expectSessionKept;
    };
    const auto addFlight = [](test::WorkstationFixture& t) { test::PutSampleFlight(t.ws.flights(), 5, "ABC123"); };
    // In the fourth case the file is edited after the menu save; the stop must still leave it
    // alone, which shows the test is against changes to the table, not against the file's content.
    const Case cases[] = {
        {"table left empty by No at start-up", DialogAnswer::No, [](test::WorkstationFixture&) {}, true, kUnchanged,
         true},
        {"session loaded and not touched", DialogAnswer::Yes, [](test::WorkstationFixture&) {}, true, kUnchanged, true},
        {"a flight added after start-up", DialogAnswer::Yes, addFlight, true, "Stopped from outside: session saved",
         false},
        {"saved from the menu, then nothing changed", DialogAnswer::Yes,
         [&](test::WorkstationFixture& t) {
             addFlight(t);
             t.ws.Click("mnuFileSaveSession");
             std::ofstream(t.folder.path() / "resources" / "skua.dat", std::ios::binary) << "edited after the save\r\n";
         },
         true, kUnchanged, true},
        {"changed, and the resources folder cannot be made", DialogAnswer::No,
         [&](test::WorkstationFixture& t) {
             addFlight(t);
             fs::remove_all(t.folder.path() / "resources");
             std::ofstream(t.folder.path() / "resources") << "a file where the folder should be";
         },
         false, "Stopped from outside: The session was not saved: the folder \"resources\" cannot be created", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty TestBody lets the gtest fixture be built as an ordinary object, giving each
        // case a fresh folder, fresh fakes and a fresh workstation.
        struct OneRun : test::WorkstationFixture {
            void TestBody() override {}
        } t;
        const fs::path dat = t.folder.path() / "resources" / "skua.dat";
        fs::create_directories(dat.parent_path());
        std::ofstream(dat, std::ios::binary) << previous;
        t.fakes.dialogs.answers = {c.loadAnswer};
        t.ws.Form_Load();
        c.meanwhile(t);
        const std::string before = test::FileContents(dat);
        // Any question asked by the stop would raise this count and fail the check below.
        const size_t questions = t.fakes.dialogs.asked.size();

        EXPECT_EQ(t.ws.Form_StopFromOutside(), c.expectSaved);
        EXPECT_EQ(t.fakes.dialogs.asked.size(), questions) << "a question nobody can answer";
        const std::string logged = test::FileContents(t.folder.path() / "skua.log");
        EXPECT_NE(logged.find(c.expectLogged), std::string::npos) << logged;
        // A kept session must match byte for byte; a saved one need only contain the added flight.
        if (c.expectSessionKept) {
            EXPECT_EQ(test::FileContents(dat), before);
        } else if (c.expectSaved) {
            EXPECT_NE(test::FileContents(dat).find("ABC123||"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace skua

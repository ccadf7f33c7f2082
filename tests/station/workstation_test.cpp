/*
 * Unit tests of Workstation, driven only through its event handlers (Form_Load, Timer1_Timer,
 * Form_KeyPress, Form_QueryUnload, Click) on fake ports in a temporary folder. Each test sets the
 * fake clock so that a tick lands on a chosen second, then checks the screen model, the flight
 * slots or skua.log. The tests show the probe running on seconds that are multiples of twelve,
 * while flight movement, the overdue check and the menu re-arm run on any tick. A second
 * Workstation over the same folder stands for a later start-up.
 */
#include "station/workstation.h"

#include <gtest/gtest.h>

#include "../support/fakes.h"
#include "../support/file_contents.h"
#include "../support/temp_folder.h"

namespace skua {
namespace {

struct WorkstationTest : ::testing::Test {
    test::TempFolder folder;
    test::FakePorts fakes;
    // Members are built in declaration order, so folder and fakes already exist when their
    // references are handed to the workstation.
    Workstation ws{fakes.ports(), folder.path()};

    // DAL45 and VIR3 at FL350 on 5020 to 5030, one minute in trail (7.8 NM): in conflict
    // from the first probe run, not yet placed.
    void PutTwoInTrail() {
        // Slots 2 and 6 leave empty slots between them, so the probe has to skip unoccupied slots
        // to pair the two.
        for (int slot : {2, 6}) {
            FlightSlot& f = ws.flights()[slot];
            f.Flightnum = slot == 2 ? "DAL45" : "VIR3";
            f.WPT1 = "5020";
            f.WPT1Z = slot == 2 ? "1400" : "1401";
            f.WPT2 = "5030";
            f.FL = "350";
            f.Mach = "82";
            // kNoValue marks a flight not yet placed; the first tick must compute its position and
            // course before the look-ahead can use it.
            f.PosLat = f.PosLon = f.Course = kNoValue;
        }
    }
};

// The version line is written only when the log is new; a later start on the same folder appends a
// dated line instead, in FakeClock's day/month/year order, so 05/12/2026 is 5 December.
TEST_F(WorkstationTest, FirstStartWritesVersionLineThenNewSessionLines) {
    ws.Form_Load();
    const std::string first = test::FileContents(folder.path() / "skua.log");
    EXPECT_EQ(first.rfind("SKUA 1R309 ", 0), 0u);
    EXPECT_EQ(first.substr(first.size() - 2), "\r\n");

    Workstation second(fakes.ports(), folder.path());
    // The clock is set after constructing but before Form_Load, which shows the logged time is
    // taken at load.
    fakes.clock.local = {2026, 12, 5, 9, 8, 7};
    second.Form_Load();
    EXPECT_EQ(test::FileContents(folder.path() / "skua.log"), first + "New Session. 05/12/2026 09:08:07\r\n");
}

TEST_F(WorkstationTest, StartUpShowsBannersAndFillsTheSignOnLists) {
    ws.Form_Load();
    const ScreenModel& s = ws.screen();
    EXPECT_EQ(s.listHistory.lines, (std::vector<std::string>{" CORVEL OCEANIC AIR TRAFFIC SYSTEM",
                                                             "-------------------------------------------------",
                                                             " CZQX/EGGX ATLANTIC 1R309"}));
    EXPECT_EQ(s.ListInBound.lines, (std::vector<std::string>{"---------------------", "- CORVEL  -----------",
                                                             "- OCEANIC  ----------", "- AIR TRAFFIC--------",
                                                             "- SYSTEM-------------", "---------------------"}));
    // Index 2 holds TRACK A and the last index, 36, holds TRACK 9; both lists start with their
    // first line current.
    EXPECT_EQ(s.listNetworkTrack.lines.size(), 37u);
    EXPECT_EQ(s.listNetworkTrack.lines[2], "TRACK A");
    EXPECT_EQ(s.listNetworkTrack.lines[36], "TRACK 9");
    EXPECT_EQ(s.listNetworkTrack.current, 0);
    EXPECT_EQ(s.listNetworkFacility.current, 0);
    EXPECT_EQ(s.txt_scratchpad.text, "\r\n\r\n\r\n\r\n\r\ncontroller scratchpad");
    EXPECT_TRUE(s.Frame1.visible);
    EXPECT_FALSE(s.Frame2.visible);
    EXPECT_FALSE(s.cmdPositionReport.visible);
    EXPECT_EQ(ws.state().DragSlot, std::nullopt);
}

// UTC is local time minus the offset: 21:46:12 at -5 h gives 02:46:12 on 4 December, day 338 of
// 2026, shown in the label and the form caption.
TEST_F(WorkstationTest, TickShowsUtcClockInLabelAndCaption) {
    ws.Form_Load();
    fakes.clock.local = {2026, 12, 3, 21, 46, 12};
    fakes.clock.offsetSeconds = -5 * 3600;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().lbl_tmizulu1.text, "TMI338 0246:12 Z");
    EXPECT_EQ(ws.screen().Form1.text, " Corvel Oceanic Air Traffic System TMI338 0246:12 Z");
}

// A pending handoff colours the transfers button and a conflict count colours the command frame;
// once both are cleared, the next tick puts both back to InactiveBorder.
TEST_F(WorkstationTest, TickColoursTransfersAndCommandFrameWhileSomethingWaits) {
    ws.Form_Load();
    fakes.clock.local.second = 1;  // between probe runs the counts stay as they are
    ws.flights()[4].Flightnum = "DAL45";
    ws.flights()[4].HandoffState = HandoffState::Pending;
    ws.flights()[9].Flightnum = "VIR3";
    ws.flights()[9].Conflicts = 1;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().cmdViewTransfers.back, Colour::FromRgb(0xFF8080));
    EXPECT_EQ(ws.screen().FrameCmds.back, Colour::FromRgb(0xFF0000));
    ws.flights()[4].HandoffState = HandoffState::Accepted;
    ws.flights()[9].Conflicts = 0;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().cmdViewTransfers.back, Colour::InactiveBorder());
    EXPECT_EQ(ws.screen().FrameCmds.back, Colour::InactiveBorder());
}

// At 14:15:11 the tick places both flights, and the course from 5020 toward 5030 comes out just
// north of due west. No probe runs, so Conflicts stays 0. At :12 the probe finds them 7.8 NM apart
// in the first minute and logs an alert for 1416. At :13 no probe runs and no line is added.
TEST_F(WorkstationTest, TickMovesFlightsEverySecondAndProbesAtMultiplesOfTwelve) {
    ws.Form_Load();
    PutTwoInTrail();
    fakes.clock.local = {2026, 12, 4, 14, 15, 11};
    ws.Timer1_Timer();
    EXPECT_NEAR(ws.flights()[2].Course, 273.8, 0.05);
    EXPECT_NE(ws.flights()[6].PosLat, kNoValue);
    EXPECT_EQ(ws.flights()[2].Conflicts, 0);
    const size_t before = ws.screen().listHistory.lines.size();

    fakes.clock.local.second = 12;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().listHistory.lines.size(), before + 1);
    EXPECT_EQ(ws.screen().listHistory.lines.back(), "1415 CA/1416 F350 DAL45 VIR3");
    EXPECT_EQ(ws.flights()[2].Conflicts, 1);
    EXPECT_EQ(ws.flights()[6].Conflicts, 1);
    EXPECT_EQ(ws.screen().FrameCmds.back, Colour::FromRgb(0xFF0000));
    EXPECT_NE(test::FileContents(folder.path() / "skua.log").find("1415 CA/1416 F350 DAL45 VIR3\r\n"), std::string::npos);

    fakes.clock.local.second = 13;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().listHistory.lines.size(), before + 1);
}

// The conflict mark « in the lists follows the probe at once, the current line kept; a run
// that changes no count leaves the lists alone.
TEST_F(WorkstationTest, AConflictStartingOrEndingMarksTheListsAtOnce) {
    ws.Form_Load();
    PutTwoInTrail();
    ScreenModel& s = ws.screen();
    ws.Click("cmdViewAlpha");
    ws.Click("cmdList");
    s.List1.SetCurrent(2);  // VIR3, behind DAL45 at F350
    s.List1Alpha.SetCurrent(2);
    // Counts the lines carrying the mark, not the marks themselves.
    const auto marked = [](const ListControl& list) {
        int count = 0;
        for (const std::string& line : list.lines) count += line.find("«") != std::string::npos;
        return count;
    };
    // At :24 the counts are the same as at :12, so List1 must not be rebuilt and its revision
    // stays put. At :36 VIR3 has climbed to 370, so the pair no longer conflicts and both marks
    // go.
    const std::pair<int, int> runs[] = {{12, 2}, {24, 2}, {36, 0}};  // second of the run, flights marked
    for (auto [second, expected] : runs) {
        SCOPED_TRACE(second);
        // The level is changed before the tick so that the probe at :36 sees the new level.
        if (second == 36) ws.flights()[6].FL = "370";
        const uint64_t revision = s.List1.revision;
        fakes.clock.local = {2026, 12, 4, 14, 15, second};
        ws.Timer1_Timer();
        EXPECT_EQ(marked(s.List1), expected);
        EXPECT_EQ(marked(s.List1Alpha), expected);
        ASSERT_TRUE(s.List1.CurrentFlight() && s.List1Alpha.CurrentFlight());
        EXPECT_EQ(s.List1.CurrentFlight()->callsign, "VIR3") << "the current line stays on its flight";
        EXPECT_EQ(s.List1Alpha.CurrentFlight()->callsign, "VIR3");
        if (second == 24) {
            EXPECT_EQ(s.List1.revision, revision) << "rebuilt with nothing changed";
        }
    }
}

// The estimate at 5030 is 1405 and the clock reads 14:15, 10 minutes past. A margin of 11 gives no
// line. A margin of 10 is met and the OVD line is added. Ticks at :10 and :20 show that this check
// does not wait for a probe second.
TEST_F(WorkstationTest, MissedReportsAreLookedForWithTheInboundListAfterTheSetMargin) {
    ws.Form_Load();
    FlightSlot& f = ws.flights()[3];
    f.Flightnum = "BAW12";
    f.WPT2 = "5030";
    f.WPT2Z = "1405";
    const size_t before = ws.screen().listHistory.lines.size();
    fakes.clock.local = {2026, 12, 4, 14, 15, 9};
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().listHistory.lines.size(), before);
    ws.context().settings.overdueMinutes = 11;
    fakes.clock.local.second = 10;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().listHistory.lines.size(), before) << "10 minutes past, 11 set";
    ws.context().settings.overdueMinutes = 10;
    fakes.clock.local.second = 20;
    ws.Timer1_Timer();
    EXPECT_EQ(ws.screen().listHistory.lines.back(), "1415 OVD/ BAW12 5030 EST 1405");
}

// Disabled by hand, the menu stays off 3599 seconds after start and comes back, with its value
// reset to 0, at exactly 3600.
TEST_F(WorkstationTest, NatDownloadIsReArmedOneHourAfterStart) {
    ws.Form_Load();
    ws.screen().mnuNATSDownload.enabled = false;
    ws.screen().mnuNATSDownload.value = 1;
    fakes.clock.local = fakes.clock.local.AddSeconds(3599);
    ws.Timer1_Timer();
    EXPECT_FALSE(ws.screen().mnuNATSDownload.enabled);
    fakes.clock.local = fakes.clock.local.AddSeconds(1);
    ws.Timer1_Timer();
    EXPECT_TRUE(ws.screen().mnuNATSDownload.enabled);
    EXPECT_EQ(ws.screen().mnuNATSDownload.value, 0);
}

// True means the key was consumed. Enter is consumed everywhere except the scratchpad, Escape is
// consumed, and other keys pass through.
TEST_F(WorkstationTest, EnterIsConsumedExceptInTheScratchpad) {
    ws.Form_Load();
    EXPECT_TRUE(ws.Form_KeyPress(Key::Enter, "txtFlightnum"));
    EXPECT_FALSE(ws.Form_KeyPress(Key::Enter, "txt_scratchpad"));
    EXPECT_TRUE(ws.Form_KeyPress(Key::Escape, "txtFlightnum"));
    EXPECT_FALSE(ws.Form_KeyPress(Key::Other, "txtFlightnum"));
}

// Form_QueryUnload returns true to keep running: Cancel keeps it, No lets it close without saving.
// Each call asks exactly one question.
TEST_F(WorkstationTest, ClosingAsksAndCancelKeepsRunning) {
    fakes.dialogs.answers = {DialogAnswer::Cancel, DialogAnswer::No};
    EXPECT_TRUE(ws.Form_QueryUnload());
    EXPECT_FALSE(ws.Form_QueryUnload());
    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Save session before closing?");
    EXPECT_EQ(fakes.dialogs.asked[0].title, "TERMINATE SKUAS");
    EXPECT_EQ(fakes.dialogs.asked[0].buttons, DialogButtons::YesNoCancel);
}

}  // namespace
}  // namespace skua

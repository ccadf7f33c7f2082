/*
 * Tests of the NAT items of the NATS menu on a Workstation with fake ports. They cover the
 * download and its hourly rearm, the items a parsed message enables, the text overlay, the plot
 * toggle's history lines, and the cancelling of a download when the workstation is destroyed.
 * TickAt sets the fake clock to an exact time and then runs one Timer1 tick, so each step in time
 * is known.
 */
#include <gtest/gtest.h>

#include "../support/workstation_fixture.h"

namespace skua {
namespace {

struct NATMenuTest : test::WorkstationFixture {
    void SetUp() override {
        // Set before Form_Load so that the download starts with the address the tests compare
        // against.
        ws.context().settings.natPageUrl = "https://nat.example.test/common/nat.html";
        ws.Form_Load();
    }
    void TickAt(const DateTime& local) {
        fakes.clock.local = local;
        ws.Timer1_Timer();
    }
};

TEST_F(NATMenuTest, DownloadFetchesOnceThenWaitsForTheHourlyRearm) {
    ws.Click("mnuNATSDownload");
    EXPECT_EQ(s.mnuNATSDownload.value, 1);
    EXPECT_FALSE(s.mnuNATSDownload.enabled);
    ws.Click("mnuNATSDownload");
    EXPECT_EQ(fakes.downloads.started, std::vector<std::string>{"https://nat.example.test/common/nat.html"});

    fakes.downloads.Fail("https://nat.example.test/common/nat.html", "Connection refused");
    // No time passes between the click, the failure and this tick, so the two checks fall 3599 and
    // 3600 seconds after the click. The item stays off for a full hour even after a failure.
    TickAt(fakes.clock.local.AddSeconds(3599));
    EXPECT_FALSE(s.mnuNATSDownload.enabled);
    TickAt(fakes.clock.local.AddSeconds(1));
    EXPECT_TRUE(s.mnuNATSDownload.enabled);
    EXPECT_EQ(s.mnuNATSDownload.value, 0);
}

TEST_F(NATMenuTest, ParsedMessageEnablesViewAndPlotAndViewTextToggles) {
    EXPECT_FALSE(s.mnuNATSView.enabled);
    EXPECT_FALSE(s.mnuNATSFDDDisplay.enabled);
    ws.Click("mnuNATSDownload");
    fakes.downloads.ReplyOldest("<pre>\nA ERAKA 6020 6130\n</pre>\n");
    ws.Timer1_Timer();
    EXPECT_TRUE(s.mnuNATSView.enabled);
    EXPECT_TRUE(s.mnuNATSFDDDisplay.enabled);

    s.Form1.rect = {0, 0, 1200, 800};
    s.Frame1.rect = {300, 100, 560, 420};
    ws.Click("mnuNATSView");
    EXPECT_TRUE(s.txtNATS.visible);
    // The expected rect sits at the top-left corner, with Frame1's width (560) and the window's
    // height (800), both taken from the rects set just above.
    EXPECT_EQ(s.txtNATS.rect, (Rect{0, 0, 560, 800}));
    EXPECT_EQ(s.txtNATS.text, "A ERAKA 6020 6130\r\n");
    for (Control* c : s.AllControls()) {
        if (c == &s.txtNATS) continue;
        EXPECT_LT(c->z, s.txtNATS.z) << c->name;
    }
    ws.Click("mnuNATSView");
    EXPECT_FALSE(s.txtNATS.visible);
}

TEST_F(NATMenuTest, PlotFDDSwitchesTheOverlayWithOneSelectedHistoryLineEachAndNoLogLine) {
    // Both sizes are taken first so that the end of the test can show the toggle adds exactly two
    // history lines and writes nothing to skua.log.
    const auto logSize = std::filesystem::file_size(folder.path() / "skua.log");
    const size_t before = s.listHistory.lines.size();

    ws.Click("mnuNATSFDDDisplay");
    EXPECT_EQ(s.mnuNATSFDDDisplay.value, 1);
    EXPECT_EQ(s.listHistory.lines.back(), "MESG/ NAT graphical display is on");
    ws.Click("mnuNATSFDDDisplay");
    EXPECT_EQ(s.mnuNATSFDDDisplay.value, 0);
    EXPECT_EQ(s.listHistory.lines.back(), "MESG/ NAT graphical display is off");

    EXPECT_EQ(s.listHistory.lines.size(), before + 2);
    EXPECT_EQ(s.listHistory.current, static_cast<int>(s.listHistory.lines.size()) - 1);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "skua.log"), logSize);
}

TEST(NATMenuTeardown, ClosingTheWindowCancelsTheDownloadUnderWay) {
    test::TempFolder folder;
    test::FakePorts fakes;
    {
        // Built in an inner scope so its destructor runs at the closing brace, while fakes,
        // declared outside the scope, can still be checked afterwards.
        Workstation ws{fakes.ports(), folder.path()};
        ws.Form_Load();
        ws.Click("mnuNATSDownload");
        EXPECT_EQ(fakes.downloads.pending.size(), 1u);
    }
    EXPECT_TRUE(fakes.downloads.pending.empty());
}

}  // namespace
}  // namespace skua

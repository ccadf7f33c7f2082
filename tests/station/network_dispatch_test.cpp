// The workstation routes the network panel, the server timer and the five downloaders'
// replies to their handlers.
#include <gtest/gtest.h>

#include "../support/workstation_fixture.h"

namespace skua {
namespace {

// One HANDOFF record, with fields split by double bars and ending in a newline. It is given in the
// poll reply so that a pending transfer arrives.
const std::string kHandoff =
    "HANDOFF||SHANWICK NORTH||CORVEL NORTH||NEW1||5020||1230||350||82||5030||1319||5040||W||0||DCT||A||ABCD||"
    "EGLLKJFK||B744||||||\n";

struct NetworkDispatchTest : test::WorkstationFixture {
    void SetUp() override { ws.Form_Load(); }
    // Moves the fake clock on by the given number of seconds, then runs the server timer once.
    void TimerServerAt(int secondsLater) {
        fakes.clock.local = fakes.clock.local.AddSeconds(secondsLater);
        ws.TimerServer_Timer();
    }
};

TEST_F(NetworkDispatchTest, SignOnPanelStartsFromTheSettings) {
    EXPECT_EQ(s.txtNetworkPassword.text, "pebble");
    EXPECT_EQ(s.txtNetworkServer.text, "127.0.0.1:8088/Corvel");
    ws.Click("cmdNetwork");
    EXPECT_TRUE(s.frameNetwork.visible);
}

TEST_F(NetworkDispatchTest, ServerTimerPollsAndAPendingHandoffLightsTheTransfersButton) {
    ws.Click("cmdNetworkConnect");
    ASSERT_EQ(fakes.downloads.pending.size(), 1u);
    fakes.downloads.Progress(fakes.downloads.pending[0].url, 10, 0);
    EXPECT_EQ(s.txtNetworkData.text, "connecting...");
    // The sign-on reply carries the token tok1 and a LIST line. The server timer that follows
    // turns the connect button into Disconnect.
    fakes.downloads.ReplyOldest("AUTH||tok1||\nLIST||CORVEL NORTH||SHANWICK NORTH||\n");
    TimerServerAt(0);
    EXPECT_EQ(s.cmdNetworkConnect.text, "Disconnect");
    EXPECT_EQ(s.lblPing.text, "1");

    // Sixty-one seconds on, a clientservice poll is pending, and it must carry the token as its
    // auth parameter.
    TimerServerAt(61);
    // Beside the network's positions, asked every 15 seconds.
    const std::string poll = fakes.downloads.PendingWithPrefix("http://127.0.0.1:8088/Corvel/cgi-php/clientservice.php");
    ASSERT_FALSE(poll.empty());
    EXPECT_NE(poll.find("&auth=tok1&"), std::string::npos);
    fakes.downloads.Reply(poll, "LIST||CORVEL NORTH||SHANWICK NORTH||\n" + kHandoff);
    ws.Timer1_Timer();
    EXPECT_EQ(s.cmdViewTransfers.back, Colour::FromRgb(0xFF8080));

    ws.Click("cmdViewTransfers");
    EXPECT_EQ(s.listTransfers.lines[0], "PENDING TRANSFERS");
    s.listTransfers.SetCurrent(4);
    ws.DblClick("listTransfers");
    ws.Click("lblHandoffData");
    ws.Timer1_Timer();
    EXPECT_EQ(s.cmdViewTransfers.back, Colour::InactiveBorder());
    EXPECT_EQ(s.listTransfers.lines[0], "RECEIVED TRANSFERS");
}

}  // namespace
}  // namespace skua

/*
 * Tests the client's link to the host service: the sign-on and poll URLs, the connect button and
 * status lamp, the timed polls, and how each reply line's command changes the link state. SetUp
 * selects SHANWICK and TRACK C on the sign-on panel and routes every finished download on adl to
 * adlPingServer_Finished. SignOn therefore drives the whole round trip: the connect click starts
 * the request and ReplyOldest answers it with a token and an online list. Tests then step the fake
 * clock and call TimerServer_Timer to drive polls, or feed replies to adlPingServer_Finished
 * directly.
 */
#include "net/server_link.h"

#include <gtest/gtest.h>

#include "../support/sample_flight.h"
#include "core/reply_text.h"
#include "core/url_text.h"
#include "net_fixture.h"

namespace skua {
namespace {

using Lines = std::vector<std::string>;
// Every client-service request begins with this prefix, version included.
const std::string kBase = "http://127.0.0.1:8088/Corvel/cgi-php/clientservice.php?ver=1.1.309";

struct ServerLinkTest : test::NetFixture {
    void SetUp() override {
        s.listNetworkTrack.SetLines({"NORTH", "SOUTH", "TRACK C"});
        s.listNetworkFacility.SetCurrent(1);  // SHANWICK
        s.listNetworkTrack.SetCurrent(2);
        PrepareSignOnPanel(ctx);
        s.txtNetworkName.text = "Jo Smith";
        // Each finished download on adl goes through the reply handler.
        adl.OnFinished([this](const AsyncProperty& p) { adlPingServer_Finished(ctx, p); });
    }
    // Signs on at the given time: the connect click starts the sign-on request, and the answer
    // gives a token and an online list.
    void SignOn(const DateTime& at) {
        fakes.clock.local = at;
        cmdNetworkConnect_Click(ctx, adl);
        fakes.downloads.ReplyOldest("AUTH||tok1||\nLIST||SHANWICK TRACK C||\n");
    }
};

TEST_F(ServerLinkTest, RequestsCarryEveryValueEncodedAndTheHeldFlightsOnPolls) {
    test::PutSampleFlight(ctx.flights, 0, "TST1");
    test::PutSampleFlight(ctx.flights, 1, "PEND").HandoffState = HandoffState::Pending;
    test::PutSampleFlight(ctx.flights, 2, "SENT").HandoffState = HandoffState::HandedOff;
    test::PutSampleFlight(ctx.flights, 3, "ACPT").HandoffState = HandoffState::Accepted;
    // Notes holding an ampersand and a second ufds= show that the upload is encoded as one value.
    ctx.flights[0].Notes = "A&ufds=forged";

    const std::string signOn = ClientServiceUrl(ctx, "SHANWICK TRACK C", false);
    // Sign-on carries no free count and no upload, and auth is empty before any token is held.
    EXPECT_EQ(signOn, kBase + "&fcid=SHANWICK%20TRACK%20C&user=Jo%20Smith&auth=&pass=pebble");

    const std::string poll = ClientServiceUrl(ctx, "SHANWICK TRACK C", true);
    // The free slots (every occupied slot counts, pending and handed-off flights too) come
    // before the upload, which stays last.
    const std::string beforeUpload = signOn + "&free=996&ufds=";
    EXPECT_EQ(poll.substr(0, beforeUpload.size()), beforeUpload);
    // Only the own flight TST1 and the accepted flight ACPT are uploaded, each record ending with
    // "::". The pending and handed-off flights count as occupied but are not sent.
    EXPECT_EQ(QueryValue(poll, "ufds"),
              "TST1||5020||1230||350||82||5030||1319||5040||W||0||DCT||A||ABCD||EGLLKJFK||B744||A&ufds=forged::"
              "ACPT||5020||1230||350||82||5030||1319||5040||W||0||DCT||A||ABCD||EGLLKJFK||B744||REQ 370::");
    // The forged ufds in the notes stays inside the encoded value, so no second parameter appears.
    EXPECT_EQ(poll.find("&ufds=", beforeUpload.size()), std::string::npos);
}

// The token is the window's, never the screen's: the panel shows a mask, every later request
// carries the token, and what is typed into the box is not sent.
TEST_F(ServerLinkTest, TheAccessTokenIsMaskedOnScreenAndCarriedByTheRequests) {
    SignOn({2026, 12, 4, 10, 0, 0});
    // After sign-on both the panel box and the reply text show the mask and never the raw token.
    EXPECT_EQ(s.txtNetworkAuth.text, "********");
    EXPECT_EQ(s.txtNetworkData.text.find("tok1"), std::string::npos);
    EXPECT_NE(s.txtNetworkData.text.find("AUTH||********||"), std::string::npos);
    s.txtNetworkAuth.text = "typed over";
    // The first tick sets the poll clock. The second, 61 seconds later, is past 60 s and polls.
    TimerServer_Timer(ctx, adl);
    fakes.clock.local = fakes.clock.local.AddSeconds(61);
    TimerServer_Timer(ctx, adl);
    ASSERT_EQ(fakes.downloads.started.size(), 2u);
    // The poll carries the held token, not the text typed over the mask.
    EXPECT_EQ(QueryValue(fakes.downloads.started[1], "auth"), "tok1");
}

TEST_F(ServerLinkTest, QueryValuesLoseTrailingBlanksOnly) {
    struct Case {
        const char* name;
        std::string typed, sent;
    } cases[] = {
        {"trailing blanks dropped", "Jo  ", "&user=Jo&"},
        {"leading blank kept", " Jo", "&user=%20Jo&"},
        {"nothing typed", "", "&user=&"},
    };
    for (const Case& c : cases) {
        s.txtNetworkName.text = c.typed;
        // Only trailing blanks are trimmed, and an empty name still sends an empty user parameter.
        EXPECT_NE(ClientServiceUrl(ctx, "CORVEL", false).find(c.sent), std::string::npos) << c.name;
    }
    // The scheme and host come from settings, so the same path is built on another host.
    ctx.settings.serviceScheme = "https";
    ctx.settings.serviceHost = "atc.example.org";
    EXPECT_EQ(ClientServiceUrl(ctx, "", true).rfind("https://atc.example.org/Corvel/cgi-php/clientservice.php?", 0), 0u);
}

TEST_F(ServerLinkTest, FacilityIdJoinsFacilityAndTrack) {
    EXPECT_EQ(FormFacilityID(s), "SHANWICK TRACK C");
    // With no track chosen the id is the facility alone, and with no facility it is empty even
    // when a track is chosen.
    s.listNetworkTrack.SetCurrent(-1);
    EXPECT_EQ(FormFacilityID(s), "SHANWICK");
    s.listNetworkFacility.SetCurrent(-1);
    s.listNetworkTrack.SetCurrent(0);
    EXPECT_EQ(FormFacilityID(s), "");
}

TEST_F(ServerLinkTest, ConnectSendsTheSignOnAndTheLampFollowsTheReply) {
    fakes.clock.local = {2026, 12, 4, 10, 0, 0};
    cmdNetworkConnect_Click(ctx, adl);
    // While the sign-on is under way, the button and password box are locked and the lamp shows
    // requested.
    EXPECT_FALSE(s.cmdNetworkConnect.enabled);
    EXPECT_FALSE(s.txtNetworkPassword.enabled);
    EXPECT_EQ(s.shpNetworkStatus.back, Colour::FromRgb(kLampRequested));
    EXPECT_EQ(s.lblNetworkFACID.text, "SHANWICK TRACK C");
    ASSERT_EQ(fakes.downloads.started.size(), 1u);
    // QueryValue gives empty for a missing key, and the find confirms that the sign-on has no ufds
    // at all.
    EXPECT_EQ(QueryValue(fakes.downloads.started[0], "ufds"), "");
    EXPECT_EQ(fakes.downloads.started[0].find("ufds="), std::string::npos);

    // A tick before any reply puts the panel back to signed off: Connect, the signed-off lamp and
    // an editable password box.
    TimerServer_Timer(ctx, adl);
    EXPECT_EQ(s.cmdNetworkConnect.text, "Connect");
    EXPECT_EQ(s.shpNetworkStatus.back, Colour::FromRgb(kLampSignedOff));
    EXPECT_TRUE(s.txtNetworkPassword.enabled);

    fakes.downloads.ReplyOldest("AUTH||tok1||\n");
    // Once the token reply is handled, the next tick shows the link up and locks the facility
    // list.
    TimerServer_Timer(ctx, adl);
    EXPECT_TRUE(ctx.state.ServerConnected);
    EXPECT_EQ(s.cmdNetworkConnect.text, "Disconnect");
    EXPECT_EQ(s.shpNetworkStatus.back, Colour::FromRgb(kLampSignedOn));
    EXPECT_FALSE(s.listNetworkFacility.enabled);
}

TEST_F(ServerLinkTest, PollsFollowEvery62SecondsWhileSignedOn) {
    const DateTime start{2026, 12, 4, 10, 0, 0};
    std::vector<int> pollSeconds;
    // Two hundred one-second ticks, with sign-on just before the tick at 5 s and every request
    // answered at once.
    for (int t = 0; t < 200; ++t) {
        if (t == 5) SignOn(start.AddSeconds(t));
        fakes.clock.local = start.AddSeconds(t);
        const size_t before = fakes.downloads.started.size();
        TimerServer_Timer(ctx, adl);
        // A tick that starts a request is a poll. The polls at 61, 123 and 185 are 62 s apart.
        if (fakes.downloads.started.size() > before) pollSeconds.push_back(t);
        while (fakes.downloads.ReplyOldest("LIST||SHANWICK TRACK C||\n")) {}
    }
    // The poll clock was set at the first tick (0): first poll once more than 60 s passed.
    EXPECT_EQ(pollSeconds, (std::vector<int>{61, 123, 185}));
    // started[0] is the sign-on, and started[1], the first poll, carries the upload.
    EXPECT_NE(fakes.downloads.started[1].find("&ufds="), std::string::npos);
    // Four handled replies: the sign-on and the three polls.
    EXPECT_EQ(ctx.state.PingCount, 4);
}

TEST_F(ServerLinkTest, NoPollWhileSignedOff) {
    // Without a sign-on, no tick starts a request, even after more than 60 s.
    for (int t = 0; t < 130; ++t) {
        fakes.clock.local = DateTime{2026, 12, 4, 10, 0, 0}.AddSeconds(t);
        TimerServer_Timer(ctx, adl);
    }
    EXPECT_TRUE(fakes.downloads.started.empty());
}

TEST_F(ServerLinkTest, RepliesChangeTheLinkAsTheirCommandsSay) {
    std::string manyLines;
    // Four thousand lines of an unknown command form a long reply that must still be read through
    // without changing the link.
    for (int i = 0; i < 4000; ++i) manyLines += "NOISE||" + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string body;
        bool connected;
        std::string auth;  // the token held afterwards
        Lines online;      // first entries of OnlineList, then one ""
        int pings;         // PingCount afterwards
        std::string box;   // txtNetworkData, "" for the whole decoded reply
    } cases[] = {
        {"token and controllers on line", "AUTH||tok9||\nLIST||CORVEL NORTH||SHANWICK TRACK C||\n", true, "tok9",
         {"CORVEL NORTH", "SHANWICK TRACK C"}, 1, "AUTH||********||\r\nLIST||CORVEL NORTH||SHANWICK TRACK C||\r\n"},
        {"LIST without the closing separator drops the last id", "LIST||A||B\n", true, "old", {"A"}, 1, ""},
        {"AUTH alone is ignored, AUTH with an empty field empties the token", "AUTH\nAUTH||\n", true, "", {}, 1, ""},
        {"last line without a line break is not read", "LIST||A||\nAUTH||tok9||", true, "old", {"A"}, 1,
         "LIST||A||\r\nAUTH||********||"},
        {"unknown commands and one-field lines", "HELLO||x||\nLIST\n", true, "old", {}, 1, ""},
        {"KILL ends the handling", "AUTH||tok9||\nKILL||\nAUTH||tokX||\n", false, "tok9", {}, 0,
         "KILL CMD RX FM SRVR"},
        {"token last, without its closing separator", "LIST||A||\nAUTH||tok9||x\n", true, "tok9", {"A"}, 1,
         "LIST||A||\r\nAUTH||********||\r\n"},
        {"binary bytes", std::string("\x00\xFF\x01||\x7F\n", 7) + "LIST||A\x01||\n", true, "old",
         {"A\x01"}, 1, ""},
        {"no line break in a megabyte", std::string(1 << 20, 'Z'), true, "old", {}, 1,
         std::string(64 * 1024, 'Z') + " ..."},
        {"four thousand lines", manyLines, true, "old", {}, 1, ""},
    };
    // A field counts only when closed by "||", and a line only when ended by a line break. So
    // "LIST||A||B" keeps A and drops B, "AUTH||tok9||x" keeps the token, and a final line without
    // a break is shown but not acted on. Bodies of binary bytes are handled like text.
    for (const Case& c : cases) {
        // Each case starts from a fresh state with a STALE entry at index 99 and an old token, so
        // both clearing and keeping show.
        ctx.state = WindowState{};
        // A connect time of now keeps the connect-time limit out of these cases.
        ctx.state.ConnectTime = fakes.clock.local;
        ctx.state.OnlineList[99] = "STALE";
        ctx.state.AccessToken = "old";
        s.txtNetworkAuth.text = "********";
        adlPingServer_Finished(ctx, Reply(c.body));
        EXPECT_EQ(ctx.state.ServerConnected, c.connected) << c.name;
        EXPECT_EQ(ctx.state.AccessToken, c.auth) << c.name;
        // The box shows the mask while a token is held, and is empty once the token is emptied.
        EXPECT_EQ(s.txtNetworkAuth.text, c.auth.empty() ? "" : "********") << c.name;
        for (const char* token : {"tok9", "tokX"})
            EXPECT_EQ(s.txtNetworkData.text.find(token), std::string::npos) << c.name;
        // Reads the expected entries plus the one after them, which must be empty.
        Lines online(ctx.state.OnlineList.begin(), ctx.state.OnlineList.begin() + c.online.size() + 1);
        Lines expected = c.online;
        expected.push_back("");
        EXPECT_EQ(online, expected) << c.name;
        // Every handled reply empties the whole list first, even one with no LIST line.
        EXPECT_EQ(ctx.state.OnlineList[99], "") << c.name;
        // KILL is the only case that leaves the ping uncounted, and the ping label follows the
        // count.
        EXPECT_EQ(ctx.state.PingCount, c.pings) << c.name;
        // Unless a case gives its own text, the box shows ReplyText of the body. A megabyte with
        // no line break is cut to 64 KiB plus " ...".
        EXPECT_EQ(s.txtNetworkData.text, c.box.empty() ? ReplyText(c.body) : c.box) << c.name;
        EXPECT_EQ(s.lblPing.text, c.pings ? "1" : "0") << c.name;
        s.lblPing.text = "0";
    }
    EXPECT_TRUE(fakes.dialogs.asked.empty());
}

TEST_F(ServerLinkTest, ListFillsNoMoreThanTheListHolds) {
    std::string list = "LIST||";
    // Five hundred ids go to a list whose last entry is ATC99, so the list holds 100 entries and
    // the rest are dropped.
    for (int i = 0; i < 500; ++i) list += "ATC" + std::to_string(i) + "||";
    ctx.state.ConnectTime = fakes.clock.local;
    adlPingServer_Finished(ctx, Reply(list + "\n"));
    EXPECT_EQ(ctx.state.OnlineList[0], "ATC0");
    EXPECT_EQ(ctx.state.OnlineList.back(), "ATC99");
}

TEST_F(ServerLinkTest, RefusalSignsOffAndShowsTheHostsText) {
    struct Case {
        const char* name;
        std::string body, shown;
    } cases[] = {
        {"refusal with its text", "ERROR||Name or password not accepted||\n", "Name or password not accepted"},
        {"refusal without a line break", "ERROR||Name or password not accepted", "Name or password not accepted"},
        {"refusal without a text", "ERROR\n", "ERROR"},
        {"refusal with a megabyte of text", "ERROR||" + std::string(1 << 20, 'x') + "\n",
         std::string(1024, 'x') + " ..."},
    };
    for (const Case& c : cases) {
        ctx.state.ServerConnected = true;
        ctx.state.ConnectTime = fakes.clock.local;
        fakes.dialogs.asked.clear();
        // Any ERROR reply signs off and shows its second field, or the command itself when there
        // is none. The text is cut to 1024 characters plus " ...".
        adlPingServer_Finished(ctx, Reply(c.body));
        EXPECT_FALSE(ctx.state.ServerConnected) << c.name;
        ASSERT_EQ(fakes.dialogs.asked.size(), 1u) << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].title, "ERROR") << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].icon, DialogIcon::Stop) << c.name;
        EXPECT_EQ(fakes.dialogs.asked[0].text, c.shown) << c.name;
    }
    // Each of the four refusals still counted its ping.
    EXPECT_EQ(ctx.state.PingCount, 4);
}

TEST_F(ServerLinkTest, VersionNoticeOncePerReplyAndNotLogged) {
    ctx.state.ConnectTime = fakes.clock.local;
    const std::string log = LogText();
    // Two VERSION lines give one history notice, which is not selected, and nothing is logged.
    adlPingServer_Finished(ctx, Reply("VERSION||1.2.0||\nVERSION||1.2.0||\n"));
    EXPECT_EQ(s.listHistory.lines, Lines{"NEW VERSION OF SOFTWARE IS AVAILABLE"});
    EXPECT_EQ(s.listHistory.current, -1);
    EXPECT_EQ(LogText(), log);
}

TEST_F(ServerLinkTest, FailedRequestShowsWhyAndOtherwiseOnlyCountsThePing) {
    SignOn({2026, 12, 4, 10, 0, 0});
    const std::string refused = "HTTP 431 Request Header Fields Too Large";
    for (const std::string& status : {std::string("Connection refused"), refused}) {
        // Progress comes before each failure, and the failure's status then replaces the progress
        // text.
        adlPingServer_Progress(ctx);
        adlPingServer_Finished(ctx, Failure(status));
        EXPECT_EQ(s.txtNetworkData.text, status);
    }
    EXPECT_TRUE(ctx.state.ServerConnected);
    // Three pings, from the sign-on reply and the two failures. Neither failure signs off or drops
    // the token.
    EXPECT_EQ(ctx.state.PingCount, 3);
    EXPECT_EQ(ctx.state.AccessToken, "tok1");
    EXPECT_TRUE(fakes.dialogs.asked.empty());

    TimerServer_Timer(ctx, adl);
    EXPECT_EQ(s.shpNetworkStatus.back, Colour::FromRgb(kLampSignedOn)) << "the lamp follows the link, not the poll";
    EXPECT_EQ(s.txtNetworkData.text, refused) << "shown until the next reply";
}

TEST_F(ServerLinkTest, LinkDropsAtTheFirstReplyPast59MinuteBoundaries) {
    struct Case {
        const char* name;
        DateTime reply;
        bool failed, dropped;
    } cases[] = {
        {"59 boundaries", {2026, 12, 4, 10, 59, 59}, false, false},
        {"60 boundaries in 59 minutes and 1 second", {2026, 12, 4, 11, 0, 0}, false, true},
        {"a failed request past the limit", {2026, 12, 4, 12, 0, 0}, true, true},
    };
    // Sign-on is at 10:00:59. A reply at 10:59:59 has crossed 59 minute boundaries. One at
    // 11:00:00 crosses 60 after only 59 min 1 s and drops the link, so the limit counts
    // boundaries, not elapsed seconds.
    for (const Case& c : cases) {
        // A fresh state, so each case signs on anew.
        ctx.state = WindowState{};
        SignOn({2026, 12, 4, 10, 0, 59});
        fakes.clock.local = c.reply;
        adlPingServer_Finished(ctx, c.failed ? Failure("Connection refused") : Reply("LIST||A||\n"));
        EXPECT_EQ(ctx.state.ServerConnected, !c.dropped) << c.name;
        // A dropped link leaves the count at the sign-on's one, since the reply past the limit is
        // not counted even when it failed.
        EXPECT_EQ(ctx.state.PingCount, c.dropped ? 1 : 2) << c.name;
        if (c.dropped) {
            EXPECT_EQ(s.txtNetworkData.text, "DSCN XCD MAX TIM") << c.name;
        }
    }
    EXPECT_NE(LogText().find("Network disconnect: exceed max connect time\r\n"), std::string::npos);
}

TEST_F(ServerLinkTest, DisconnectStopsTheRequestsUnderWay) {
    SignOn({2026, 12, 4, 10, 0, 0});
    // Two ticks 61 s apart start a poll that stays pending.
    TimerServer_Timer(ctx, adl);
    fakes.clock.local = fakes.clock.local.AddSeconds(61);
    TimerServer_Timer(ctx, adl);
    ASSERT_EQ(fakes.downloads.pending.size(), 1u);

    // While connected, the same button disconnects, clearing the link, the facility id and the
    // pending requests.
    cmdNetworkConnect_Click(ctx, adl);
    EXPECT_FALSE(ctx.state.ServerConnected);
    EXPECT_EQ(ctx.state.FacilityID, "");
    EXPECT_TRUE(fakes.downloads.pending.empty());
    TimerServer_Timer(ctx, adl);
    EXPECT_EQ(s.cmdNetworkConnect.text, "Connect");
}

TEST_F(ServerLinkTest, KillIsLoggedAndTheNetPanelToggles) {
    ctx.state.ConnectTime = fakes.clock.local;
    // KILL writes its own log line.
    adlPingServer_Finished(ctx, Reply("KILL||\n"));
    EXPECT_NE(LogText().find("Received mandatory disconnect command from the server.\r\n"), std::string::npos);

    s.frameNetwork.visible = false;
    // The net button toggles the panel.
    cmdNetwork_Click(ctx);
    EXPECT_TRUE(s.frameNetwork.visible);
    cmdNetwork_Click(ctx);
    EXPECT_FALSE(s.frameNetwork.visible);
    adlPingServer_Progress(ctx);
    EXPECT_EQ(s.txtNetworkData.text, "connecting...");
}

TEST_F(ServerLinkTest, PasswordNeverReachesTheLogOrTheHistory) {
    s.txtNetworkPassword.text = "s3cret-pw";
    SignOn({2026, 12, 4, 10, 0, 0});
    // After sign-on, a KILL and a refusal exercise the paths that write the log and history.
    adlPingServer_Finished(ctx, Reply("KILL||\n"));
    adlPingServer_Finished(ctx, Reply("ERROR||refused||\n"));
    EXPECT_EQ(LogText().find("s3cret-pw"), std::string::npos);
    for (const std::string& line : s.listHistory.lines) EXPECT_EQ(line.find("s3cret-pw"), std::string::npos);
    // The password field is a password control.
    EXPECT_EQ(s.txtNetworkPassword.kind, ControlKind::PasswordBox);
}

}  // namespace
}  // namespace skua

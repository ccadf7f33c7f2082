// The network's positions as the workstation asks for them and uses them: every 15 seconds
// while signed on, replies that change nothing, the stale notice, and the reports they bring.
#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/network_sky.h"
#include "../support/sample_flight.h"
#include "../support/workstation_fixture.h"
#include "views/plot_colours.h"
#include "wire/positions_protocol.h"

namespace skua {
namespace {

// The one URL the positions requests use. It carries the tok1 token that SetUp's sign-on reply
// hands out, and Asked matches it exactly.
const std::string kPositionsUrl = "http://127.0.0.1:8088/Corvel/cgi-php/positions.php?auth=tok1";

struct NetworkPositionsTest : test::WorkstationFixture {
    void SetUp() override {
        ws.Form_Load();
        ws.Click("cmdNetworkConnect");
        fakes.downloads.ReplyOldest("AUTH||tok1||\nLIST||CORVEL NORTH||\n");
    }
    // Feed time of the first applied answer. AReplyThatIsNotFreshChangesNothing sets it before its
    // cases read it.
    int64_t firstFeed = 0;
    int64_t Now() { return UnixSeconds(fakes.clock.local); }
    void ServerTimerAt(int secondsLater) {
        fakes.clock.local = fakes.clock.local.AddSeconds(secondsLater);
        ws.TimerServer_Timer();
    }
    // Counts entries in started, which also keeps finished requests, so the result is the number
    // of requests ever made.
    int Asked() const {
        return static_cast<int>(std::count(fakes.downloads.started.begin(), fakes.downloads.started.end(), kPositionsUrl));
    }
    // Answers the positions request under way with BAW12 at `fix`, read from a feed of `feedTime`.
    void Answer(int64_t feedTime, const NetworkFix& fix) {
        // If Reply reports false for the positions URL, ASSERT_TRUE records a fatal failure and
        // leaves Answer.
        ASSERT_TRUE(fakes.downloads.Reply(kPositionsUrl, BuildPositionsReply({feedTime, {test::PositionOf("BAW12", fix)}})));
    }
    // BAW12 held in slot 0, reported over 5030 at 1400 and next at 5530, 6030 after it.
    FlightSlot& BAW12BoundFor5530() {
        FlightSlot& f = test::PutSampleFlight(ws.flights(), 0, "BAW12");
        f.WPT1 = "5030";
        f.WPT1Z = "1400";
        f.WPT2 = "5530";
        f.WPT2Z = "1440";
        f.WPT3 = "6030";
        return f;
    }
    int StaleLines() const {
        return static_cast<int>(std::count(s.listHistory.lines.begin(), s.listHistory.lines.end(), "NETWORK POSITIONS STALE"));
    }
};

TEST_F(NetworkPositionsTest, AsksEveryFifteenSecondsWhileSignedOn) {
    ServerTimerAt(0);
    EXPECT_EQ(Asked(), 1) << "at once when signed on";
    ServerTimerAt(15);
    EXPECT_EQ(Asked(), 1) << "not while the last request is under way";
    Answer(Now(), test::FixAround(-50, 0, Now()));
    // Times are counted from the first request. It is asked at 0, not at 15 while that request is
    // pending, and again at 16 once answered. The third request waits until 31, 15 seconds after
    // the second, and is not sent at 30.
    ServerTimerAt(1);
    EXPECT_EQ(Asked(), 2);
    Answer(Now(), test::FixAround(-48, 0, Now()));
    ServerTimerAt(14);
    EXPECT_EQ(Asked(), 2);
    ServerTimerAt(1);
    EXPECT_EQ(Asked(), 3);

    ws.Click("cmdNetworkConnect");  // Disconnect
    ServerTimerAt(15);
    EXPECT_EQ(fakes.downloads.PendingWithPrefix(kPositionsUrl), "") << "the request under way is dropped";
    ServerTimerAt(15);
    EXPECT_EQ(Asked(), 3) << "not while signed off";
}

TEST_F(NetworkPositionsTest, NotAskedWhenTheSettingIsOff) {
    ws.context().settings.networkPositions = false;
    ServerTimerAt(0);
    ServerTimerAt(61);
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(StaleLines(), 0);
}

TEST_F(NetworkPositionsTest, AReplyThatIsNotFreshChangesNothing) {
    struct Case {
        const char* meaning;
        std::function<void(NetworkPositionsTest&)> answer;
    } cases[] = {
        {"feed older than the one applied",
         [](NetworkPositionsTest& x) { x.Answer(x.firstFeed - 1, test::FixAround(-10, 0, x.firstFeed - 1)); }},
        {"failed request", [](NetworkPositionsTest& x) { x.fakes.downloads.Fail(kPositionsUrl, "HTTP 500"); }},
        {"refused", [](NetworkPositionsTest& x) { x.fakes.downloads.Reply(kPositionsUrl, "ERROR||too frequent||\n"); }},
        {"not a positions reply", [](NetworkPositionsTest& x) { x.fakes.downloads.Reply(kPositionsUrl, "<html>"); }},
        {"feed 61 s behind the clock",
         [](NetworkPositionsTest& x) { x.Answer(x.Now() - 61, test::FixAround(-10, 0, x.Now() - 61)); }},
    };
    ServerTimerAt(0);
    // The first answer's feed is 15 seconds behind the clock and is applied, while the last case's
    // feed, 61 seconds behind, is not. The first case goes one second before this feed.
    firstFeed = Now() - 15;
    Answer(firstFeed, test::FixAround(-30, 0, firstFeed));
    for (const Case& c : cases) {
        ServerTimerAt(15);
        c.answer(*this);
        // Each case answers the request that its 15-second tick started. Afterwards the pilot must
        // still show only the first fix: no previous fix, and the first fix's latitude.
        const NetworkPilot& pilot = ws.networkTraffic().pilots().at("BAW12");
        EXPECT_FALSE(pilot.hasPrevious) << c.meaning;
        EXPECT_NEAR(pilot.latest.position.latDeg, test::FixAround(-30, 0, 0).position.latDeg, 1e-9) << c.meaning;
    }
}

TEST_F(NetworkPositionsTest, AMinuteWithoutFreshPositionsIsToldOnceUntilFreshOnesCome) {
    ServerTimerAt(0);
    // Every request in the first 60 seconds fails. The notice appears at 61 seconds without fresh
    // positions, not at 60, and it becomes the current history line.
    for (int second = 0; second < 60; ++second) {
        ServerTimerAt(1);
        if (!fakes.downloads.PendingWithPrefix(kPositionsUrl).empty()) fakes.downloads.Fail(kPositionsUrl, "timeout");
    }
    EXPECT_EQ(StaleLines(), 0) << "60 seconds";
    ServerTimerAt(1);
    EXPECT_EQ(StaleLines(), 1);
    EXPECT_EQ(s.listHistory.CurrentText(), "NETWORK POSITIONS STALE");
    ServerTimerAt(30);
    EXPECT_EQ(StaleLines(), 1) << "once";

    fakes.downloads.Fail(kPositionsUrl, "timeout");
    ServerTimerAt(15);
    // The fresh answer comes at 106 seconds (61 + 30 + 15). At 166 it is 60 seconds old and
    // nothing is told. At 167, when it is 61 seconds old, a second notice is told.
    Answer(Now(), test::FixAround(-30, 0, Now()));
    ServerTimerAt(60);
    EXPECT_EQ(StaleLines(), 1) << "fresh a minute ago";
    fakes.downloads.Fail(kPositionsUrl, "timeout");
    ServerTimerAt(1);
    EXPECT_EQ(StaleLines(), 2) << "stale again";
}

TEST_F(NetworkPositionsTest, AHeldFlightPassingItsNextPointIsReportedAndTheListsFollow) {
    FlightSlot& f = BAW12BoundFor5530();
    ws.Click("cmdMap");
    ServerTimerAt(0);
    Answer(Now(), test::FixAround(-4, 0, Now()));
    ServerTimerAt(15);
    Answer(Now(), test::FixAround(4, 0, Now()));
    EXPECT_EQ(f.WPT1, "5530");
    EXPECT_EQ(f.WPT1Z, "1415");
    EXPECT_EQ(s.listHistory.CurrentText().substr(0, 23), "1415 APR/ BAW12 5530 AT");
    EXPECT_TRUE(s.picPlot.visible) << "the controller's view stays";
    EXPECT_NE(s.List1.lines[1].find("6030"), std::string::npos) << s.List1.lines[1];
}

TEST_F(NetworkPositionsTest, AReportWaitsWhileTheFlightIsOpenInTheForm) {
    FlightSlot& f = BAW12BoundFor5530();
    ws.Click("cmdList");
    s.List1.SetCurrent(1);
    ws.DblClick("List1");
    ASSERT_TRUE(s.Frame1.visible);
    ServerTimerAt(0);
    Answer(Now(), test::FixAround(-4, 0, Now()));
    ServerTimerAt(15);
    Answer(Now(), test::FixAround(4, 0, Now()));
    ws.Timer1_Timer();
    EXPECT_EQ(f.WPT1, "5030") << "open in the form";
    ws.Form_KeyPress(Key::Escape, "txtWPT1");
    ws.Timer1_Timer();
    EXPECT_EQ(f.WPT1, "5530") << "reported once the form is put away";
}

TEST_F(NetworkPositionsTest, AFlightOffItsRouteIsAlertedOnceAndOrangeUntilItsPositionsStop) {
    BAW12BoundFor5530();
    // Both fixes lie 15 NM right of the 5030-5530 leg, as the expected alert text shows. Within 20
    // NM nothing is told; once the tolerance is cut to 10, the next answer brings one RTE line.
    ws.context().settings.conformance.routeToleranceNm = 20;
    ws.Click("cmdMap");
    ServerTimerAt(0);
    Answer(Now(), test::FixAround(-50, 15, Now()));
    ServerTimerAt(15);
    Answer(Now(), test::FixAround(-46, 15, Now()));
    const auto alerts = [&] {
        return std::count_if(s.listHistory.lines.begin(), s.listHistory.lines.end(),
                             [](const std::string& line) { return line.find(" RTE/ ") != std::string::npos; });
    };
    EXPECT_EQ(alerts(), 0) << "15 NM off, 20 NM allowed";

    ws.context().settings.conformance.routeToleranceNm = 10;
    ServerTimerAt(15);
    Answer(Now(), test::FixAround(-42, 15, Now()));
    EXPECT_EQ(alerts(), 1);
    EXPECT_EQ(s.listHistory.CurrentText(), "1415 RTE/ BAW12 15NM RIGHT OF 5030-5530");
    // The same alert is also written to skua.log, with a CR LF ending.
    EXPECT_NE(test::FileContents(folder.path() / "skua.log").find("1415 RTE/ BAW12 15NM RIGHT OF 5030-5530\r\n"), std::string::npos);
    ServerTimerAt(15);
    Answer(Now(), test::FixAround(-38, 15, Now()));
    EXPECT_EQ(alerts(), 1) << "once per event";
    ws.Click("cmdMap");
    EXPECT_EQ(ws.plot().picture.SymbolOf(0)->colour, kDeviationColour);

    // The positions stop coming: two minutes after the last one the alert ends, silently.
    for (int second = 0; second < 119; ++second) {
        ServerTimerAt(1);
        if (!fakes.downloads.PendingWithPrefix(kPositionsUrl).empty()) fakes.downloads.Fail(kPositionsUrl, "timeout");
        ws.Timer1_Timer();
    }
    ws.Click("cmdMap");
    // The last fresh answer came 119 seconds before this check, so the deviation colour stays. One
    // more second makes 120, and the symbol goes back to kSymbolColour with no new alert line.
    EXPECT_EQ(ws.plot().picture.SymbolOf(0)->colour, kDeviationColour) << "119 seconds";
    ServerTimerAt(1);
    ws.Timer1_Timer();
    ws.Click("cmdMap");
    EXPECT_EQ(ws.plot().picture.SymbolOf(0)->colour, kSymbolColour);
    EXPECT_EQ(alerts(), 1);
}

}  // namespace
}  // namespace skua

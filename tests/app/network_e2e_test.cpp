// Two workstations and the real service host on this machine: signing on, seeing each
// other, handing a flight over and accepting it, a refused sign-on, a callsign search.
#include <algorithm>
#include <functional>

#include <QTest>
#include <gtest/gtest.h>

#include "../support/core_app.h"
#include "../support/fakes.h"
#include "../support/sample_flight.h"
#include "../support/temp_folder.h"
#include "app/qt_download_transport.h"
#include "service_host_process.h"
#include "station/workstation.h"

namespace skua {
namespace {

constexpr int kWaitMs = 20000;

// One controller's workstation, on real downloads and a clock the test moves.
struct Station {
    // The service host goes into the settings before Form_Load runs; the name and the two list
    // choices are set on the loaded screen, facility and track being list indexes, so (0, 0) shows
    // as CORVEL NORTH and (1, 4) as SHANWICK TRACK C in the tests below.
    Station(const std::string& host, const std::string& name, int facility, int track) {
        ws.context().settings.serviceHost = host;
        ws.Form_Load();
        ScreenModel& s = ws.screen();
        s.txtNetworkName.text = name;
        s.listNetworkFacility.SetCurrent(facility);
        s.listNetworkTrack.SetCurrent(track);
    }
    ScreenModel& s() { return ws.screen(); }
    bool Wait(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }
    // The next poll: the server timer ticks once more than 60 seconds after the last.
    void Poll() {
        // A tick at the current fake clock, then one 61 seconds later, which is past the 60-second
        // interval; the wait fails the test if no new ping is counted within kWaitMs.
        ws.TimerServer_Timer();
        fakes.clock.local = fakes.clock.local.AddSeconds(61);
        const int pings = ws.state().PingCount;
        ws.TimerServer_Timer();
        EXPECT_TRUE(Wait([&] { return ws.state().PingCount > pings; }));
    }
    bool SignOn() {
        ws.Click("cmdNetworkConnect");
        // Both conditions must hold: a counted ping alone is not enough, so a reply that leaves
        // the station unconnected gives false, as the wrong-password test expects.
        return Wait([&] { return ws.state().PingCount > 0; }) && ws.state().ServerConnected;
    }
    const DialogRequest* Asked(const std::string& title) const {
        // Returns the first dialog with this title, or null; the pointer is into
        // fakes.dialogs.asked and is only good until that vector grows.
        for (const DialogRequest& r : fakes.dialogs.asked)
            if (r.title == title) return &r;
        return nullptr;
    }
    // The index of the first line of `list` that begins with `text`, -1 when none.
    static int LineStarting(const ListControl& list, const std::string& text) {
        for (size_t i = 0; i < list.lines.size(); ++i)
            if (list.lines[i].rfind(text, 0) == 0) return static_cast<int>(i);
        return -1;
    }

    // Members are built in declaration order: the application comes first, then fakes and
    // transport, because ports refers to both and the workstation takes ports and the folder's
    // path.
    QCoreApplication& app = test::CoreApp();
    test::TempFolder folder;
    test::FakePorts fakes;
    QtDownloadTransport transport;
    Ports ports{fakes.clock, fakes.dialogs, fakes.random, fakes.measure, transport};
    Workstation ws{ports, folder.path()};
};

struct NetworkEndToEndTest : ::testing::Test {
    void SetUp() override {
        test::CoreApp();
        // Both controllers share one password, and the host must have read its feed before any
        // station signs on.
        ASSERT_TRUE(host.AddController("alice", "pebble"));
        ASSERT_TRUE(host.AddController("bob", "pebble"));
        ASSERT_TRUE(host.Start());
        ASSERT_TRUE(host.WaitForFeedRead());
    }
    test::TempFolder hostFolder;
    test::ServiceHostProcess host{hostFolder.path(), SKUA_NETWORK_FEED};
};

TEST_F(NetworkEndToEndTest, TwoControllersHandAFlightOverAndBothSeeItInTheirTransfers) {
    Station corvel(host.Address(), "alice", 0, 0);    // CORVEL NORTH
    Station shanwick(host.Address(), "bob", 1, 4);    // SHANWICK TRACK C
    ASSERT_TRUE(corvel.SignOn());
    ASSERT_TRUE(shanwick.SignOn());
    corvel.Poll();
    shanwick.Poll();
    // The online list holds both positions in this order, each station's facility and track joined
    // by a space.
    EXPECT_EQ(corvel.ws.state().OnlineList[0] + "|" + corvel.ws.state().OnlineList[1],
              "CORVEL NORTH|SHANWICK TRACK C");

    test::PutSampleFlight(corvel.ws.flights(), 0, "TST123");
    corvel.ws.Click("cmdList");
    corvel.s().List1.SetCurrent(Station::LineStarting(corvel.s().List1, "TST123"));
    corvel.ws.DblClick("List1");
    corvel.ws.Click("cmdHandoff");
    // The sender is not offered as a target; only the other signed-on position is listed.
    ASSERT_EQ(corvel.s().listHandoff.lines, std::vector<std::string>{"SHANWICK TRACK C"});
    corvel.s().listHandoff.SetCurrent(0);
    corvel.ws.Click("cmdHandoffOK");
    // The confirmation comes only after the server answers, so the test waits for it rather than
    // reading the dialogs at once.
    ASSERT_TRUE(corvel.Wait([&] { return corvel.Asked("Handoff") != nullptr; }));
    EXPECT_EQ(corvel.Asked("Handoff")->text,
              "TST123 -to-> SHANWICK TRACK C\r\nFlight data was submitted to server and saved in your TQL");
    EXPECT_EQ(corvel.ws.flights()[0].HandoffState, HandoffState::HandedOff);

    // The receiving station learns of the handoff only through its own poll; before it,
    // FindSlotByCallsign has nothing to find.
    shanwick.Poll();
    const std::optional<int> slot = shanwick.ws.flights().FindSlotByCallsign("TST123");
    ASSERT_TRUE(slot);
    EXPECT_EQ(shanwick.ws.flights()[*slot].HandoffState, HandoffState::Pending);
    EXPECT_EQ(shanwick.ws.flights()[*slot].HandoffFacility, "CORVEL NORTH");
    EXPECT_EQ(test::StoredFields(shanwick.ws.flights()[*slot])[15], "REQ 370");

    shanwick.ws.Click("cmdViewTransfers");
    EXPECT_EQ(shanwick.s().listTransfers.lines[0], "PENDING TRANSFERS");
    shanwick.s().listTransfers.SetCurrent(Station::LineStarting(shanwick.s().listTransfers, "TST123"));
    shanwick.ws.DblClick("listTransfers");
    // Double-clicking the pending line turns the label into an offer to accept, naming the sender;
    // clicking that label is the acceptance.
    EXPECT_EQ(shanwick.s().lblHandoffData.text, "ACCEPT CORVEL NORTH");
    shanwick.ws.Click("lblHandoffData");
    EXPECT_EQ(shanwick.ws.flights()[*slot].HandoffState, HandoffState::Accepted);

    corvel.ws.Click("cmdViewTransfers");
    const ListControl& sent = corvel.s().listTransfers;
    EXPECT_EQ(sent.lines[0], "SENT TRANSFERS");
    // Each list opens with a heading line, and the flight's line lies at index 4 or below.
    EXPECT_GE(Station::LineStarting(sent, "TST123"), 4);
    const ListControl& received = shanwick.s().listTransfers;
    EXPECT_EQ(received.lines[0], "RECEIVED TRANSFERS");
    EXPECT_GE(Station::LineStarting(received, "TST123"), 4);

    // Delivered once: the next poll brings no second copy.
    shanwick.Poll();
    // A second delivery would add a second identical history line, so the count must stay at 1.
    const auto& history = shanwick.s().listHistory.lines;
    EXPECT_EQ(std::count(history.begin(), history.end(), "TST123 received from CORVEL NORTH"), 1);
}

TEST_F(NetworkEndToEndTest, WrongPasswordIsRefusedWithTheHostsText) {
    Station corvel(host.Address(), "alice", 0, 0);
    corvel.s().txtNetworkPassword.text = "not-the-password";
    EXPECT_FALSE(corvel.SignOn());
    const DialogRequest* refusal = corvel.Asked("ERROR");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text, "Name or password not accepted");
    EXPECT_EQ(refusal->icon, DialogIcon::Stop);
}

TEST_F(NetworkEndToEndTest, CallsignSearchFillsTheFormFromTheNetworksFlightPlan) {
    Station corvel(host.Address(), "alice", 0, 0);
    corvel.ws.Click("cmdNew");
    corvel.s().txtFlightnum.text = "klm702";
    // The search ends in a dialog titled with the application's name; the answer is queued before
    // the click so the fake can reply at once.
    corvel.fakes.dialogs.answers = {DialogAnswer::Ok};
    corvel.ws.Click("cmdCallsignQuery");
    ASSERT_TRUE(corvel.Wait([&] { return !corvel.s().txtFplan.text.empty(); }));
    // rfind with position 0 is a starts-with test: only the first part of the route is checked.
    EXPECT_EQ(corvel.s().txtFplan.text.rfind("PTA6B DORVO UN857", 0), 0u);
    EXPECT_EQ(corvel.s().txtOrigDest.text, "SAEZ/EHAM");
    EXPECT_EQ(corvel.s().txtEQPT.text, "B789");
    EXPECT_EQ(corvel.s().txtFL.text, "350");
    ASSERT_NE(corvel.Asked(kAppTitle), nullptr);
    EXPECT_EQ(corvel.Asked(kAppTitle)->text.rfind("Located in ", 0), 0u);
}

}  // namespace
}  // namespace skua

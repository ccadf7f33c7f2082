// A controller who works with a screen reader, or without a mouse: a flight opens from any
// list with Enter, and what a colour alone told is said in words.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "../support/gui_wait.h"
#include "../support/sample_flight.h"
#include "../support/window_harness.h"

namespace skua {
namespace {

using test::WindowHarness;

QString Spoken(QObject* o, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(what) : QString();
}

QWidget* Focused() { return QApplication::focusWidget(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(Focused(), nullptr);
    QTest::keyClick(Focused(), key, modifiers);
}

QString CurrentLine(QAbstractItemView* view) { return view->currentIndex().data().toString(); }

struct AccessibilityTest : ::testing::Test {
    AccessibilityTest() {
        // Away from the seconds that rebuild the side lists and re-count conflicts.
        h.fakes.clock.local.second = 1;
        h.window.Tick();
    }

    FlightSlot& Put(int slot, const std::string& callsign) {
        return test::PutSampleFlight(h.window.workstation().flights(), slot, callsign);
    }
    void Click(const char* button) { QTest::mouseClick(h.Find<QPushButton>(button), Qt::LeftButton); }
    // One tick of the clock at second `second` of the minute.
    void TickAt(int second) {
        h.fakes.clock.local.second = second;
        h.window.Tick();
        h.fakes.clock.local.second = 1;
    }

    // Puts the keyboard on the list and moves down it to the line that names the flight.
    void GoToLine(const char* list, const QString& callsign) {
        auto* view = h.Find<QAbstractItemView>(list);
        h.Focus(view);
        for (int i = 0; i <= view->model()->rowCount() && !CurrentLine(view).contains(callsign); ++i)
            Press(Qt::Key_Down);
        ASSERT_TRUE(CurrentLine(view).contains(callsign)) << list;
    }

    WindowHarness h;
};

TEST_F(AccessibilityTest, EnterOnAListLineOpensItsFlightRatherThanTheFormsCommand) {
    Put(0, "ABC123").Inbound = 1;
    Put(1, "XYZ789").HandoffState = 1;
    // How each list comes on screen: a view command, or the clock's rebuild on its second.
    const std::tuple<const char*, std::function<void()>, QString> lists[] = {
        {"List1", [&] { Click("cmdList"); }, "ABC123"},
        {"List1Alpha", [&] { Click("cmdViewAlpha"); }, "ABC123"},
        {"listTransfers", [&] { Click("cmdViewTransfers"); }, "XYZ789"},
        {"ListbyTime", [&] { TickAt(5); }, "ABC123"},
        {"ListInBound", [&] { TickAt(10); }, "ABC123"},
    };
    for (const auto& [list, show, callsign] : lists) {
        SCOPED_TRACE(list);
        // A new flight without a callsign waits in the form: Enter would refuse to store it.
        Click("cmdNew");
        show();
        GoToLine(list, callsign);
        Press(Qt::Key_Return);
        EXPECT_TRUE(h.Find("Frame1")->isVisible());
        EXPECT_EQ(h.Find<QLineEdit>("txtFlightnum")->text(), callsign);
        EXPECT_TRUE(h.fakes.dialogs.asked.empty());
        Press(Qt::Key_Escape);
    }
}

TEST_F(AccessibilityTest, WhatAColourTellsIsSaidInWords) {
    FlightSlot& flight = Put(0, "ABC123");
    auto tick = [&] { h.window.Tick(); };
    auto serverTick = [&] { h.window.ServerTick(); };
    const struct {
        const char* state;
        std::function<void()> make;
        const char* control;
        QString said;
    } states[] = {
        {"no handoff offered", tick, "cmdViewTransfers", "No handoff waiting"},
        {"a handoff offered", [&] { flight.HandoffState = 1; tick(); }, "cmdViewTransfers",
         "A handoff waits for acceptance"},
        {"no conflict", tick, "FrameCmds", "No conflict"},
        {"a conflict", [&] { flight.Conflicts = 1; tick(); }, "FrameCmds", "Conflict alert"},
        {"signed off", serverTick, "shpNetworkStatus", "Signed off"},
        {"sign-on sent", [&] { Click("cmdNetwork"); Click("cmdNetworkConnect"); }, "shpNetworkStatus", "Signing on"},
        {"signed on", [&] { h.window.workstation().state().ServerConnected = true; serverTick(); }, "shpNetworkStatus",
         "Signed on"},
    };
    for (const auto& [state, make, control, said] : states) {
        SCOPED_TRACE(state);
        make();
        EXPECT_EQ(Spoken(h.Find(control), QAccessible::Description), said);
    }
}

}  // namespace
}  // namespace skua

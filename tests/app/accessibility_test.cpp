// A controller who works without a mouse: a flight opens from any list with Enter.
#include <QAbstractItemView>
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

}  // namespace
}  // namespace skua

// A controller who works with a screen reader, or without a mouse: every control on screen
// has a name of its own, every command is on the keyboard's road, a flight opens from any
// list with Enter, the label shortcuts and a handoff's acceptance answer Space, the menus
// open from the keyboard, and what a colour alone told is said in words.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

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

// Keys go where the controller's keyboard goes: to an open menu, else to the focused control.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : Focused();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

QString OpenMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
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
    // Opens the flight from the main list with the keyboard alone.
    void OpenFromMainList(const QString& callsign) {
        Click("cmdList");
        GoToLine("List1", callsign);
        Press(Qt::Key_Return);
        ASSERT_TRUE(h.Find("Frame1")->isVisible());
    }
    // Shift+Tab from the focused control until `name` has the focus; false when it never does.
    bool ShiftTabTo(const QString& name) {
        for (int i = 0; i < 10 && Focused()->objectName() != name; ++i) Press(Qt::Key_Backtab, Qt::ShiftModifier);
        return Focused()->objectName() == name;
    }

    WindowHarness h;
};

// Every visible control of the model has a non-empty name, and no two inputs or lists on
// screen share one (a box without a caption of its own would be named after its panel,
// like each of its neighbours).
void ExpectEveryVisibleControlNamed(WindowHarness& h) {
    std::map<QString, QString> inputsByName;
    for (Control* c : h.screen().AllControls()) {
        QObject* o = c->kind == ControlKind::Window ? &h.window : h.window.findChild<QObject*>(QString::fromStdString(c->name));
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisible()) continue;
        const QString name = Spoken(w);
        EXPECT_FALSE(name.isEmpty()) << c->name;
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < entries->childCount(); ++i)
                EXPECT_FALSE(entries->child(i)->text(QAccessible::Name).isEmpty()) << c->name << " entry " << i;
        }
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QAbstractItemView*>(w))
            continue;
        const auto [same, fresh] = inputsByName.emplace(name, w->objectName());
        EXPECT_TRUE(fresh) << c->name << " and " << same->second.toStdString() << " are both \"" << name.toStdString()
                           << '"';
    }
}

TEST_F(AccessibilityTest, EveryControlOnScreenHasANameOfItsOwn) {
    Put(0, "ABC123");
    Put(1, "XYZ789").HandoffState = HandoffState::Pending;
    h.window.workstation().flights()[1].HandoffFacility = "CZQX";
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"the flight form at start", [] {}},
        {"the main list", [&] { Click("cmdList"); }},
        {"the sign-on panel", [&] { Click("cmdNetwork"); }},
        {"the plot", [&] { Click("cmdMap"); }},
        {"the alphabetical list", [&] { Click("cmdViewAlpha"); }},
        {"an offered flight open, with its banner",
         [&] {
             Click("cmdViewTransfers");
             GoToLine("listTransfers", "XYZ789");
             Press(Qt::Key_Return);
         }},
        {"the handoff panel",
         [&] {
             h.window.workstation().state().ServerConnected = true;
             Click("cmdHandoff");
         }},
        {"the beta report", [&] { Press(Qt::Key_B, Qt::AltModifier); }},
        {"the NATS menu open", [&] { Press(Qt::Key_N, Qt::AltModifier); }},
    };
    for (const auto& [what, show] : screens) {
        SCOPED_TRACE(what);
        show();
        ExpectEveryVisibleControlNamed(h);
    }
    Press(Qt::Key_Escape);
}

TEST_F(AccessibilityTest, EnterOnAListLineOpensItsFlightRatherThanTheFormsCommand) {
    Put(0, "ABC123").Inbound = 1;
    Put(1, "XYZ789").HandoffState = HandoffState::Pending;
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

TEST_F(AccessibilityTest, LabelShortcutsAreReachedWithShiftTabAndPressedWithSpace) {
    Put(0, "ABC123");  // reported 5020 at 1230, next 5030, then 5040
    const struct {
        const char* label;
        QString spoken;
        QString reportingPoint;  // in its box after the press
        const char* focusAfter;
    } shortcuts[] = {
        // One point along: the report at 5030, the cursor waiting for the time over it.
        {"lblWPT1Z", "Stored WPT1 Z: 1230", "5030", "txtWPT1Z"},
        {"lblWPT1", "Stored WPT1: 5020", "5020", "lblWPT1"},  // the stored reporting point
    };
    for (const auto& [label, spoken, reportingPoint, focusAfter] : shortcuts) {
        SCOPED_TRACE(label);
        OpenFromMainList("ABC123");
        EXPECT_EQ(Focused(), h.Find("txtWPT1"));  // where opening a flight puts the cursor
        ASSERT_TRUE(ShiftTabTo(label));
        EXPECT_EQ(Spoken(Focused()), spoken);
        Press(Qt::Key_Space);
        EXPECT_EQ(h.Find<QLineEdit>("txtWPT1")->text(), reportingPoint);
        EXPECT_EQ(Focused()->objectName(), focusAfter);
        Press(Qt::Key_Escape);
    }
}

TEST_F(AccessibilityTest, AnOfferedHandoffIsAcceptedFromTheKeyboard) {
    FlightSlot& offered = Put(1, "XYZ789");
    offered.HandoffState = HandoffState::Pending;
    offered.HandoffFacility = "CZQX";
    Click("cmdViewTransfers");
    GoToLine("listTransfers", "XYZ789");
    Press(Qt::Key_Return);

    ASSERT_TRUE(ShiftTabTo("lblHandoffData"));
    EXPECT_EQ(Spoken(Focused()), "Handoff: ACCEPT CZQX");
    Press(Qt::Key_Space);
    EXPECT_EQ(offered.HandoffState, HandoffState::Accepted);
    EXPECT_TRUE(h.Find("listTransfers")->isVisible());
}

TEST_F(AccessibilityTest, ShiftTabReachesEveryCommandAndPassesAnEmptyBanner) {
    h.Focus(h.Find("txtFlightnum"));
    QStringList road;
    do {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        road << Focused()->objectName();
    } while (Focused() != h.Find("txtFlightnum") && road.size() < 200);
    EXPECT_EQ(road.last(), "txtFlightnum") << "Shift+Tab goes round the window";
    for (const char* command :
         {"cmdList", "cmdViewAlpha", "cmdViewTransfers", "cmdMap", "cmdDelete", "cmdNew", "Command4", "cmdNetwork",
          "cmdImportCSV", "cmdNewFlightPlan", "cmdCancelNewFlightPlan", "cmdViewDelete", "cmdHandoff", "cmdCallsignQuery",
          "lblWPT1", "lblWPT1Z", "listHistory", "ListbyTime", "ListInBound", "txt_scratchpad"})
        EXPECT_TRUE(road.contains(command)) << command;
    EXPECT_FALSE(road.contains("lblHandoffData")) << "no handoff offered: the banner is empty";
}

TEST(AccessibilityMenus, MenusOpenFromTheKeyboard) {
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const struct {
        const char* what;
        Keys keys;
        std::function<void(WindowHarness&)> check;
    } roads[] = {
        {"Alt+F opens File", {{Qt::Key_F, Qt::AltModifier}},
         [](WindowHarness&) { EXPECT_EQ(OpenMenu(), "mnuFile"); }},
        {"Alt+N opens NATS", {{Qt::Key_N, Qt::AltModifier}},
         [](WindowHarness&) { EXPECT_EQ(OpenMenu(), "mnuNATS"); }},
        {"Alt+B opens the beta report", {{Qt::Key_B, Qt::AltModifier}},
         [](WindowHarness& h) { EXPECT_TRUE(h.Find("frameBetaTesters")->isVisible()); }},
        {"Alt+F, Down and Enter save the session", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
         [](WindowHarness& h) { EXPECT_EQ(h.screen().listHistory.lines.back(), "MESG/ session saved"); }},
        {"Alt+H opens Help", {{Qt::Key_H, Qt::AltModifier}},
         [](WindowHarness&) { EXPECT_EQ(OpenMenu(), "mnuHelp"); }},
        {"Enter on a menu bar entry chosen with Alt and the arrows",
         {{Qt::Key_Alt, {}}, {Qt::Key_Left, {}}, {Qt::Key_Left, {}}, {Qt::Key_Return, {}}},
         [](WindowHarness& h) { EXPECT_TRUE(h.Find("frameBetaTesters")->isVisible()); }},
        {"Escape leaves the menu bar, and the flight form stays", {{Qt::Key_Alt, {}}, {Qt::Key_Escape, {}}},
         [](WindowHarness& h) {
             EXPECT_EQ(h.window.menuBar()->activeAction(), nullptr);
             EXPECT_TRUE(h.Find("Frame1")->isVisible());
         }},
    };
    for (const auto& [what, keys, check] : roads) {
        SCOPED_TRACE(what);
        WindowHarness h;
        h.Focus(h.Find("txtFlightnum"));
        for (auto [key, modifiers] : keys) Press(key, modifiers);
        check(h);
        if (!OpenMenu().isEmpty()) Press(Qt::Key_Escape);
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
        {"a handoff offered", [&] { flight.HandoffState = HandoffState::Pending; tick(); }, "cmdViewTransfers",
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

TEST_F(AccessibilityTest, EachTagOnThePlotSaysItsAlertsInWords) {
    FlightSlot& late = Put(0, "ABC123");  // its estimate 1319 long past at 1415: overdue
    late.Conflicts = 1;
    Put(1, "XYZ789").WPT2Z = "1430";
    TickAt(1);  // the flights get their positions
    Click("cmdMap");
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(h.Find("picPlot"));
    ASSERT_NE(plot, nullptr);
    std::map<QString, QString> said;
    for (int i = 0; i < plot->childCount(); ++i) {
        QAccessibleInterface* tag = plot->child(i);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(plot->indexOfChild(tag), i);
        EXPECT_FALSE(tag->rect().isEmpty());
        said[tag->text(QAccessible::Name)] = tag->text(QAccessible::Description);
    }
    EXPECT_EQ(said, (std::map<QString, QString>{{"ABC123 350<M82 B744 EGLLKJFK", "Conflict, overdue"},
                                                {"XYZ789 350<M82 B744 EGLLKJFK", "No alert"}}));
}

}  // namespace
}  // namespace skua

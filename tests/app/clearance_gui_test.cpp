// A controller enters a clearance with the keyboard alone: "NEW", the fields in tab order,
// Enter; the flight shows in the lists, the history and the log.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <map>

#include <gtest/gtest.h>

#include "../support/gui_wait.h"

#include "../support/window_harness.h"
#include "core/whole_file.h"

namespace skua {
namespace {

using test::WindowHarness;

// Each test builds its own window harness; the questions the window asks land in
// fakes.dialogs.asked, where the tests read them.
struct ClearanceGuiTest : ::testing::Test {
    WindowHarness h;  // 1415 Zulu

    QStringList Rows(const char* list) { return WindowHarness::Rows(h.Find<QListView>(list)); }

    // "NEW" clicked in the active window; the focus goes to the callsign.
    void ClickNew() {
        h.Focus(h.Find("cmdNew"));
        QTest::mouseClick(h.Find<QPushButton>("cmdNew"), Qt::LeftButton);
        // Waits, rather than checking once, for the focus to reach the callsign box, because every
        // test after ClickNew types into whatever has the focus.
        SKUA_WAIT_TRUE(h.Find<QLineEdit>("txtFlightnum")->hasFocus());
    }

    // Types each value into its box, moving through the form with Tab from the box that
    // has the focus; returns the names of the boxes typed into.
    QStringList TypeThroughTabOrder(const std::map<QString, QString>& values) {
        QStringList typed;
        // At most 40 Tab presses, so a box the tab order never reaches ends the loop instead of
        // hanging it; the loop stops early once every value is typed.
        for (int tab = 0; tab < 40 && typed.size() < static_cast<int>(values.size()); ++tab) {
            QWidget* focus = QApplication::focusWidget();
            // With no focused widget the keys would go nowhere, so the names typed so far are
            // returned.
            if (!focus) break;
            const auto it = values.find(focus->objectName());
            // A box met again when Tab wraps round the form is not typed into twice.
            if (it != values.end() && !typed.contains(it->first)) {
                QTest::keyClicks(focus, it->second);
                typed << it->first;
            }
            // Tab is pressed on every box, typed into or not, to reach the next one.
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return typed;
    }
};

TEST_F(ClearanceGuiTest, KeyboardClearanceShowsInEveryList) {
    ClickNew();

    const std::map<QString, QString> clearance = {
        {"txtFlightnum", "abc123"}, {"txtWPT1", "5020"}, {"txtWPT1Z", "1230"}, {"txtFL", "350"},
        {"txtMach", "T480"},        {"txtWPT2", "5030"}, {"txtWPT3", "5040"},  {"txtTrack", "c"},
        {"txtNotes", "req 370"},
    };
    // Fewer names than values means some box was not reached within 40 Tab presses.
    EXPECT_EQ(TypeThroughTabOrder(clearance).size(), static_cast<int>(clearance.size()));
    // Return on the box that has the focus stores the flight; no button is pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    const QString line = "ABC123    5030   1319  F350  M083  CE...  req 370";
    // value(1) gives an empty string while the list has fewer rows, so the wait keeps polling
    // instead of failing; the typed "abc123" shows upper-cased.
    SKUA_WAIT_EQ(Rows("List1").value(1), line);
    EXPECT_TRUE(h.Find<QListView>("List1")->isVisible());
    EXPECT_FALSE(h.Find<QWidget>("Frame1")->isVisible());

    QTest::mouseClick(h.Find<QPushButton>("cmdViewAlpha"), Qt::LeftButton);
    SKUA_WAIT_EQ(Rows("List1Alpha"), QStringList({"--------- -----  ----  ----  ----  -----  ---------------------------",
                                                  "ABC123    5030   1319  F350  M083  CE...  req 370"}));

    // A tick at second 5 of the minute rebuilds the by-time list, so the clock is set before the
    // tick.
    h.fakes.clock.local.second = 5;
    h.window.Tick();
    SKUA_WAIT_EQ(Rows("ListbyTime"), QStringList({"1319  ABC123    5030 "}));

    // The history line carries the reported point 5020 at 1230, the estimate for 5030 and the next
    // point 5040, after the clock's 1415.
    const QString newLine = "1415 NEW/ ABC123 5020 @ 1230 F350 M83 / EST 5030 AT 1319 /NEXT 5040";
    EXPECT_EQ(Rows("listHistory").last(), newLine);
    // The log is read whole, up to 1 << 20 bytes, and must hold the same line ended with CR LF.
    const std::string log = ReadWholeFile(h.folder.path() / "skua.log", 1 << 20).value();
    EXPECT_NE(log.find(newLine.toStdString() + "\r\n"), std::string::npos) << log;
}

TEST_F(ClearanceGuiTest, TheCallsignBoxTakesTwelveCharacters) {
    ClickNew();
    auto* callsign = h.Find<QLineEdit>("txtFlightnum");
    // Twenty letters are typed, and only the first twelve are kept.
    QTest::keyClicks(callsign, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(callsign->text(), "ABCDEFGHIJKL");
}

TEST_F(ClearanceGuiTest, EmptyCallsignIsRefusedAndEscapeCloses) {
    ClickNew();
    // Return with the callsign box still empty is refused with one question, and the form stays
    // open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(h.fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(h.fakes.dialogs.asked[0].text, "nothing to do - no flight number");
    EXPECT_TRUE(h.Find<QWidget>("Frame1")->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    SKUA_WAIT_TRUE(!h.Find<QWidget>("Frame1")->isVisible());
    EXPECT_TRUE(h.Find<QListView>("List1")->isVisible());
}

TEST_F(ClearanceGuiTest, DoubleClickOnAListLineOpensTheFlight) {
    ClickNew();
    QTest::keyClicks(QApplication::focusWidget(), "tst1");
    QTest::mouseClick(h.Find<QPushButton>("cmdNewFlightPlan"), Qt::LeftButton);

    QListView* list = h.Find<QListView>("List1");
    SKUA_WAIT_EQ(WindowHarness::Rows(list).size(), 5);  // header, divider, blank, the flight (no level), closing
    const QModelIndex flightLine = list->model()->index(3, 0);
    ASSERT_TRUE(WindowHarness::Rows(list).value(3).startsWith("TST1 "));
    const QPoint at = list->visualRect(flightLine).center();
    // A single click first makes the line current; the double-click then opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    SKUA_WAIT_TRUE(h.Find<QWidget>("Frame1")->isVisible());
    EXPECT_EQ(h.Find<QLineEdit>("txtFlightnum")->text(), "TST1");
    // A stored flight opens with its callsign box disabled.
    EXPECT_FALSE(h.Find<QLineEdit>("txtFlightnum")->isEnabled());
}

}  // namespace
}  // namespace skua

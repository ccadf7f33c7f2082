// The road of a position report as the controller walks it in the window: double-click the
// flight's line in the main list, click the label above the report time to move the flight
// one point along, type the time over the point, press Enter, and read the " OPR/ " line
// and the rebuilt main list.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include "../support/sample_flight.h"
#include "../support/window_harness.h"
#include "views/flight_lists.h"

namespace skua {
namespace {

using test::WindowHarness;

int RowStartingWith(QListView* list, const QString& start) {
    const QStringList rows = WindowHarness::Rows(list);
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].startsWith(start)) return i;
    return -1;
}

TEST(PositionReportRoad, DoubleClickLabelTimeEnterGivesTheReportLineAndTheNewList) {
    WindowHarness h;  // 14:15 UTC
    FlightStore& flights = h.window.workstation().flights();
    test::PutSampleFlight(flights, 0, "ABC123");  // over 5020 at 1230, next 5030 at 1319, then 5040
    QTest::mouseClick(h.Find<QPushButton>("cmdList"), Qt::LeftButton);

    auto* list1 = h.Find<QListView>("List1");
    ASSERT_TRUE(list1->isVisible());
    const int row = RowStartingWith(list1, "ABC123 ");
    ASSERT_GE(row, 0);
    // A double-click as the mouse makes it: press and release, then the second press.
    const QPoint flightLine = list1->visualRect(list1->model()->index(row, 0)).center();
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, flightLine);
    QTest::mouseDClick(list1->viewport(), Qt::LeftButton, {}, flightLine);
    QTest::mouseRelease(list1->viewport(), Qt::LeftButton, {}, flightLine);
    ASSERT_TRUE(h.Find("Frame1")->isVisible());
    EXPECT_EQ(h.Find<QLabel>("lblWPT2")->text(), "5030");

    QTest::mouseClick(h.Find<QLabel>("lblWPT1Z"), Qt::LeftButton);
    auto* time = h.Find<QLineEdit>("txtWPT1Z");
    EXPECT_EQ(h.window.focusWidget(), time);  // the focus moved to the time over the point
    EXPECT_EQ(h.Find<QLineEdit>("txtWPT1")->text(), "5030");
    EXPECT_EQ(h.Find<QLineEdit>("txtWPT2")->text(), "5040");
    QTest::keyClicks(time, "1319");
    QTest::keyClick(time, Qt::Key_Return);

    auto* history = h.Find<QListView>("listHistory");
    EXPECT_EQ(WindowHarness::Rows(history).last(),
              QString("1415 OPR/ ABC123 5030 AT 1319 F350 M82 / EST 5040 AT 1408 /NEXT 5040"));
    EXPECT_EQ(history->currentIndex().row(), history->model()->rowCount() - 1);
    EXPECT_FALSE(h.Find("Frame1")->isVisible());
    EXPECT_TRUE(list1->isVisible());
    QStringList expected;
    for (const std::string& line : MainListLines(flights)) expected << QString::fromStdString(line);
    EXPECT_EQ(WindowHarness::Rows(list1), expected);
    EXPECT_EQ(flights[0].WPT1, "5030");
    EXPECT_EQ(flights[0].WPT2, "5040");
}

}  // namespace
}  // namespace skua

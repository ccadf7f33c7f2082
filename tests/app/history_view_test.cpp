// The history list's view while its oldest lines drop off the top.
#include <QListView>

#include <gtest/gtest.h>

#include "../support/window_harness.h"
#include "app/screen_binding.h"

namespace skua {
namespace {

using test::WindowHarness;

QStringList Strings(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& l : lines) out << QString::fromStdString(l);
    return out;
}

TEST(HistoryView, RowsFollowTheBoundedHistoryAndALineBeingReadStaysInPlace) {
    WindowHarness h;
    const ListControl& list = h.screen().listHistory;
    HistoryLog& history = h.window.workstation().context().history;
    auto* view = h.Find<QListView>("listHistory");
    size_t written = 0;
    auto write = [&](size_t count, bool select) {
        h.window.binding().Dispatch([&] {
            for (size_t i = 0; i < count; ++i, ++written) {
                const std::string line = "1415 CA/1421 F360 N" + std::to_string(written) + " S";
                select ? history.AddAndSelect(line) : history.Add(line);
            }
        });
    };

    write(kHistoryLines, true);  // the start-up banner drops off
    EXPECT_EQ(WindowHarness::Rows(view), Strings(list.lines));
    EXPECT_EQ(view->currentIndex().row(), static_cast<int>(kHistoryLines) - 1);

    // The controller clicks a line to read it while lines arrive that are not made current.
    const QModelIndex read = view->indexAt(view->viewport()->rect().center());
    ASSERT_TRUE(read.isValid());
    const QString readText = read.data().toString();
    const int readAt = view->visualRect(read).top();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(read).center());
    ASSERT_EQ(list.CurrentText(), readText.toStdString());
    write(5, false);
    EXPECT_EQ(WindowHarness::Rows(view), Strings(list.lines));
    EXPECT_EQ(view->currentIndex().row(), list.current);
    EXPECT_EQ(view->currentIndex().data().toString(), readText);
    EXPECT_EQ(view->visualRect(view->currentIndex()).top(), readAt);

    // More lines in one go than the list keeps; the last one made current is in view.
    write(kHistoryLines + 7, true);
    EXPECT_EQ(WindowHarness::Rows(view), Strings(list.lines));
    EXPECT_EQ(view->currentIndex().row(), static_cast<int>(kHistoryLines) - 1);
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
}

}  // namespace
}  // namespace skua

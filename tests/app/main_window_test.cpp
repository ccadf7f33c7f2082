/*
 * Drives the real main window through a WindowHarness and checks that it and its screen model
 * agree in both directions. State set on ScreenModel appears on the widgets after
 * binding().Show(), while clicks and keys sent to the widgets land back in the model. Each test
 * gets a fresh harness whose fake clock sets the time and whose fake dialogs record each question
 * asked and answer with queued replies. The checks cover start-up content, finding every control
 * by name, palette contrast, list rows and selection, focus and tab order, Enter and Escape,
 * closing, and layout on resize.
 */
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "../support/contrast.h"
#include "../support/gui_wait.h"

#include "../support/window_harness.h"
#include "app/screen_binding.h"

namespace skua {
namespace {

using test::WindowHarness;

struct MainWindowTest : ::testing::Test {
    WindowHarness h;
    // A reference into the harness's model, so it must be declared after h.
    ScreenModel& s = h.screen();
};

QStringList Strings(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& l : lines) out << QString::fromStdString(l);
    return out;
}

// The history holds three banner lines at start-up; the harness starts the window in a fresh
// folder, so the log's first line is this run's.
TEST_F(MainWindowTest, StartUpShowsBannersFirstLogLineAndTheClock) {
    EXPECT_EQ(WindowHarness::Rows(h.Find<QListView>("listHistory")),
              QStringList({" CORVEL OCEANIC AIR TRAFFIC SYSTEM", "-------------------------------------------------",
                           " CZQX/EGGX ATLANTIC 1R309"}));
    std::ifstream log(h.folder.path() / "skua.log", std::ios::binary);
    std::string first;
    std::getline(log, first);
    // rfind from position 0 is a starts-with test: the first log line must begin with "SKUA 1R309
    // ".
    EXPECT_EQ(first.rfind("SKUA 1R309 ", 0), 0u) << first;

    // Local 21:46:12 on 3 December at an offset of -5 h is 02:46:12 Z on 4 December, day 338 of
    // 2026, which is what the label and title must show.
    h.fakes.clock.local = {2026, 12, 3, 21, 46, 12};
    h.fakes.clock.offsetSeconds = -5 * 3600;
    // Calling Tick directly updates the clock now instead of waiting for Timer1 to fire.
    h.window.Tick();
    EXPECT_EQ(h.Find<QLabel>("lbl_tmizulu1")->text(), "TMI338 0246:12 Z");
    EXPECT_EQ(h.window.windowTitle(), " Corvel Oceanic Air Traffic System TMI338 0246:12 Z");
    EXPECT_TRUE(h.Find<QTimer>("Timer1")->isActive());
    EXPECT_EQ(h.Find<QTimer>("TimerServer")->interval(), 1000);
}

// Every control the model lists must exist under its name as the matching Qt class. The window
// control is the window itself, and a menu entry may be a QMenu or a QAction. A kind missing from
// classOf makes at() throw, failing the test.
TEST_F(MainWindowTest, EveryControlAndMenuEntryIsFoundByNameAsItsKindOfWidget) {
    const std::map<ControlKind, const char*> classOf = {
        {ControlKind::Frame, "QGroupBox"},          {ControlKind::Label, "QLabel"},
        {ControlKind::TextBox, "QLineEdit"},        {ControlKind::PasswordBox, "QLineEdit"},
        {ControlKind::MultiLineTextBox, "QPlainTextEdit"}, {ControlKind::Button, "QPushButton"},
        {ControlKind::CheckBox, "QCheckBox"},       {ControlKind::OptionButton, "QRadioButton"},
        {ControlKind::List, "QAbstractItemView"},   {ControlKind::Shape, "QFrame"},
        {ControlKind::Picture, "QWidget"},          {ControlKind::Window, "QMainWindow"}};
    for (Control* c : s.AllControls()) {
        const QString name = QString::fromStdString(c->name);
        QObject* found = c->kind == ControlKind::Window ? &h.window : h.window.findChild<QObject*>(name);
        ASSERT_NE(found, nullptr) << c->name;
        if (c->kind == ControlKind::MenuEntry)
            EXPECT_TRUE(qobject_cast<QMenu*>(found) || qobject_cast<QAction*>(found)) << c->name;
        else
            EXPECT_TRUE(found->inherits(classOf.at(c->kind))) << c->name;
    }
    EXPECT_TRUE(h.Find<QLineEdit>("txtNetworkPassword")->echoMode() == QLineEdit::Password);
    EXPECT_TRUE(h.window.findChild<QAction*>("mnuNATSFDDDisplay")->isCheckable());
    EXPECT_EQ(h.window.findChild<QMenu*>("mnuNATS")->title(), "NATS");
    EXPECT_EQ(h.Find<QPushButton>("Command4")->text(), "SIM");
}

// Menus and message boxes are windows of their own: they show the console's dark colours
// too, their text easy to read, and an entry that cannot be used now dimmer but legible.
TEST_F(MainWindowTest, MenusAndMessageBoxesShowTheConsolesDarkColours) {
    // Drops alpha so the contrast helpers get plain 0xRRGGBB values.
    const auto rgb = [](const QColor& c) { return static_cast<uint32_t>(c.rgb() & 0xFFFFFF); };
    // Built and never shown, so its palette can be read without a modal loop.
    QMessageBox box(QMessageBox::Information, QStringLiteral("HANDOFF"), QStringLiteral("Handoff accepted"),
                    QMessageBox::Ok, &h.window);
    const std::pair<const char*, QWidget*> windows[] = {
        {"menu bar", h.window.menuBar()}, {"NATS menu", h.window.findChild<QMenu*>("mnuNATS")}, {"message box", &box}};
    for (auto [what, w] : windows) {
        SCOPED_TRACE(what);
        const QPalette p = w->palette();
        // The background must be dark (luminance under 0.1) and text must reach 7:1 against it;
        // disabled text needs only 2:1 but must differ from enabled text.
        const uint32_t back = rgb(p.color(QPalette::Window));
        EXPECT_LT(test::RelativeLuminance(back), 0.1);
        EXPECT_GE(test::ContrastRatio(rgb(p.color(QPalette::WindowText)), back), 7.0);
        EXPECT_GE(test::ContrastRatio(rgb(p.color(QPalette::ButtonText)), rgb(p.color(QPalette::Button))), 7.0);
        const uint32_t disabled = rgb(p.color(QPalette::Disabled, QPalette::WindowText));
        EXPECT_GE(test::ContrastRatio(disabled, back), 2.0);
        EXPECT_NE(disabled, rgb(p.color(QPalette::WindowText)));
    }
}

TEST_F(MainWindowTest, FixedCaptionsOfTheFlightFormAndPanelsAreShown) {
    QStringList captions;
    for (QLabel* l : h.window.findChildren<QLabel*>()) captions << l->text();
    for (const char* text : {"FLIGHT NUM", "REPORTING", "WPT1", "WPT1 Z", "ESTIMATING", "WPT2", "EST2 Z", "NEXT", "FL",
                             "Mach", "TRK", "DEST", "SELCAL", "EQPT", "OCEANIC FLIGHT PLAN ROUTE", "NOTES", "NAME",
                             "FACILITY", "ID/TRACK", "PASSWORD", "SERVER", "SERVER AUTH",
                             "Use this form to enter your comments, suggestions and bug reports."})
        EXPECT_TRUE(captions.contains(text)) << text;
}

// 1000 rows check that a long list is shown in full with its current row kept; ListbyTime checks
// that several highlighted rows come out as a multiple selection.
TEST_F(MainWindowTest, ListRowsFollowTheModelAndKeepTheirSelection) {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) lines.push_back("FLT" + std::to_string(1000 + i) + "  5030  1234");
    s.List1.SetLines(lines);
    s.List1.SetCurrent(500);
    s.ListbyTime.SetLines({"0900  A", "1000  B", "1100  C"});
    s.ListbyTime.SetHighlighted(0, true);
    s.ListbyTime.SetHighlighted(2, true);
    h.window.binding().Show();

    auto* list1 = h.Find<QListView>("List1");
    EXPECT_EQ(WindowHarness::Rows(list1), Strings(lines));
    EXPECT_EQ(list1->currentIndex().row(), 500);
    auto* byTime = h.Find<QListView>("ListbyTime");
    QList<int> selected;
    for (const QModelIndex& i : byTime->selectionModel()->selectedRows()) selected << i.row();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({0, 2}));

    // A grown list keeps its current line; a changed line is shown.
    s.List1.Add("ZZZ999");
    lines.push_back("ZZZ999");
    s.List1.lines[3] = "CHANGED";
    lines[3] = "CHANGED";
    // lines[3] was written directly rather than through a model method, so revision is bumped by
    // hand to mark the change for Show.
    ++s.List1.revision;
    h.window.binding().Show();
    EXPECT_EQ(WindowHarness::Rows(list1), Strings(lines));
    EXPECT_EQ(list1->currentIndex().row(), 500);

    s.List1.Clear();
    h.window.binding().Show();
    EXPECT_EQ(list1->model()->rowCount(), 0);
}

TEST_F(MainWindowTest, ClickingALineMakesItTheModelsCurrentLine) {
    // The frame and list are made visible first so the rows have geometry to click on.
    s.Frame2.visible = true;
    s.List1.visible = true;
    s.List1.SetLines({"ABC123    5030", "DEF456    5040", "GHI789    5050"});
    h.window.binding().Show();
    auto* list1 = h.Find<QListView>("List1");
    const QRect second = list1->visualRect(list1->model()->index(1, 0));
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(s.List1.current, 1);
    const QRect third = list1->visualRect(list1->model()->index(2, 0));
    // A double click also sets the current line.
    QTest::mouseDClick(list1->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(s.List1.current, 2);
    EXPECT_EQ(s.List1.CurrentText(), "GHI789    5050");
}

TEST_F(MainWindowTest, TypedTextAndChecksGoIntoTheModel) {
    auto* callsign = h.Find<QLineEdit>("txtFlightnum");
    h.Focus(callsign);
    QTest::keyClicks(callsign, "BAW12");
    EXPECT_EQ(s.txtFlightnum.text, "BAW12");

    QTest::mouseClick(h.Find<QCheckBox>("chkInbound"), Qt::LeftButton);
    EXPECT_EQ(s.chkInbound.value, 1);
    // Clicking East after West leaves West off, as one group of options.
    QTest::mouseClick(h.Find<QRadioButton>("opt1West"), Qt::LeftButton);
    QTest::mouseClick(h.Find<QRadioButton>("opt1East"), Qt::LeftButton);
    EXPECT_EQ(s.opt1West.value, 0);
    EXPECT_EQ(s.opt1East.value, 1);

    // The model can leave both directions off.
    s.opt1East.value = 0;
    s.txtFlightnum.text = "";
    h.window.binding().Show();
    EXPECT_FALSE(h.Find<QRadioButton>("opt1West")->isChecked());
    EXPECT_FALSE(h.Find<QRadioButton>("opt1East")->isChecked());
    EXPECT_EQ(callsign->text(), "");
}

TEST_F(MainWindowTest, ModelStateIsShownOnTheWidgets) {
    s.cmdViewTransfers.back = Colour::FromRgb(0xFF8080);
    s.lblSequence.text = "17";
    s.cmdPositionReport.visible = true;
    s.BringToFront(s.cmdPositionReport);
    s.mnuNATSView.enabled = true;
    s.mnuNATSFDDDisplay.value = 1;
    // The model's CRLF line ends appear as plain newlines in the widget.
    s.txtNATS.text = "A ERAKA 6020\r\nB JANJO 5920\r\n";
    s.SetFocus(s.txtWPT1Z);
    // The widget focus is put elsewhere first, so the later check shows that Show moved focus to
    // the field the model asked for.
    h.Focus(h.Find("txtFlightnum"));
    h.window.binding().Show();

    EXPECT_EQ(h.Find("cmdViewTransfers")->palette().color(QPalette::Button), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(h.Find<QLabel>("lblSequence")->text(), "17");
    QWidget* report = h.Find("cmdPositionReport");
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->parentWidget()->children().last(), report);  // in front of the other "OK"
    EXPECT_TRUE(h.window.findChild<QAction*>("mnuNATSView")->isEnabled());
    EXPECT_TRUE(h.window.findChild<QAction*>("mnuNATSFDDDisplay")->isChecked());
    EXPECT_EQ(h.Find<QPlainTextEdit>("txtNATS")->toPlainText(), "A ERAKA 6020\nB JANJO 5920\n");
    EXPECT_EQ(QApplication::focusWidget(), h.Find("txtWPT1Z"));

    // The inactive-border colour is drawn with the window palette's inactive Mid colour.
    s.cmdViewTransfers.back = Colour::InactiveBorder();
    h.window.binding().Show();
    EXPECT_EQ(h.Find("cmdViewTransfers")->palette().color(QPalette::Button),
              h.window.palette().color(QPalette::Inactive, QPalette::Mid));
}

// Starting from the callsign, each Tab must land on the next of these 13 fields.
TEST_F(MainWindowTest, FlightFormTabsThroughItsFieldsTopDownLeftToRight) {
    const char* order[] = {"txtFlightnum", "txtWPT1",     "txtWPT1Z",  "txtFL",   "txtMach",  "txtWPT2",
                           "txtWPT2Z",     "txtWPT3",     "txtTrack",  "txtOrigDest", "txtSELCAL", "txtEQPT",
                           "chkInbound"};
    h.Focus(h.Find(order[0]));
    for (size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// In the callsign field Enter is taken by the window, so returnPressed never fires. In the
// scratchpad, text typed at the end and Enter are appended to the pad's starting text as "NOTE"
// followed by CRLF.
TEST_F(MainWindowTest, EnterGoesToTheWindowFirstAndReachesOnlyTheScratchpad) {
    auto* callsign = h.Find<QLineEdit>("txtFlightnum");
    QSignalSpy returned(callsign, &QLineEdit::returnPressed);
    h.Focus(callsign);
    QTest::keyClick(callsign, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 0);

    auto* pad = h.Find<QPlainTextEdit>("txt_scratchpad");
    h.Focus(pad);
    pad->moveCursor(QTextCursor::End);
    QTest::keyClicks(pad, "NOTE");
    QTest::keyClick(pad, Qt::Key_Return);
    EXPECT_EQ(s.txt_scratchpad.text, "\r\n\r\n\r\n\r\n\r\ncontroller scratchpadNOTE\r\n");
}

// Enter and Escape reach the flight form's commands from any field. With no flight number, Enter
// asks one question through the fake dialogs, and Escape hides the form and shows the list again.
TEST_F(MainWindowTest, EnterAndEscapeRunTheFlightFormsCommandsWhateverHasTheFocus) {
    h.Focus(h.Find("List1"));
    QTest::mouseClick(h.Find<QPushButton>("cmdNew"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), h.Find("txtFlightnum"));  // the form asked for it

    h.Focus(h.Find("txtNotes"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    ASSERT_EQ(h.fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(h.fakes.dialogs.asked[0].text, "nothing to do - no flight number");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(h.Find("Frame1")->isVisible());
    EXPECT_TRUE(h.Find("List1")->isVisible());
}

// The queued answers are used in order. Cancel on the first close keeps the window open with
// Timer1 running. No on the second close lets it close without saving, stopping both timers,
// TimerServer included, which is started here so its stop can be seen.
TEST_F(MainWindowTest, ClosingAsksAndCancelKeepsTheWindowRunning) {
    h.fakes.dialogs.answers = {DialogAnswer::Cancel, DialogAnswer::No};
    EXPECT_FALSE(h.window.close());
    EXPECT_TRUE(h.window.isVisible());
    EXPECT_TRUE(h.Find<QTimer>("Timer1")->isActive());
    ASSERT_EQ(h.fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(h.fakes.dialogs.asked[0].text, "Save session before closing?");

    h.Find<QTimer>("TimerServer")->start();
    EXPECT_TRUE(h.window.close());
    EXPECT_FALSE(h.window.isVisible());
    EXPECT_FALSE(h.Find<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(h.Find<QTimer>("TimerServer")->isActive());
}

TEST_F(MainWindowTest, RegionsFollowTheWindowsWidth) {
    h.window.resize(1100, 760);
    // Resizing takes effect through events, so the test waits for the new width before reading
    // geometry.
    SKUA_WAIT_EQ(h.window.centralWidget()->width(), 1100);
    const int frameWidth = s.Frame2.rect.width;
    const QRect column = h.Find("ListbyTime")->geometry();
    h.window.resize(1200, 760);
    // 100 more pixels of width widen Frame2, the history list and the plot by exactly 100, and
    // move the ListbyTime column 100 to the right without resizing it.
    SKUA_WAIT_EQ(h.Find("Frame2")->width(), frameWidth + 100);
    EXPECT_EQ(h.Find("listHistory")->width(), frameWidth + 100);
    EXPECT_EQ(h.Find("picPlot")->width(), frameWidth + 100);
    EXPECT_EQ(h.Find("ListbyTime")->geometry(), column.translated(100, 0));
}

}  // namespace
}  // namespace skua

/*
 * Checks the Qt-backed ports against Qt's own answers: the clock's local time and zone offset, the
 * general-date text, the tag font's text measure, and the random source. Clock readings are
 * compared with a second's tolerance because the two readings are taken one after the other. Text
 * measure is checked first for fixed pitch and line breaks, then against QFontMetrics laying out
 * the same text at once.
 */
#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "../support/gui_app.h"
#include "app/qt_clock.h"
#include "app/qt_random.h"
#include "app/qt_text_measure.h"
#include "app/terminal_font.h"
#include "core/zulu.h"

namespace skua {
namespace {

TEST(QtClock, GivesTheSystemsLocalTimeAndZoneOffset) {
    app::QtClock clock;
    const QDateTime now = QDateTime::currentDateTime();
    const DateTime local = clock.LocalNow();
    // The two readings may straddle a second boundary, so a difference of up to one second still
    // passes.
    EXPECT_LE(std::abs(local.ToSeconds() - DateTime{now.date().year(), now.date().month(), now.date().day(),
                                                    now.time().hour(), now.time().minute(), now.time().second()}
                                               .ToSeconds()),
              1);
    EXPECT_EQ(clock.LocalOffsetSeconds(), now.offsetFromUtc());
    // The label for Zulu now must match the shape "TMI", one to three digits, a blank, four
    // digits, a colon, two digits and " Z".
    EXPECT_TRUE(QRegularExpression("^TMI\\d{1,3} \\d{4}:\\d{2} Z$")
                    .match(QString::fromStdString(ClockLabelText(ZuluNow(clock))))
                    .hasMatch());
}

TEST(QtClock, GeneralDateIsTheShortDateAndTheTimeWithoutAZone) {
    app::QtClock clock;
    const std::string text = clock.FormatGeneralDate({2026, 12, 5, 21, 8, 7});
    // Only the year's last two digits are required, so the test holds in any locale's date order.
    EXPECT_NE(text.find("26"), std::string::npos) << text;
    // Either "21" or "9" is accepted, so both 24-hour and 12-hour locales pass; the word
    // boundaries stop a match inside a longer number.
    EXPECT_TRUE(QRegularExpression("\\b(21|9):08:07\\b").match(QString::fromStdString(text)).hasMatch()) << text;
    EXPECT_FALSE(QRegularExpression("UTC|GMT|[+-]\\d\\d:?\\d\\d$").match(QString::fromStdString(text)).hasMatch())
        << text;
}

TEST(QtTextMeasure, MeasuresTagsInTheFixedPitchFace) {
    // Fonts can only be measured once a Qt GUI application exists, so this comes before any font
    // call.
    test::GuiApp();
    // No font file is found in a folder that does not exist, so the checks below must hold with
    // whatever face TagFont then gives.
    app::RegisterTerminalFont(QStringLiteral("/nonexistent"));
    app::QtTextMeasure measure;
    // Six narrow letters as wide as six wide ones shows a fixed-pitch face.
    EXPECT_EQ(measure.Width("iiiiii"), measure.Width("WWWWWW"));
    // CR LF breaks the line and the width is the widest line's: "BAW12" has five characters and
    // "F350" four, so the total equals "BAW12" alone.
    EXPECT_EQ(measure.Width("BAW12\r\nF350"), measure.Width("BAW12"));
    EXPECT_GT(measure.Width("BAW123"), measure.Width("BAW"));
    EXPECT_GT(measure.Height("BAW12\r\nF350\r\nM082"), 2 * measure.Height("BAW12"));
}

TEST(QtTextMeasure, MeasuresLineByLineExactlyAsTheWholeTextIsLaidOut) {
    test::GuiApp();
    app::RegisterTerminalFont(QStringLiteral("/nonexistent"));
    const QFontMetrics metrics(app::TagFont());
    app::QtTextMeasure measure;
    // The texts cover empty text, a blank middle line, a trailing break, a lone break, surrounding
    // blanks and a non-ASCII first letter.
    for (const std::string text : {"", "BAW12", "BAW12\r\n350<M82", "BAW12\r\n350<M82\r\nB744 EGLLKJFK",
                                   "A\r\n\r\nLONGEST LINE", "TRAILING\r\n", "\r\n", " LEADING AND TRAILING ",
                                   "\xC3\x89" "CLAIR\r\nF350"}) {
        // Qt lays out LF as the line break, so CR LF is turned into LF before Qt measures the
        // whole text.
        const QString lines = QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // An empty rectangle with left and top alignment gives the text's natural size.
        const QSize whole = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, lines).size();
        EXPECT_EQ(measure.Width(text), whole.width()) << text;
        EXPECT_EQ(measure.Height(text), whole.height()) << text;
    }
}

TEST(QtRandom, DrawsLieInTheUnitInterval) {
    app::QtRandom random;
    // A thousand draws; ASSERT stops at the first one outside the half-open range [0, 1).
    for (int i = 0; i < 1000; ++i) {
        const double d = random.Next();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

}  // namespace
}  // namespace skua

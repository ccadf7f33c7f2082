#pragma once
// Waiting for the window inside GoogleTest. Qt's QTRY_* and QVERIFY macros report to Qt's
// own test runner, so in a GoogleTest test a failed check would end the test silently and
// let it pass; the GUI tests wait with these instead, which fail the test as they should.
#include <ostream>

#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << '{';
    for (const QString& line : lines) *os << "\n  \"" << line.toStdString() << '"';
    *os << "\n}";
}

// Waits up to five seconds for the condition to hold, then checks it.
#define SKUA_WAIT_TRUE(condition) \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000)) << #condition

// Waits up to five seconds for the two values to become equal, then compares them.
#define SKUA_WAIT_EQ(actual, expected)                                        \
    do {                                                                      \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 5000);  \
        EXPECT_EQ(actual, expected);                                          \
    } while (0)

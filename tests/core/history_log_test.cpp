/*
 * Checks HistoryLog, which writes into a ListControl history list and appends to a log file.
 * AppendLog writes Latin-1 lines ending in CR LF to the file and leaves the list alone. Add and
 * AddAndSelect put lines in the list, and only AddAndSelect moves the current line. The list keeps
 * a bounded number of recent lines while the file keeps every one. WriteAllAndSelect must match
 * writing the same lines one by one. A failed append is reported once, as a message line in the
 * list.
 */
#include "core/history_log.h"

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/temp_folder.h"

namespace skua {
namespace {

TEST(HistoryLog, LogLinesEndInCrLfAndAreLatin1) {
    test::TempFolder folder;
    ListControl history("listHistory");
    HistoryLog log(history, folder.path() / "skua.log");
    // Constructing the log does not create the file, so LogExists is false until the first
    // AppendLog.
    EXPECT_FALSE(log.LogExists());
    log.AppendLog("1432 DEL/ TST123");
    log.AppendLog("conflict \xC2\xAB");
    EXPECT_TRUE(log.LogExists());
    // The second line's two UTF-8 bytes come back as a single byte, so the file holds Latin-1
    // text.
    EXPECT_EQ(test::FileContents(folder.path() / "skua.log"), "1432 DEL/ TST123\r\nconflict \xAB\r\n");
    // AppendLog writes only to the file, so the on-screen list stays empty.
    EXPECT_TRUE(history.lines.empty());
}

TEST(HistoryLog, AddKeepsCurrentLineAndAddAndSelectMovesIt) {
    ListControl history("listHistory");
    test::TempFolder folder;
    HistoryLog log(history, folder.path() / "skua.log");
    log.Add("a");
    // With no line selected yet, Add leaves current at -1.
    EXPECT_EQ(history.current, -1);
    log.AddAndSelect("b");
    // AddAndSelect makes b, at index 1, current; a later plain Add leaves the selection on it.
    EXPECT_EQ(history.current, 1);
    log.Add("c");
    EXPECT_EQ(history.current, 1);
}

TEST(HistoryLog, ListKeepsTheMostRecentLinesAndTheLogEveryLine) {
    test::TempFolder folder;
    ListControl history("listHistory");
    HistoryLog log(history, folder.path() / "skua.log");
    // Ten more lines than the list holds, so the list must drop the first ten while the file gets
    // all of them.
    const size_t written = kHistoryLines + 10;
    std::string logged;
    for (size_t n = 0; n < written; ++n) {
        // As a writer of the conflict alerts does: the list's line made current, then the log's.
        const std::string line = "1415 CA/1421 F360 N" + std::to_string(n) + " S";
        log.AddAndSelect(line);
        log.AppendLog(line);
        logged += line + "\r\n";
    }
    ASSERT_EQ(history.lines.size(), kHistoryLines);
    // Lines N0 to N9 have dropped off the top, so the first line kept is N10.
    EXPECT_EQ(history.lines.front(), "1415 CA/1421 F360 N10 S");
    EXPECT_EQ(history.CurrentText(), "1415 CA/1421 F360 N" + std::to_string(written - 1) + " S");
    // highlighted stays one entry per kept line, and dropped counts the ten removed lines.
    EXPECT_EQ(history.highlighted.size(), kHistoryLines);
    EXPECT_EQ(history.dropped, 10u);
    EXPECT_EQ(test::FileContents(folder.path() / "skua.log"), logged);
}

TEST(HistoryLog, CurrentLineStaysOnItsTextWhileOldLinesDropOffTheTop) {
    test::TempFolder folder;
    ListControl history("listHistory");
    // The third argument caps the list at three lines, so the fourth Add is the first that drops
    // one.
    HistoryLog log(history, folder.path() / "skua.log", 3);
    struct Step {
        const char* line;
        bool select;
        std::vector<std::string> lines;
        const char* current;
    } steps[] = {
        {"one", false, {"one"}, ""},
        {"two", true, {"one", "two"}, "two"},
        {"three", false, {"one", "two", "three"}, "two"},
        {"four", false, {"two", "three", "four"}, "two"},
        {"five", false, {"three", "four", "five"}, ""},  // the current line itself dropped off
        {"six", true, {"four", "five", "six"}, "six"},
    };
    for (const Step& step : steps) {
        // Every step, even one that only drops lines, must raise the list's revision.
        const uint64_t revision = history.revision;
        // The current line follows its text: after four, two has moved from index 1 to 0 but stays
        // current.
        step.select ? log.AddAndSelect(step.line) : log.Add(step.line);
        EXPECT_EQ(history.lines, step.lines) << step.line;
        EXPECT_EQ(history.CurrentText(), step.current) << step.line;
        EXPECT_GT(history.revision, revision) << step.line;
    }
    // After six, three lines have dropped (one, two, three), and six is current at the last index,
    // 2.
    EXPECT_EQ(history.current, 2);
    EXPECT_EQ(history.dropped, 3u);
}

TEST(HistoryLog, LinesWrittenTogetherEndAsIfWrittenOneByOne) {
    struct Case {
        const char* meaning;
        std::vector<std::string> lines;
    } cases[] = {
        {"none", {}},
        {"fewer than the list drops", {"c"}},
        {"more than the list keeps", {"c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        test::TempFolder oneByOneFolder, togetherFolder;
        ListControl oneByOne("listHistory"), together("listHistory");
        HistoryLog oneByOneLog(oneByOne, oneByOneFolder.path() / "skua.log", 3);
        HistoryLog togetherLog(together, togetherFolder.path() / "skua.log", 3);
        // Both logs start alike: a is current and b is not, so a must drop off in the four-line
        // case.
        for (HistoryLog* log : {&oneByOneLog, &togetherLog}) {
            log->AddAndSelect("a");
            log->Add("b");
        }
        // The reference path is each line appended to the file, then added and selected.
        for (const std::string& line : c.lines) {
            oneByOneLog.AppendLog(line);
            oneByOneLog.AddAndSelect(line);
        }
        // One call must give the same list, current line, dropped count and file as the loop
        // above, including for an empty batch and for one longer than the three-line cap.
        togetherLog.WriteAllAndSelect(c.lines);
        EXPECT_EQ(together.lines, oneByOne.lines) << c.meaning;
        EXPECT_EQ(together.CurrentText(), oneByOne.CurrentText()) << c.meaning;
        EXPECT_EQ(together.dropped, oneByOne.dropped) << c.meaning;
        EXPECT_EQ(together.highlighted.size(), together.lines.size()) << c.meaning;
        EXPECT_EQ(test::FileContents(togetherFolder.path() / "skua.log"),
                  test::FileContents(oneByOneFolder.path() / "skua.log"))
            << c.meaning;
    }
}

TEST(HistoryLog, UnwritableLogIsReportedOnceAndNeverStopsTheProgram) {
    test::TempFolder folder;
    ListControl history("listHistory");
    // A folder where the log file should be: every open for appending fails.
    std::filesystem::create_directories(folder.path() / "skua.log");
    HistoryLog log(history, folder.path() / "skua.log");
    // Both appends fail, yet only one message line, starting MESG/, reaches the list, and it
    // becomes current at index 0; the test running on shows the failure escapes as no exception.
    log.AppendLog("one");
    log.AppendLog("two");
    ASSERT_EQ(history.lines.size(), 1u);
    EXPECT_EQ(history.lines[0].rfind("MESG/ ", 0), 0u);
    EXPECT_EQ(history.current, 0);
}

}  // namespace
}  // namespace skua

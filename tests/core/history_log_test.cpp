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
    EXPECT_FALSE(log.LogExists());
    log.AppendLog("1432 DEL/ TST123");
    log.AppendLog("conflict \xC2\xAB");
    EXPECT_TRUE(log.LogExists());
    EXPECT_EQ(test::FileContents(folder.path() / "skua.log"), "1432 DEL/ TST123\r\nconflict \xAB\r\n");
    EXPECT_TRUE(history.lines.empty());
}

TEST(HistoryLog, AddKeepsCurrentLineAndAddAndSelectMovesIt) {
    ListControl history("listHistory");
    test::TempFolder folder;
    HistoryLog log(history, folder.path() / "skua.log");
    log.Add("a");
    EXPECT_EQ(history.current, -1);
    log.AddAndSelect("b");
    EXPECT_EQ(history.current, 1);
    log.Add("c");
    EXPECT_EQ(history.current, 1);
}

TEST(HistoryLog, UnwritableLogIsReportedOnceAndNeverStopsTheProgram) {
    test::TempFolder folder;
    ListControl history("listHistory");
    // A folder where the log file should be: every open for appending fails.
    std::filesystem::create_directories(folder.path() / "skua.log");
    HistoryLog log(history, folder.path() / "skua.log");
    log.AppendLog("one");
    log.AppendLog("two");
    ASSERT_EQ(history.lines.size(), 1u);
    EXPECT_EQ(history.lines[0].rfind("MESG/ ", 0), 0u);
    EXPECT_EQ(history.current, 0);
}

}  // namespace
}  // namespace skua

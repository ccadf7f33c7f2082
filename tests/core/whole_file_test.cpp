/*
 * Checks ReplaceFile and ReadWholeFile in a temporary folder. A replace writes every byte and
 * leaves no skua.dat.new behind, and a blocked replace keeps the old file and gives a reason. A
 * read gives either the bytes or one fixed reason text.
 */
#include "core/whole_file.h"

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/temp_folder.h"

namespace skua {
namespace {

TEST(WholeFile, ReplaceWritesAllBytesAndLeavesNothingBeside) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.dat";
    // The length 7 keeps the embedded NUL and the 0xFF byte in the contents instead of ending the
    // string at the NUL.
    EXPECT_TRUE(ReplaceFile(file, std::string("old\r\n\0\xFF", 7)));
    EXPECT_TRUE(ReplaceFile(file, "new\r\n"));
    // The 7 old bytes were replaced by 5, so reading back exactly the new text shows that no tail
    // of the old contents survives.
    EXPECT_EQ(test::FileContents(file), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "skua.dat.new"));
}

TEST(WholeFile, FailedReplaceKeepsTheOldFileAndSaysWhy) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.dat";
    ASSERT_TRUE(ReplaceFile(file, "previous session\r\n"));
    // The file beside cannot be created: a folder stands in its place.
    std::filesystem::create_directory(folder.path() / "skua.dat.new");
    // Blocking skua.dat.new is enough to make the replace fail, so the new bytes pass through that
    // name before reaching skua.dat.
    const Status blocked = ReplaceFile(file, "new");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.reason(), "");
    EXPECT_EQ(test::FileContents(file), "previous session\r\n");

    EXPECT_EQ(ReplaceFile(folder.path() / "missing" / "skua.dat", "x").reason(), "No such file or directory");
}

TEST(WholeFile, ReadGivesTheBytesOrTheReason) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.csv";
    ASSERT_TRUE(ReplaceFile(file, "0123456789"));

    // The limit is inclusive: ten bytes read with a limit of 10, while the loop below uses 9 and
    // gets "it is too large".
    const Result<std::string> read = ReadWholeFile(file, 10);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), "0123456789");
    EXPECT_EQ(read.reason(), "");

    struct Case {
        std::filesystem::path file;
        const char* reason;
    } failures[] = {
        {file, "it is too large"},
        {folder.path() / "none", "No such file or directory"},
        {folder.path(), "it is not a plain file"},
    };
    for (const Case& c : failures) {
        const Result<std::string> failed = ReadWholeFile(c.file, 9);
        EXPECT_FALSE(failed) << c.file;
        EXPECT_EQ(failed.reason(), c.reason) << c.file;
    }
}

}  // namespace
}  // namespace skua

#include "core/whole_file.h"

#include <gtest/gtest.h>

#include "../support/file_contents.h"
#include "../support/temp_folder.h"

namespace skua {
namespace {

TEST(WholeFile, ReplaceWritesAllBytesAndLeavesNothingBeside) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.dat";
    EXPECT_EQ(ReplaceFile(file, std::string("old\r\n\0\xFF", 7)), "");
    EXPECT_EQ(ReplaceFile(file, "new\r\n"), "");
    EXPECT_EQ(test::FileContents(file), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "skua.dat.new"));
}

TEST(WholeFile, FailedReplaceKeepsTheOldFileAndSaysWhy) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.dat";
    ASSERT_EQ(ReplaceFile(file, "previous session\r\n"), "");
    // The file beside cannot be created: a folder stands in its place.
    std::filesystem::create_directory(folder.path() / "skua.dat.new");
    EXPECT_NE(ReplaceFile(file, "new"), "");
    EXPECT_EQ(test::FileContents(file), "previous session\r\n");

    EXPECT_NE(ReplaceFile(folder.path() / "missing" / "skua.dat", "x"), "");
}

TEST(WholeFile, ReadGivesTheBytesOrTheReason) {
    test::TempFolder folder;
    const auto file = folder.path() / "skua.csv";
    ASSERT_EQ(ReplaceFile(file, "0123456789"), "");

    FileRead read = ReadWholeFile(file, 10);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, "0123456789");

    FileRead tooLarge = ReadWholeFile(file, 9);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_EQ(tooLarge.error, "it is too large");

    FileRead missing = ReadWholeFile(folder.path() / "none", 10);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "No such file or directory");

    FileRead folderInstead = ReadWholeFile(folder.path(), 10);
    EXPECT_FALSE(folderInstead.ok);
    EXPECT_EQ(folderInstead.error, "it is not a plain file");
}

}  // namespace
}  // namespace skua

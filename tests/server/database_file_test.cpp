// The host's database holds the controllers' password hashes: its file and the files SQLite
// keeps beside it are readable by the host's owner only.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace skua::server::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnerOnly = "0600";

// The file's mode as "ls -l" readers write it, "0644".
std::string ModeOf(const std::string& path) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(fs::status(path).permissions()));
    return text;
}

TEST(DatabaseFile, NewDatabaseAndItsWriteAheadLogAreTheOwnersOnly) {
    const mode_t previous = ::umask(0022);  // the usual: new files readable by everyone
    HostFixture host;
    host.AddController("alice");
    ASSERT_FALSE(host.TokenFor("alice", "CORVEL").empty());
    ::umask(previous);
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(fs::exists(host.DatabaseLocation() + suffix)) << suffix;
        EXPECT_EQ(ModeOf(host.DatabaseLocation() + suffix), kOwnerOnly) << suffix;
    }
}

TEST(DatabaseFile, ReadableFilesLeftByAnEarlierHostAreTightenedOnStart) {
    HostFixture host;
    host.AddController("alice");
    host.host.reset();
    host.db.reset();
    // As a host killed mid-write leaves them, readable by everyone.
    for (const std::string suffix : {"-wal", "-journal"}) std::ofstream(host.DatabaseLocation() + suffix).flush();
    for (const std::string suffix : {"", "-wal", "-journal"})
        fs::permissions(host.DatabaseLocation() + suffix, fs::perms::owner_read | fs::perms::owner_write |
                                                          fs::perms::group_read | fs::perms::others_read);

    host.Restart();
    for (const std::string suffix : {"", "-wal", "-journal"}) {
        const std::string path = host.DatabaseLocation() + suffix;
        if (fs::exists(path)) {  // SQLite may have done with a leftover file and removed it
            EXPECT_EQ(ModeOf(path), kOwnerOnly) << suffix;
        }
    }
    EXPECT_FALSE(host.TokenFor("alice", "CORVEL").empty()) << "the accounts are still there";
}

}  // namespace
}  // namespace skua::server::test

// What the host keeps, and for how long: no database made afresh by mistake, no handoff
// waiting for ever, no upload of a session that has ended, no free pages kept in the file,
// and refusals whose text is cut between characters.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/latin1.h"
#include "host_fixture.h"
#include "protocol/reply.h"
#include "store/handoff_queue.h"
#include "support/temp_folder.h"
#include "wire/facility_ids.h"

namespace skua::server::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Missing and empty files are refused unless creation is asked for, a file with content is served,
// and a PostgreSQL location is served with no file check; each refusal must point to
// add-controller.
TEST(DatabasePresence, AMissingOrEmptyFileIsServedOnlyWhenCreationIsAskedFor) {
    skua::test::TempFolder folder;
    const std::string missing = (folder.path() / "missing.db").string();
    const std::string empty = (folder.path() / "empty.db").string();
    const std::string full = (folder.path() / "full.db").string();
    // Flushing a fresh stream leaves a zero-byte file; the next line writes the SQLite header
    // text, so that file is not empty.
    std::ofstream(empty).flush();
    std::ofstream(full) << "SQLite format 3";
    struct Case {
        std::string location;
        bool create;
        bool served;
    };
    const Case cases[] = {
        {missing, false, false}, {empty, false, false}, {full, false, true},
        {missing, true, true},   {empty, true, true},   {"postgresql://skua@127.0.0.1:5432/skua", false, true},
    };
    for (const Case& c : cases) {
        const Status present = CheckDatabasePresent(c.location, c.create);
        EXPECT_EQ(static_cast<bool>(present), c.served) << c.location << (c.create ? " --create" : "");
        if (!present) {
            EXPECT_THAT(present.reason(), HasSubstr("add-controller")) << c.location;
        }
    }
}

// Runs on both engines, with each receiver allowed only one waiting handoff.
class StorageRulesTest : public ::testing::TestWithParam<Engine> {
protected:
    static HostConfig OneWaiting() {
        HostConfig config;
        config.waitingHandoffsPerReceiver = 1;
        return config;
    }
    StorageRulesTest() : host(GetParam(), OneWaiting()) {
        for (const char* name : {"alice", "bob"}) host.AddController(name);
    }
    HostFixture host;
};

// BAW2 is refused while BAW1 takes the one waiting place; a day later BAW1 is dropped and logged,
// so the place is free and bob's poll holds only BAW2.
TEST_P(StorageRulesTest, AHandoffWaitingADayIsDroppedLoggedAndNoLongerCounted) {
    std::string alice = host.TokenFor("alice", "SHANWICK");
    host.TokenFor("bob", "CORVEL");
    ASSERT_EQ(host.Handoff(alice, HandoffMessageFor("SHANWICK", "CORVEL", "BAW1")).body, "RXOK||\n");
    host.clock.AdvanceSeconds(1);
    EXPECT_THAT(host.Handoff(alice, HandoffMessageFor("SHANWICK", "CORVEL", "BAW2")).body,
                HasSubstr("too many handoffs waiting"));

    // Bob never polls again; a day later he signs on anew.
    host.clock.AdvanceSeconds(24 * 3600);
    // Both controllers sign on anew a day later; by then the drop of BAW1 has been logged.
    alice = host.TokenFor("alice", "SHANWICK");
    const std::string bob = host.TokenFor("bob", "CORVEL");
    EXPECT_THAT(host.LogLines(), ::testing::Contains(HasSubstr("Handoff of BAW1 from SHANWICK to CORVEL dropped")));
    ASSERT_EQ(host.Handoff(alice, HandoffMessageFor("SHANWICK", "CORVEL", "BAW2")).body, "RXOK||\n");
    const std::vector<std::string> lines = Lines(host.Poll(bob, "CORVEL").body);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("HANDOFF||"); }),
              1);
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("||BAW2||")));
}

std::int64_t Pragma(HostFixture& host, const std::string& name) {
    Transaction tx = host.db->Begin();
    Statement s = tx.Prepare("PRAGMA " + name);
    return s.Step() ? s.Int(0) : -1;
}

// Counts the upload rows straight from the store, or -1 if the query returns no row.
int UploadsKept(HostFixture& host) {
    Transaction tx = host.db->Begin();
    Statement s = tx.Prepare("SELECT count(*) FROM uploads");
    return s.Step() ? static_cast<int>(s.Int(0)) : -1;
}

// Twelve sign-ons at different facilities, 181 seconds apart, each with an upload; only three
// uploads may remain, one per session still live.
TEST_P(StorageRulesTest, UploadsOfEndedSessionsGoWhereverTheAccountSignsOnNext) {
    const std::vector<std::string> ids = AllFacilityIds();
    const std::string upload = UploadOf(1000);
    for (std::size_t i = 0; i < 12; ++i) {
        const std::string token = host.TokenFor("alice", ids[i]);
        host.Poll(token, ids[i], upload);
        host.clock.AdvanceSeconds(181);
    }
    EXPECT_EQ(UploadsKept(host), 3) << "one per live session";
    if (GetParam() != Engine::Sqlite) return;
    const std::int64_t pages = Pragma(host, "page_count");
    // Sign-ons at three more facilities end the last three sessions, so their uploads go and the
    // file must shrink below half its page count.
    for (std::size_t i = 12; i < 15; ++i) host.TokenFor("alice", ids[i]);  // the last three go
    EXPECT_EQ(UploadsKept(host), 0);
    EXPECT_EQ(Pragma(host, "freelist_count"), 0) << "free pages given back";
    EXPECT_LT(Pragma(host, "page_count"), pages / 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, StorageRulesTest, kBothEngines, EngineName);

// Error text is cut to at most 200 bytes without splitting a UTF-8 sequence and is sent in
// Latin-1: 199 A's plus the two-byte é would end at byte 201, so é goes; 198 A's plus é end at
// 200, so é stays as the single byte 0xE9; a three-byte sign after 198 A's would end at 201, so it
// goes.
TEST(ErrorReply, ALongTextIsCutBetweenCharactersAndKeepsItsClosingSeparator) {
    struct Case {
        const char* name;
        std::string text;
        std::string shownStart;  // in Latin-1, as sent
    };
    // 199 A's: one byte short of the cut.
    const std::string a199(199, 'A');
    const Case cases[] = {
        {"plain text", std::string(300, 'A'), std::string(200, 'A')},
        {"a two-byte letter across the cut", a199 + "\xC3\xA9" + "tail", a199},
        {"a two-byte letter ending at the cut", std::string(198, 'A') + "\xC3\xA9" + "tail",
         std::string(198, 'A') + "\xE9"},
        {"a three-byte sign across the cut", std::string(198, 'A') + "\xE2\x82\xAC" + "tail", std::string(198, 'A')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorReply(c.text), "ERROR||" + c.shownStart + "||\n") << c.name;
}

}  // namespace
}  // namespace skua::server::test

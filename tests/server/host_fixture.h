#pragma once
// A service host for tests: a fresh database of either engine, a settable clock,
// controllers with cheap password hashes, and helpers that build the workstation's
// requests the way it sends them (every value percent-encoded). Several instances of the
// host may share one database, as they do behind a load balancer.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "feed/pilot_index.h"
#include "service/host.h"
#include "store/database.h"
#include "engines.h"
#include "support/temp_folder.h"

namespace skua::server::test {

class ManualClock : public HostClock {
public:
    std::int64_t nowMs = 1'700'000'000'000;
    std::int64_t NowMs() const override { return nowMs; }
    void AdvanceSeconds(std::int64_t seconds) { nowMs += seconds * 1000; }
};

// "key=value&..." with every value encoded, keys in the given order.
std::string Query(const std::vector<std::pair<std::string, std::string>>& pairs);

// The lines of a reply body, split at LF (the last, empty piece dropped).
std::vector<std::string> Lines(const std::string& body);

// A handoff message from `sender` to `receiver` for flight `callsign`.
std::string HandoffMessageFor(const std::string& sender, const std::string& receiver, const std::string& callsign);

// The upload of `count` flights named <prefix>0, <prefix>1, ...
std::string UploadOf(int count, const std::string& prefix = "TST");

class HostFixture {
public:
    // `checkCost`: the cost of the password checks of unknown names (the accounts added
    // here are always cheap to check).
    explicit HostFixture(Engine engine = Engine::Sqlite, HostConfig config = {},
                         HashCost checkCost = HashCost::Minimal);
    // Another instance of the host, named `instance`, on the database of `first`, with the
    // same settings and a clock of its own set to the same time.
    HostFixture(const HostFixture& first, const std::string& instance);
    virtual ~HostFixture() = default;

    // Adds a controller who may sign on with `password`.
    void AddController(const std::string& name, const std::string& password = "pebble");
    // (Re)creates the host on the same database, as a restart does.
    void Restart();

    // The request from `address`, straight to the request handling.
    virtual Response Get(const std::string& script, const std::string& query, const std::string& address);
    Response Get(const std::string& script, const std::string& query) { return Get(script, query, source); }
    // The address the requests below come from.
    std::string source = "127.0.0.1";
    Response SignOn(const std::string& name, const std::string& facility, const std::string& password = "pebble",
                    const std::string& version = "1.1.309");
    // Signs on and gives the access token (empty when refused).
    std::string TokenFor(const std::string& name, const std::string& facility);
    Response Poll(const std::string& token, const std::string& facility, const std::string& upload = "");
    Response Handoff(const std::string& token, const std::string& message);

    const std::string& DatabaseLocation() const { return m_storage->database.Location(); }
    const ScratchDatabase& database() const { return m_storage->database; }
    ManualClock clock;
    PilotIndex pilots;
    std::vector<std::string> LogLines();
    std::unique_ptr<Database> db;
    std::unique_ptr<Host> host;

private:
    struct Storage {
        explicit Storage(Engine engine)
            : database(engine, folder.path(), engine == Engine::Postgres ? TestPostgresUri() : "") {}
        skua::test::TempFolder folder;
        ScratchDatabase database;
    };
    std::shared_ptr<Storage> m_storage;
    std::mutex m_logMutex;  // connection threads log too
    std::vector<std::string> m_logLines;
    HostConfig m_config;
};

}  // namespace skua::server::test

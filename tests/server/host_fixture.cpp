/*
 * Builds the test host and the requests it is sent. The free helpers shape query strings, reply
 * lines, flight uploads and handoff messages. HostFixture keeps its scratch database in shared
 * storage, so a second fixture built from the first opens that same database. Restart rebuilds the
 * connection and the Host over that storage. Every request helper ends in Get, which hands a
 * Request straight to Host::Handle.
 */
#include "host_fixture.h"

#include "http/client_address.h"
#include "http/query.h"
#include "security/credentials.h"
#include "store/accounts.h"

namespace skua::server::test {

// Only values are encoded and keys go in as given. No pairs gives an empty string, and only the
// first pair lacks a leading '&', e.g. {{"a","1"},{"b","2"}} gives a=1&b=2.
std::string Query(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string query;
    for (const auto& [key, value] : pairs) query += (query.empty() ? "" : "&") + key + "=" + PercentEncode(value);
    return query;
}

// Interior empty lines are kept and only the piece after a final LF is dropped: "a\n\nb\n" gives
// a, an empty line, then b, and an empty body gives no lines.
std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf = body.find('\n'); lf != std::string::npos; lf = body.find('\n', start)) {
        lines.push_back(body.substr(start, lf - start));
        start = lf + 1;
    }
    if (start < body.size()) lines.push_back(body.substr(start));
    return lines;
}

// The fields after the callsign are fixed, so equal arguments always give identical messages.
std::string HandoffMessageFor(const std::string& sender, const std::string& receiver, const std::string& callsign) {
    return "HANDOFF||" + sender + "||" + receiver + "||" + callsign +
           "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||RESNO NETKI DOGAL||C||AB-CD||EGLL/KJFK||B744||"
           "notes||||";
}

// Every record ends in "::" and differs from the others only in its name. A count of zero or less
// gives an empty upload.
std::string UploadOf(int count, const std::string& prefix) {
    std::string upload;
    for (int i = 0; i < count; ++i)
        upload += prefix + std::to_string(i) +
                  "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||RESNO NETKI DOGAL||C||AB-CD||EGLL/KJFK||B744||"
                  "notes::";
    return upload;
}

HostFixture::HostFixture(Engine engine, HostConfig config, HashCost checkCost)
    : m_storage(std::make_shared<Storage>(engine)), m_config(config) {
    // Crypto is started before the first host is built; the second constructor does not start it
    // again.
    StartCrypto();
    // checkCost replaces whatever cost `config` carried.
    m_config.accountHashCost = checkCost;
    Restart();
}

HostFixture::HostFixture(const HostFixture& first, const std::string& instance)
    : m_storage(first.m_storage), m_config(first.m_config) {
    clock.nowMs = first.clock.nowMs;
    m_config.instance = instance;
    Restart();
}

void HostFixture::Restart() {
    // The host goes before the connection because it was built on *db.
    host.reset();
    db.reset();
    db = Database::Open(DatabaseLocation());
    // The pilot callback copies `pilots` on each call, so pilots added after construction are seen
    // by later requests.
    host = std::make_unique<Host>(
        *db, clock, m_config, [this] { return std::make_shared<const PilotIndex>(pilots); }, nullptr,
        [this](const std::string& line) {
            std::lock_guard lock(m_logMutex);
            m_logLines.push_back(line);
        });
    // Runs on every (re)start; the handoff tests rely on it to offer again handoffs whose delivery
    // was never settled.
    host->RecoverAfterRestart();
}

std::vector<std::string> HostFixture::LogLines() {
    std::lock_guard lock(m_logMutex);
    // Returns a copy taken under the lock.
    return m_logLines;
}

void HostFixture::AddController(const std::string& name, const std::string& password) {
    Transaction tx = db->Begin();
    // Always uses the minimal hash cost, whatever accountHashCost says, stamped with the fixture
    // clock's time, in a transaction of its own.
    PutController(tx, name, HashPassword(password, HashCost::Minimal), clock.NowSeconds());
    tx.Commit();
}

Response HostFixture::Get(const std::string& script, const std::string& query, const std::string& address) {
    return host->Handle(Request{"/Corvel/cgi-php/" + script, query, address, CountedAddress(address)});
}

Response HostFixture::SignOn(const std::string& name, const std::string& facility, const std::string& password,
                             const std::string& version) {
    return Get("clientservice.php",
               Query({{"ver", version}, {"fcid", facility}, {"user", name}, {"auth", ""}, {"pass", password}}));
}

std::string HostFixture::TokenFor(const std::string& name, const std::string& facility) {
    // 6 and 8 strip "AUTH||" and the closing "||": "AUTH||abc||" has size 11 and yields substr(6,
    // 3), which is "abc".
    const std::string first = Lines(SignOn(name, facility).body).front();
    if (!first.starts_with("AUTH||")) return "";
    return first.substr(6, first.size() - 8);
}

Response HostFixture::Poll(const std::string& token, const std::string& facility, const std::string& upload) {
    // Sends an empty user and a fixed password next to the token, at version 1.1.309.
    return Get("clientservice.php", Query({{"ver", "1.1.309"},
                                           {"fcid", facility},
                                           {"user", ""},
                                           {"auth", token},
                                           {"pass", "pebble"},
                                           {"ufds", upload}}));
}

Response HostFixture::Handoff(const std::string& token, const std::string& message) {
    return Get("handoff.php", Query({{"handoff", message}, {"auth", token}}));
}

}  // namespace skua::server::test

// The service host's handling of one poll with a 100-flight upload, without sockets: query
// decoding, upload checks, the storage transaction and the reply.
#include <benchmark/benchmark.h>

#include "http/query.h"
#include "security/credentials.h"
#include "service/host.h"
#include "store/accounts.h"
#include "support/temp_folder.h"

namespace skua::server {

// Times one sign-on-free poll: setup below runs once, and only Handle inside the state loop is
// measured, in microseconds.
static void BM_PollWith100Flights(benchmark::State& state) {
    StartCrypto();
    test::TempFolder folder;
    const auto db = Database::Open((folder.path() / "host.db").string());
    {
        Transaction tx = db->Begin();
        // The account the sign-on below uses; minimal hash cost keeps setup quick.
        PutController(tx, "alice", HashPassword("pebble", HashCost::Minimal), 0);
        tx.Commit();
    }
    HostConfig config;
    config.accountHashCost = HashCost::Minimal;
    // Rate and burst set so high that the thousands of repeated polls from one address are never
    // refused mid-run.
    config.requestsPerSecond = 1e9;
    config.requestBurst = 1e9;
    const SystemHostClock clock;
    Host host(
        *db, clock, config, [] { return nullptr; }, nullptr, [](const std::string&) {});
    const std::string facility = PercentEncode("SHANWICK TRACK C");
    const Response signOn = host.Handle(
        {"/Corvel/cgi-php/clientservice.php", "ver=1.1.309&fcid=" + facility + "&user=alice&pass=pebble", "127.0.0.1", "127.0.0.1"});
    // The reply begins "AUTH||" (6 characters), so the token is read as the next 48 characters.
    const std::string token = signOn.body.substr(6, 48);
    std::string upload;
    for (int i = 0; i < 100; ++i)
        upload += "TST" + std::to_string(i) +
                  "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||RESNO NETKI DOGAL||C||AB-CD||EGLL/KJFK||B744||"
                  "notes::";
    // Built once, so decoding cost is the host's, not the string building's; every iteration
    // re-sends the same 100 flights.
    const Request poll{
        "/Corvel/cgi-php/clientservice.php",
        "ver=1.1.309&fcid=" + facility + "&user=alice&auth=" + token + "&pass=pebble&ufds=" + PercentEncode(upload),
        "127.0.0.1", "127.0.0.1"};
    // DoNotOptimize keeps the returned Response from being discarded unused.
    for (auto _ : state) benchmark::DoNotOptimize(host.Handle(poll));
}
BENCHMARK(BM_PollWith100Flights)->Unit(benchmark::kMicrosecond);

}  // namespace skua::server

// Load run of the service host on loopback: many controllers polling with their flight
// uploads and handing flights to each other, optionally with the host killed and
// restarted in the middle. Bounded in time and count; reports polls a second, latency
// and every handoff that was acknowledged but not delivered, or delivered twice.
//
// With --database naming a PostgreSQL server, the run uses a schema of its own there, and
// --instances 2 starts two host instances on it, as behind a layer-4 load balancer: each
// controller signs on through one instance and polls through the other, and a connection
// whose instance stops answering goes to the next one. --kill-after then kills the first
// instance (SIGKILL) while the second serves on, and starts it again.
//
// Every controller signs on at its own facility id, one of the 114 the sign-on panel can
// form, so at most 114 controllers take part; the host runs with limits per access token
// and per controller high enough for a load run's pace.
//
//   skua_server_load --server build/server/skua-server [--controllers 114] [--flights 100]
//                    [--seconds 5] [--connections 24] [--handoff-every 20] [--kill-after 0]
//                    [--rate 0]   (polls a second; 0: as fast as the host answers)
//                    [--database postgresql://user@host:port/dbname] [--instances 1]
//                    [--positions-every 0] [--feed FEED.json]
//
// --positions-every S: every controller also asks for the network's positions every S
// seconds, as a workstation does every 15 (0: never); --feed gives the host a feed to read.
//
// Exit status 0 when nothing acknowledged was lost, and nothing was delivered twice in a
// run without a kill (after a kill, a handoff whose reply the workstation read just as
// the host died is delivered again; the workstation ignores a callsign it already holds).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include "server/scratch_database.h"
#include "wire/facility_ids.h"
#include "http/query.h"
#include "security/credentials.h"
#include "store/accounts.h"
#include "store/database.h"

namespace {

using namespace skua::server;
using skua::PercentEncode;
using SteadyClock = std::chrono::steady_clock;

struct Options {
    std::string server;
    int controllers = 114;
    int flights = 100;
    double seconds = 5;
    int connections = 24;
    int handoffEvery = 20;
    double killAfter = 0;
    double rate = 0;  // polls a second over all connections; 0: as fast as the host answers
    std::string postgres;  // empty: a SQLite file
    int instances = 1;
    double positionsEvery = 0;  // seconds; 0: no positions requests
    std::string feed;           // the host's --feed; empty: none
};

std::string FacilityOf(int controller) { return skua::AllFacilityIds()[static_cast<std::size_t>(controller)]; }

std::string UploadOf(int controller, int flights) {
    std::string upload;
    for (int f = 0; f < flights; ++f)
        upload += "L" + std::to_string(controller) + "F" + std::to_string(f) +
                  "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||RESNO NETKI DOGAL||C||AB-CD||EGLL/KJFK||B744||"
                  "load run::";
    return upload;
}

int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class HostProcess {
public:
    HostProcess(std::string binary, std::string database, std::string log, int port, std::string feed)
        : m_binary(std::move(binary)), m_database(std::move(database)), m_log(std::move(log)), m_port(port),
          m_instance("load:" + std::to_string(port)), m_feed(std::move(feed)) {}
    ~HostProcess() { Stop(); }

    void Stop() { End(SIGTERM); }
    void Kill() { End(SIGKILL); }
    // Processor time the host processes used, summed over restarts.
    double CpuSeconds() const { return m_cpuSeconds; }

    bool Start() {
        m_pid = ::fork();
        if (m_pid == 0) {
            const int log = ::open(m_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(log, STDERR_FILENO);
            const std::string port = std::to_string(m_port);
            std::vector<const char*> args{m_binary.c_str(), "serve",        "--port",         port.c_str(),
                                          "--database",     m_database.c_str(), "--instance", m_instance.c_str(),
                                          "--token-rate",   "1000",         "--handoff-rate", "1000", "--create"};
            if (!m_feed.empty()) {
                args.push_back("--feed");
                args.push_back(m_feed.c_str());
            }
            args.push_back(nullptr);
            ::execv(m_binary.c_str(), const_cast<char* const*>(args.data()));
            ::_exit(127);
        }
        httplib::Client client("127.0.0.1", m_port);
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (client.Get("/Corvel/cgi-php/search.php?callsign=PING")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    void End(int signal) {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        rusage usage{};
        ::wait4(m_pid, nullptr, 0, &usage);
        m_cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        m_pid = -1;
    }

    double m_cpuSeconds = 0;
    std::string m_binary, m_database, m_log;
    int m_port;
    std::string m_instance;
    std::string m_feed;
    pid_t m_pid = -1;
};

struct Controller {
    std::string facility;
    std::string token;
    std::string pollPath;
    int polls = 0;
    std::string positionsPath;
    SteadyClock::time_point positionsDue;
};

// What every worker records, under one lock (handoffs are far fewer than polls).
struct Ledger {
    std::mutex mutex;
    std::set<std::string> acknowledged;
    std::map<std::string, std::string> receiverOf;  // callsign -> facility it was sent to
    std::map<std::string, int> deliveries;
    int misrouted = 0;
    int unexpectedErrors = 0;
    std::string firstError;
    // Handoff requests sent and not yet answered: the drain waits for them too, so that a
    // handoff acknowledged just as the run ends is still polled for.
    std::atomic<int> handoffsUnderWay{0};

    int Lost() {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(acknowledged.begin(), acknowledged.end(),
                                              [&](const std::string& c) { return !deliveries.contains(c); }));
    }
};

enum Phase { kRunning, kDraining, kStopped };

// Counts a handoff request under way for as long as it lives.
class UnderWay {
public:
    explicit UnderWay(std::atomic<int>& count) : m_count(count) { ++m_count; }
    ~UnderWay() { --m_count; }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;

private:
    std::atomic<int>& m_count;
};

struct WorkerStats {
    std::vector<double> pollMs;
    std::atomic<long> polls{0};
    long failedRequests = 0;
    long positionsRequests = 0;
};

// A keep-alive connection to one instance, moved to the next when its instance stops
// answering, as a layer-4 balancer sends a new connection to a live instance.
class Balanced {
public:
    Balanced(const std::vector<int>& ports, int first) : m_ports(ports), m_at(static_cast<std::size_t>(first)) { Connect(); }
    httplib::Client& client() { return *m_client; }
    void Failed() {
        m_at = (m_at + 1) % m_ports.size();
        Connect();
    }

private:
    void Connect() {
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_ports[m_at % m_ports.size()]);
        m_client->set_keep_alive(true);
        m_client->set_read_timeout(10);
    }
    const std::vector<int>& m_ports;
    std::size_t m_at;
    std::unique_ptr<httplib::Client> m_client;
};

void Work(const Options& options, const std::vector<int>& ports, std::vector<Controller>& controllers, int worker,
          Ledger& ledger, std::atomic<int>& phase, std::atomic<long>& handoffSequence, WorkerStats& stats) {
    Balanced balanced(ports, worker);
    httplib::Client* client = &balanced.client();
    // Paced runs send on a fixed schedule and count latency from the planned send time, so
    // that a slow reply also counts against the requests it held up.
    const auto interval = std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(options.rate > 0 ? options.connections / options.rate : 0.0));
    auto planned = SteadyClock::now();
    while (phase != kStopped) {
        for (std::size_t i = static_cast<std::size_t>(worker); i < controllers.size() && phase != kStopped;
             i += static_cast<std::size_t>(options.connections)) {
            Controller& me = controllers[i];
            if (options.rate > 0) {
                planned += interval;
                std::this_thread::sleep_until(planned);
            }
            const auto start = options.rate > 0 ? planned : SteadyClock::now();
            const httplib::Result poll = client->Get(me.pollPath.c_str());
            if (!poll || poll->status == 503) {
                ++stats.failedRequests;
                balanced.Failed();
                client = &balanced.client();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            stats.pollMs.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
            ++stats.polls;
            {
                std::lock_guard lock(ledger.mutex);
                std::size_t at = 0;
                for (std::size_t lf; (lf = poll->body.find('\n', at)) != std::string::npos; at = lf + 1) {
                    const std::string line = poll->body.substr(at, lf - at);
                    if (line.starts_with("ERROR")) {
                        if (ledger.unexpectedErrors++ == 0) ledger.firstError = line;
                    } else if (line.starts_with("HANDOFF||")) {
                        const std::size_t from = line.find("||", line.find("||", 9) + 2) + 2;
                        const std::string callsign = line.substr(from, line.find("||", from) - from);
                        ++ledger.deliveries[callsign];
                        const auto sent = ledger.receiverOf.find(callsign);
                        if (sent != ledger.receiverOf.end() && sent->second != me.facility) ++ledger.misrouted;
                    }
                }
            }
            if (options.positionsEvery > 0 && phase == kRunning && SteadyClock::now() >= me.positionsDue) {
                me.positionsDue += std::chrono::duration_cast<SteadyClock::duration>(
                    std::chrono::duration<double>(options.positionsEvery));
                const httplib::Result positions = client->Get(me.positionsPath.c_str());
                ++stats.positionsRequests;
                if (!positions || positions->status == 503) {
                    ++stats.failedRequests;
                } else if (!positions->body.starts_with("POSITIONS||")) {
                    std::lock_guard lock(ledger.mutex);
                    if (ledger.unexpectedErrors++ == 0) ledger.firstError = positions->body;
                }
            }
            if (phase != kRunning || ++me.polls % options.handoffEvery != 0) continue;
            // Counted before the phase is read again: either the drain sees it, or it sees
            // the drain and sends nothing.
            const UnderWay underWay(ledger.handoffsUnderWay);
            if (phase != kRunning) continue;
            const std::size_t to =
                (i + 1 + static_cast<std::size_t>(me.polls) % (controllers.size() - 1)) % controllers.size();
            const std::string callsign = "H" + std::to_string(handoffSequence++);
            const std::string message = "HANDOFF||" + me.facility + "||" + controllers[to].facility + "||" + callsign +
                                        "||RESNO||1230||350||82||NETKI||1301||DOGAL||E||0||R||C||AB-CD||EGLL/KJFK||"
                                        "B744||load run||||";
            {
                std::lock_guard lock(ledger.mutex);
                ledger.receiverOf[callsign] = controllers[to].facility;
            }
            const httplib::Result handoff = client->Get(
                ("/Corvel/cgi-php/handoff.php?handoff=" + PercentEncode(message) + "&auth=" + me.token).c_str());
            if (!handoff || handoff->status == 503) {
                ++stats.failedRequests;
                balanced.Failed();
                client = &balanced.client();
                continue;
            }
            std::lock_guard lock(ledger.mutex);
            if (handoff->body.find("RXOK") != std::string::npos) {
                ledger.acknowledged.insert(callsign);
            } else if (ledger.unexpectedErrors++ == 0) {
                ledger.firstError = handoff->body;
            }
        }
    }
}

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--server")
            options.server = value;
        else if (name == "--controllers")
            options.controllers = std::atoi(value);
        else if (name == "--flights")
            options.flights = std::atoi(value);
        else if (name == "--seconds")
            options.seconds = std::atof(value);
        else if (name == "--connections")
            options.connections = std::atoi(value);
        else if (name == "--handoff-every")
            options.handoffEvery = std::atoi(value);
        else if (name == "--kill-after")
            options.killAfter = std::atof(value);
        else if (name == "--rate")
            options.rate = std::atof(value);
        else if (name == "--database")
            options.postgres = value;
        else if (name == "--instances")
            options.instances = std::atoi(value);
        else if (name == "--positions-every")
            options.positionsEvery = std::atof(value);
        else if (name == "--feed")
            options.feed = value;
        else
            return false;
    }
    const int facilities = static_cast<int>(skua::AllFacilityIds().size());
    return !options.server.empty() && options.controllers >= 2 && options.controllers <= facilities &&
           options.connections >= 1 &&
           options.handoffEvery >= 1 && options.seconds > 0 && options.seconds <= 600 && argc % 2 == 1 &&
           options.instances >= 1 && options.instances <= 2 && options.positionsEvery >= 0 && (options.instances == 1 || !options.postgres.empty()) &&
           (options.postgres.empty() || IsPostgresLocation(options.postgres));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: skua_server_load --server PATH [--controllers N] [--flights N] [--seconds S]\n"
                     "       [--connections N] [--handoff-every N] [--kill-after S] [--rate N]\n"
                     "       [--database postgresql://user@host:port/dbname [--instances 2]]\n"
                     "       [--positions-every S] [--feed FEED.json]\n");
        return 2;
    }
    char folderTemplate[] = "/tmp/skua-load-XXXXXX";
    const std::string folder = ::mkdtemp(folderTemplate);
    const skua::server::test::ScratchDatabase scratch(
        options.postgres.empty() ? skua::server::test::Engine::Sqlite : skua::server::test::Engine::Postgres, folder,
        options.postgres);
    const std::string& database = scratch.Location();
    StartCrypto();
    {
        const auto db = Database::Open(database);
        Transaction tx = db->Begin();
        const std::string hash = HashPassword("pebble", HashCost::Minimal);
        for (int c = 0; c < options.controllers; ++c) PutController(tx, "ctrl" + std::to_string(c), hash, 0);
        tx.Commit();
    }
    std::vector<int> ports;
    std::vector<std::unique_ptr<HostProcess>> hosts;
    for (int i = 0; i < options.instances; ++i) {
        ports.push_back(FreePort());
        hosts.push_back(std::make_unique<HostProcess>(options.server, database,
                                                      folder + "/host" + std::to_string(i) + ".log", ports.back(),
                                                      options.feed));
        if (!hosts.back()->Start()) {
            std::fprintf(stderr, "the host did not start; see %s/host%d.log\n", folder.c_str(), i);
            return 1;
        }
    }

    std::vector<Controller> controllers(static_cast<std::size_t>(options.controllers));
    for (int c = 0; c < options.controllers; ++c) {
        // Polled by worker c % connections through instance c % instances: signed on through
        // the other one.
        httplib::Client signOn("127.0.0.1", ports[static_cast<std::size_t>(c + 1) % ports.size()]);
        Controller& me = controllers[static_cast<std::size_t>(c)];
        me.facility = FacilityOf(c);
        const auto reply =
            signOn.Get(("/Corvel/cgi-php/clientservice.php?ver=1.1.309&fcid=" + PercentEncode(me.facility) +
                        "&user=ctrl" + std::to_string(c) + "&auth=&pass=pebble")
                           .c_str());
        if (!reply || !reply->body.starts_with("AUTH||")) {
            std::fprintf(stderr, "sign-on %d failed: %s\n", c, reply ? reply->body.c_str() : "no reply");
            return 1;
        }
        me.token = reply->body.substr(6, reply->body.find("||", 6) - 6);
        me.pollPath = "/Corvel/cgi-php/clientservice.php?ver=1.1.309&fcid=" + PercentEncode(me.facility) +
                      "&user=ctrl" + std::to_string(c) + "&auth=" + me.token +
                      "&pass=pebble&free=" + std::to_string(1000 - options.flights) +
                      "&ufds=" + PercentEncode(UploadOf(c, options.flights));
        me.positionsPath = "/Corvel/cgi-php/positions.php?auth=" + me.token;
    }

    Ledger ledger;
    std::atomic<int> phase{kRunning};
    std::atomic<long> handoffSequence{0};
    std::vector<WorkerStats> stats(static_cast<std::size_t>(options.connections));
    std::vector<std::thread> workers;
    const auto start = SteadyClock::now();
    // The controllers' positions requests spread over the period, as their sign-ons are.
    for (std::size_t c = 0; c < controllers.size(); ++c)
        controllers[c].positionsDue =
            start + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(
                        options.positionsEvery * static_cast<double>(c) / static_cast<double>(controllers.size())));
    for (int w = 0; w < options.connections; ++w)
        workers.emplace_back(Work, std::cref(options), std::cref(ports), std::ref(controllers), w, std::ref(ledger),
                             std::ref(phase), std::ref(handoffSequence), std::ref(stats[static_cast<std::size_t>(w)]));

    const auto runFor = std::chrono::duration<double>(options.seconds);
    bool killed = false;
    if (options.killAfter > 0 && options.killAfter < options.seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(options.killAfter));
        hosts.front()->Kill();
        killed = hosts.front()->Start();
        if (!killed) std::fprintf(stderr, "the host did not restart\n");
    }
    std::this_thread::sleep_until(start + std::chrono::duration_cast<SteadyClock::duration>(runFor));
    const double runSeconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    long runPolls = 0;
    for (const WorkerStats& s : stats) runPolls += s.polls;

    phase = kDraining;
    const auto drainEnd = SteadyClock::now() + std::chrono::seconds(15);
    while ((ledger.handoffsUnderWay > 0 || ledger.Lost() > 0) && SteadyClock::now() < drainEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    phase = kStopped;
    for (std::thread& t : workers) t.join();
    double cpuSeconds = 0;
    for (auto& host : hosts) {
        host->Stop();
        cpuSeconds += host->CpuSeconds();
    }

    std::vector<double> latencies;
    long failed = 0;
    for (const WorkerStats& s : stats) {
        latencies.insert(latencies.end(), s.pollMs.begin(), s.pollMs.end());
        failed += s.failedRequests;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](double p) {
        return latencies.empty() ? 0.0
                                 : latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))];
    };
    int duplicated = 0;
    for (const auto& [callsign, count] : ledger.deliveries) duplicated += count - 1;
    const int lost = ledger.Lost();

    std::printf("controllers %d, flights per upload %d, connections %d, %d instance(s) on %s, run %.1f s%s\n",
                options.controllers, options.flights, options.connections, options.instances,
                options.postgres.empty() ? "SQLite" : "PostgreSQL", runSeconds,
                killed ? ", host killed and restarted" : "");
    std::printf("polls during the run %ld: %.0f polls/s; latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", runPolls,
                static_cast<double>(runPolls) / runSeconds, percentile(0.50), percentile(0.99), percentile(1.0));
    long allPolls = 0;
    for (const WorkerStats& s : stats) allPolls += s.polls;
    std::printf("host processor time %.1f s: %.0f us per poll\n", cpuSeconds,
                cpuSeconds * 1e6 / static_cast<double>(std::max(1L, allPolls)));
    std::printf("handoffs acknowledged %zu, delivered %zu, lost %d, delivered twice %d, misrouted %d\n",
                ledger.acknowledged.size(), ledger.deliveries.size(), lost, duplicated, ledger.misrouted);
    long positionsRequests = 0;
    for (const WorkerStats& s : stats) positionsRequests += s.positionsRequests;
    if (options.positionsEvery > 0)
        std::printf("positions requests %ld: %.1f a second\n", positionsRequests,
                    static_cast<double>(positionsRequests) / runSeconds);
    std::printf("requests without a reply %ld, error replies %d %s\n", failed, ledger.unexpectedErrors,
                ledger.firstError.c_str());
    const bool sound = lost == 0 && ledger.misrouted == 0 && (killed || duplicated == 0) &&
                       (options.killAfter <= 0 || killed) && (killed || ledger.unexpectedErrors == 0);
    std::printf("%s\n", sound ? "1 passed, 0 failed" : "0 passed, 1 failed");
    if (sound)
        std::filesystem::remove_all(folder);
    else
        std::printf("host database and log kept in %s\n", folder.c_str());
    return sound ? 0 : 1;
}

/*
 * Runs the host. It reads and checks the serve options, starts the crypto library, loads TLS when
 * both a certificate and a key are given, checks for the database and opens it. It then builds the
 * optional feed reader and a Host over the database, clock, feed pilots and fix finder, and
 * recovers after a restart. The HTTP server starts before the feed. The main thread waits in
 * sigwait for SIGINT or SIGTERM, then stops the server. Exit status 2 marks bad options, and 1 a
 * start-up or store failure.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <memory>

#include <pthread.h>
#include <unistd.h>

#include "commands/commands.h"
#include "core/version.h"
#include "feed/feed_source.h"
#include "feed/nav_route_reader.h"
#include "feed/waypoint_fix_finder.h"
#include "http/http_server.h"
#include "http/tls_context.h"
#include "log_sink.h"
#include "protocol/program_version.h"
#include "security/credentials.h"
#include "service/host.h"
#include "wire/result.h"

namespace skua::server {
namespace {

// SIGINT and SIGTERM are taken by the main thread alone, with sigwait, so that every
// thread started afterwards leaves them blocked.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the signal mask of the thread that creates them, so this must run before any
    // thread starts; ServeCommand calls it first.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The machine's name: with the port, the default name of an instance, which stays the same
// when it starts again.
std::string ThisMachine() {
    char name[256] = {};
    // gethostname is given one byte less than the zeroed buffer, so the last byte always ends the
    // string even when the name is cut short.
    return ::gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string("localhost");
}

// The option's value as a number, or nullopt when it is not one.
std::optional<double> NumberOption(const CommandLine& line, const std::string& name, const std::string& fallback) {
    const std::string text = line.Option(name, fallback);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the first unused character, so "80x" fails. Empty text is refused on
    // its own, because end would sit on its terminator. "1e3" parses as 1000.
    if (text.empty() || *end != '\0') return std::nullopt;
    return value;
}

// What `serve` takes from its command line: how to listen, and how the host behaves.
struct ServeSettings {
    ServerOptions listening;
    HostConfig host;
    std::chrono::seconds feedRefresh = kDefaultFeedRefresh;
};

Result<ServeSettings> ReadServeSettings(const CommandLine& line) {
    ServeSettings settings;
    ServerOptions& options = settings.listening;
    HostConfig& config = settings.host;
    options.address = line.Option("address", "127.0.0.1");
    const std::optional<double> port = NumberOption(line, "port", "8088");
    // The port must be a whole number from 0 to 65535; "8080.5" fails the comparison with its
    // cast.
    if (!port || *port < 0 || *port > 65535 || *port != static_cast<int>(*port))
        return Failure{"--port needs a port number"};
    options.port = static_cast<int>(*port);
    const std::optional<ProgramVersion> newest = ParseProgramVersion(line.Option("newest-version", VersionText()));
    if (!newest) return Failure{"--newest-version needs a version such as 1.1.309"};
    config.newestVersion = *newest;
    const std::optional<double> rate = NumberOption(line, "token-rate", "10");
    if (!rate || *rate < 1) return Failure{"--token-rate needs a number of requests a second, 1 or more"};
    config.requestsPerSecond = *rate;
    // The burst is twice the rate: the default of 10 a second allows 20.
    config.requestBurst = 2 * *rate;
    const std::optional<double> handoffRate = NumberOption(line, "handoff-rate", "1");
    if (!handoffRate || *handoffRate <= 0)
        return Failure{"--handoff-rate needs a number of handoffs a second, above 0"};
    config.handoffsPerSecond = *handoffRate;
    // Handoffs may burst to five times their rate, which may be a fraction: 0.2 a second allows a
    // burst of 1.
    config.handoffBurst = 5 * *handoffRate;
    // The default uses the port as given, not the one the server ends up listening on.
    config.instance = line.Option("instance", ThisMachine() + ":" + std::to_string(options.port));
    const std::optional<double> refresh =
        NumberOption(line, "feed-refresh", std::to_string(kDefaultFeedRefresh.count()));
    // The refresh must be whole seconds from kShortestFeedRefresh to 86400, a day; "7.5" fails.
    if (!refresh || *refresh < static_cast<double>(kShortestFeedRefresh.count()) || *refresh > 86400 ||
        *refresh != static_cast<int>(*refresh))
        return Failure{"--feed-refresh needs a whole number of seconds, " +
                       std::to_string(kShortestFeedRefresh.count()) + " or more"};
    settings.feedRefresh = std::chrono::seconds(static_cast<int>(*refresh));
    // --trusted-proxy may be given more than once, and every value is kept in the order given.
    for (const std::string& proxy : line.Values("trusted-proxy")) options.trustedProxies.push_back(proxy);
    return settings;
}

}  // namespace

int ServeCommand(const CommandLine& line) {
    const sigset_t stopSignals = StopSignals();
    const LogSink log = StderrLog();
    const Result<ServeSettings> settings = ReadServeSettings(line);
    if (!settings) {
        std::fprintf(stderr, "skua-server: %s\n", settings.reason().c_str());
        return 2;
    }
    const ServerOptions& options = settings->listening;
    const HostConfig& config = settings->host;
    if (!StartCrypto()) {
        log("Cannot start the crypto library");
        return 1;
    }

    std::unique_ptr<TlsContext> tls;
    const std::string cert = line.Option("cert", "");
    const std::string key = line.Option("key", "");
    // A certificate without a key, or a key without a certificate, is refused. With neither, the
    // server serves plain HTTP.
    if (cert.empty() != key.empty()) {
        std::fprintf(stderr, "skua-server: --cert and --key go together\n");
        return 2;
    }
    if (!cert.empty()) {
        Result<std::unique_ptr<TlsContext>> loaded = TlsContext::Load(cert, key);
        if (!loaded) {
            log(loaded.reason());
            return 1;
        }
        tls = std::move(loaded).value();
    }

    const std::string databasePath = line.Option("database", kDefaultDatabase);
    if (const Status present = CheckDatabasePresent(databasePath, line.flags.contains("create")); !present) {
        std::fprintf(stderr, "skua-server: %s\n", present.reason().c_str());
        return 1;
    }
    try {
        const std::unique_ptr<Database> db = Database::Open(databasePath);
        std::unique_ptr<FeedSource> feed;
        if (const std::string location = line.Option("feed", ""); !location.empty()) {
            // ForRefresh caps each read at one refresh period, so reads cannot pile up behind the
            // timer.
            feed = std::make_unique<FeedSource>(location, settings->feedRefresh, log,
                                                FeedLimits::ForRefresh(settings->feedRefresh), NavRouteEntryReader());
        } else {
            log("No network feed given: callsign searches find nothing");
        }
        // feed is captured by reference and declared before host and server. It is therefore
        // destroyed after them and stays valid while they can call this.
        const PilotSource pilots = [&feed]() -> std::shared_ptr<const PilotIndex> {
            return feed ? feed->Pilots() : nullptr;
        };
        const SystemHostClock clock;
        const WaypointFixFinder fixes;
        // clock, fixes and db are passed by reference or address, so they are declared first and
        // outlive host.
        Host host(*db, clock, config, pilots, &fixes, log);
        // Runs before the server starts, so no request reaches the host before recovery ends.
        host.RecoverAfterRestart();

        HttpServer server(
            options, [&host](const Request& request) { return host.Handle(request); }, tls.get(),
            [&host](std::string_view headStart) { return host.CheckLargeHead(headStart); });
        if (const Status started = server.Start(); !started) {
            log(started.reason());
            return 1;
        }
        // Listening first: a slow feed keeps no controller from signing on, and searches
        // find nothing until its first read.
        if (feed) feed->Start();
        log(std::string("Serving on ") + (tls ? "https://" : "http://") + options.address + ":" +
            std::to_string(server.Port()) + " as instance " + config.instance + " with database " + databasePath);
        int signal = 0;
        // Blocks until SIGINT or SIGTERM. StopSignals blocked both, so they wait here instead of
        // ending the process.
        sigwait(&stopSignals, &signal);
        log("Stopping");
        // After the server stops, the locals are destroyed in reverse order, and the feed's
        // destructor ends any read under way.
        server.Stop();
    } catch (const StoreError& e) {
        log(e.what());
        return 1;
    }
    return 0;
}

}  // namespace skua::server

#pragma once
// The network's public data feed, read from a file or an http(s) URL in a background
// thread, at once and then every refresh period. A read that fails keeps the pilots of the
// last good one.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "feed/pilot_index.h"
#include "feed/route_entries.h"
#include "log_sink.h"
#include "wire/result.h"

namespace skua::server {

// How large one read of the feed may be, and over HTTP(S) how long; a read past any of
// them fails and the pilots of the last good read stay.
struct FeedLimits {
    std::chrono::milliseconds connect{10000};  // to open the connection
    std::chrono::milliseconds silence{30000};  // with no data moving
    // From the request to the whole body, redirects included, however steadily data
    // trickles in.
    std::chrono::milliseconds total{60000};
    // Refused as soon as the announced length or the bytes received pass it.
    std::size_t maxBytes = 64u << 20;

    // The limits of a feed read every `refresh`: a read never takes longer than the period,
    // so reads never pile up.
    static FeedLimits ForRefresh(std::chrono::seconds refresh);
};

// The shortest refresh period the host takes, and the one it reads at unless told.
inline constexpr std::chrono::seconds kShortestFeedRefresh{5};
inline constexpr std::chrono::seconds kDefaultFeedRefresh{15};

class FeedSource {
public:
    // `location`: a file path, or a URL beginning with "http://" or "https://". Each read
    // reads the routes of the pilots in the North Atlantic box with `routes` when given.
    FeedSource(std::string location, std::chrono::seconds refresh, LogSink log, FeedLimits limits,
               RouteEntryReader routes = {});
    // Ends a read under way at once.
    ~FeedSource();
    FeedSource(const FeedSource&) = delete;
    FeedSource& operator=(const FeedSource&) = delete;

    // Reads the feed now; false (and logged) when it cannot be read.
    bool Refresh();
    // Reads in the background, at once and then every refresh period, until destroyed.
    void Start();
    // The pilots of the last good read; an empty index before the first one.
    std::shared_ptr<const PilotIndex> Pilots() const;

private:
    Result<std::string> Fetch() const;

    std::string m_location;
    std::chrono::seconds m_refresh;
    LogSink m_log;
    FeedLimits m_limits;
    std::optional<RouteEntries> m_routes;  // the reading thread's alone
    mutable std::mutex m_mutex;
    std::shared_ptr<const PilotIndex> m_pilots;
    bool m_readOnce = false;  // a read has succeeded (only the reading thread uses it)
    std::condition_variable m_wake;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

}  // namespace skua::server

#pragma once
// The network's public data feed, read from a file or an http(s) URL and read again
// every refresh period in a background thread. A read that fails keeps the pilots of
// the last good one.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "feed/pilot_index.h"
#include "log_sink.h"

namespace skua::server {

class FeedSource {
public:
    // `location`: a file path, or a URL beginning with "http://" or "https://".
    FeedSource(std::string location, std::chrono::seconds refresh, LogSink log);
    ~FeedSource();
    FeedSource(const FeedSource&) = delete;
    FeedSource& operator=(const FeedSource&) = delete;

    // Reads the feed now; false (and logged) when it cannot be read.
    bool Refresh();
    // Reads now, then keeps reading every refresh period until destroyed.
    void Start();
    // The pilots of the last good read; an empty index before the first one.
    std::shared_ptr<const PilotIndex> Pilots() const;

private:
    std::string Fetch(std::string& error) const;

    std::string m_location;
    std::chrono::seconds m_refresh;
    LogSink m_log;
    mutable std::mutex m_mutex;
    std::shared_ptr<const PilotIndex> m_pilots;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace skua::server

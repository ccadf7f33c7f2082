#include "feed/feed_source.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <httplib.h>

namespace skua::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kMostRedirects = 5;
constexpr auto kGlance = 50ms;

std::string SecondsText(std::chrono::milliseconds time) {
    std::ostringstream text;
    text << std::chrono::duration<double>(time).count();
    return text.str();
}

std::string MebibytesText(std::size_t bytes) {
    std::ostringstream text;
    text << static_cast<double>(bytes) / (1024.0 * 1024.0);
    return text.str();
}

// Read in one piece into a string of the file's size: the feed's text is the largest thing
// a read holds, and it is held once.
Result<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Failure{"cannot open " + path};
    const std::streamoff size = file.tellg();
    if (size < 0) return Failure{"cannot read " + path};
    if (static_cast<std::size_t>(size) > maxBytes) return Failure{"feed file too large"};
    std::string text(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(text.data(), size)) return Failure{"cannot read " + path};
    return text;
}

// Stops a client's request from a thread of its own once the deadline has passed or the
// read is cancelled: the only way to end a read that a server keeps alive a byte at a
// time. A stop that comes before the request has its connection does nothing, so it is
// repeated until the request ends.
class Watchdog {
public:
    Watchdog(httplib::Client& client, SteadyClock::time_point deadline, const std::atomic<bool>& cancelled)
        : m_thread([this, &client, deadline, &cancelled] {
              std::unique_lock lock(m_mutex);
              // Cancelling is seen within a glance, so that the host stops at once.
              while (SteadyClock::now() < deadline && !cancelled) {
                  const auto glance = std::min(deadline, SteadyClock::now() + kGlance);
                  if (m_wake.wait_until(lock, glance, [this] { return m_done; })) return;
              }
              m_fired = true;
              do {
                  lock.unlock();
                  client.stop();
                  lock.lock();
              } while (!m_wake.wait_for(lock, 50ms, [this] { return m_done; }));
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool Fired() {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;  // last: it starts once the rest is ready
};

struct Reply {
    int status = 0;
    std::string location;  // where a redirect points
    std::string body;
};

// One GET of `url` within the limits, a redirect not followed.
Result<Reply> GetOnce(const std::string& url, const FeedLimits& limits, SteadyClock::time_point deadline,
                      const std::atomic<bool>& cancelled) {
    Reply reply;
    const std::size_t pathStart = url.find('/', url.find("://") + 3);
    httplib::Client client(url.substr(0, pathStart));
    client.set_connection_timeout(limits.connect);
    client.set_read_timeout(limits.silence);
    bool tooLarge = false;
    Watchdog watchdog(client, deadline, cancelled);
    const auto result = client.Get(
        pathStart == std::string::npos ? "/" : url.substr(pathStart),
        [&](const httplib::Response& head) {
            const std::string announced = head.get_header_value("Content-Length");
            const unsigned long long length = std::strtoull(announced.c_str(), nullptr, 10);
            tooLarge = !announced.empty() && length > limits.maxBytes;
            // Received into a body of its final size, not one grown by doubling.
            if (!tooLarge && head.status == 200) reply.body.reserve(static_cast<std::size_t>(length));
            return !tooLarge;
        },
        [&](const char* data, std::size_t length) {
            tooLarge = length > limits.maxBytes - reply.body.size();
            if (!tooLarge) reply.body.append(data, length);
            return !tooLarge && !cancelled;
        });
    if (cancelled) return Failure{"the host is stopping"};
    if (watchdog.Fired()) return Failure{"no complete reply within " + SecondsText(limits.total) + " s"};
    if (tooLarge) return Failure{"larger than " + MebibytesText(limits.maxBytes) + " MiB"};
    if (!result) return Failure{httplib::to_string(result.error())};
    reply.status = result->status;
    reply.location = result->get_header_value("Location");
    return reply;
}

// The address a redirect's Location names, absolute or relative to `base`.
std::string Resolve(const std::string& base, const std::string& location) {
    if (location.starts_with("http://") || location.starts_with("https://")) return location;
    const std::size_t hostStart = base.find("://") + 3;
    if (location.starts_with("//")) return base.substr(0, hostStart - 2) + location;
    if (location.starts_with("/")) return base.substr(0, base.find('/', hostStart)) + location;
    const std::size_t lastSlash = base.rfind('/');
    return (lastSlash < hostStart ? base + "/" : base.substr(0, lastSlash + 1)) + location;
}

bool IsRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The whole read, redirects included, within one total time.
Result<std::string> ReadUrl(const std::string& url, const FeedLimits& limits, const std::atomic<bool>& cancelled) {
    const SteadyClock::time_point deadline = SteadyClock::now() + limits.total;
    std::string location = url;
    for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
        Result<Reply> reply = GetOnce(location, limits, deadline, cancelled);
        if (!reply) return Failure{"cannot fetch " + location + ": " + reply.reason()};
        if (IsRedirect(reply->status) && !reply->location.empty()) {
            location = Resolve(location, reply->location);
            continue;
        }
        if (reply->status != 200)
            return Failure{"fetching " + location + " gave HTTP status " + std::to_string(reply->status)};
        return std::move(reply).value().body;
    }
    return Failure{"cannot fetch " + url + ": more than " + std::to_string(kMostRedirects) + " redirects"};
}

}  // namespace

FeedLimits FeedLimits::ForRefresh(std::chrono::seconds refresh) {
    FeedLimits limits;
    limits.connect = std::min<std::chrono::milliseconds>(limits.connect, refresh);
    limits.silence = std::min<std::chrono::milliseconds>(limits.silence, refresh);
    limits.total = refresh;
    return limits;
}

FeedSource::FeedSource(std::string location, std::chrono::seconds refresh, LogSink log, FeedLimits limits,
                       RouteEntryReader routes)
    : m_location(std::move(location)),
      m_refresh(refresh),
      m_log(std::move(log)),
      m_limits(limits),
      m_pilots(std::make_shared<PilotIndex>()) {
    if (routes) m_routes.emplace(std::move(routes));
}

FeedSource::~FeedSource() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

Result<std::string> FeedSource::Fetch() const {
    const bool url = m_location.starts_with("http://") || m_location.starts_with("https://");
    return url ? ReadUrl(m_location, m_limits, m_stopping) : ReadFile(m_location, m_limits.maxBytes);
}

bool FeedSource::Refresh() {
    auto index = std::make_shared<PilotIndex>();
    Status read;
    {
        // The text goes as soon as it is read: the pilots are all that stays.
        const Result<std::string> text = Fetch();
        read = text ? ReadNetworkFeed(text.value(), *index) : Status(Failure{text.reason()});
    }
    if (!read) {
        if (!m_stopping) m_log("Network feed not read: " + read.reason());
        return false;
    }
    index->SetBoxPositions(BoxPositions(*index, m_routes ? &*m_routes : nullptr));
    const std::size_t pilots = index->Size();
    {
        std::lock_guard lock(m_mutex);
        m_pilots = std::move(index);
    }
    // The operator learns when searches and positions begin to answer.
    if (!m_readOnce) m_log("Network feed read: " + std::to_string(pilots) + " pilots");
    m_readOnce = true;
    return true;
}

void FeedSource::Start() {
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        do {
            lock.unlock();
            Refresh();
            lock.lock();
        } while (!m_wake.wait_for(lock, m_refresh, [this] { return m_stopping.load(); }));
    });
}

std::shared_ptr<const PilotIndex> FeedSource::Pilots() const {
    std::lock_guard lock(m_mutex);
    return m_pilots;
}

}  // namespace skua::server

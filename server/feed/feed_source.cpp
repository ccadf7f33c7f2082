#include "feed/feed_source.h"

#include <fstream>
#include <sstream>

#include <httplib.h>

namespace skua::server {
namespace {

constexpr std::size_t kLargestFeedBytes = 64u << 20;

std::string ReadFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return "";
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (text.str().size() > kLargestFeedBytes) error = "feed file too large";
    return text.str();
}

std::string ReadUrl(const std::string& url, std::string& error) {
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    const std::string origin = url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    httplib::Client client(origin);
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    client.set_follow_location(true);
    std::string body;
    const auto result = client.Get(path.c_str(), [&](const char* data, std::size_t length) {
        body.append(data, length);
        return body.size() <= kLargestFeedBytes;
    });
    if (!result) {
        error = "cannot fetch " + url + ": " + httplib::to_string(result.error());
        return "";
    }
    if (result->status != 200) error = "fetching " + url + " gave HTTP status " + std::to_string(result->status);
    return body;
}

}  // namespace

FeedSource::FeedSource(std::string location, std::chrono::seconds refresh, LogSink log)
    : m_location(std::move(location)),
      m_refresh(refresh),
      m_log(std::move(log)),
      m_pilots(std::make_shared<PilotIndex>()) {}

FeedSource::~FeedSource() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::string FeedSource::Fetch(std::string& error) const {
    const bool url = m_location.starts_with("http://") || m_location.starts_with("https://");
    return url ? ReadUrl(m_location, error) : ReadFile(m_location, error);
}

bool FeedSource::Refresh() {
    std::string error;
    const std::string text = Fetch(error);
    auto index = std::make_shared<PilotIndex>();
    if (error.empty()) error = ReadNetworkFeed(text, *index);
    if (!error.empty()) {
        m_log("Network feed not read: " + error);
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_pilots = std::move(index);
    return true;
}

void FeedSource::Start() {
    Refresh();
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, m_refresh, [this] { return m_stopping; })) {
            lock.unlock();
            Refresh();
            lock.lock();
        }
    });
}

std::shared_ptr<const PilotIndex> FeedSource::Pilots() const {
    std::lock_guard lock(m_mutex);
    return m_pilots;
}

}  // namespace skua::server

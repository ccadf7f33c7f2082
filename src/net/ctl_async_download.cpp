/*
 * Keeps the keys of downloads started through the transport and relays the transport's progress
 * and completion callbacks to the handlers set on the component. The key list is what
 * CancelDownload and CancelDownloads work from. ReadComplete drops a key only after the Finished
 * handler has run.
 */
#include "ctl_async_download.h"

#include <algorithm>

namespace skua {

ctl_AsyncDownload::~ctl_AsyncDownload() {
    // The tracked downloads are cancelled first. CancelAll then covers those started again from a
    // Finished handler, which the list no longer holds.
    CancelDownloads();
    m_transport.CancelAll(*this);
}

void ctl_AsyncDownload::CancelDownloads() {
    while (!m_current.empty()) CancelDownload(m_current.front());
}

void ctl_AsyncDownload::Download(const std::string& xurl) {
    m_transport.Start(xurl, *this);
    // The transport is started even for a key already in the list; the list still holds that key
    // once.
    if (std::find(m_current.begin(), m_current.end(), xurl) == m_current.end()) m_current.push_back(xurl);
}

void ctl_AsyncDownload::CancelDownload(const std::string& xurl) {
    if (std::find(m_current.begin(), m_current.end(), xurl) == m_current.end()) return;
    m_transport.Cancel(xurl, *this);
    Remove(xurl);
}

void ctl_AsyncDownload::Remove(const std::string& key) {
    if (auto it = std::find(m_current.begin(), m_current.end(), key); it != m_current.end()) m_current.erase(it);
}

void ctl_AsyncDownload::ReadProgress(const AsyncProperty& prop) {
    if (m_progress) m_progress(ProgressPercent(prop), prop);
}

// The event first, then the removal: a handler may start the same URL again, and that
// download then runs without an entry of its own.
void ctl_AsyncDownload::ReadComplete(const AsyncProperty& prop) {
    const std::string key = prop.PropertyName;
    if (m_finished) m_finished(prop);
    Remove(key);
}

float ProgressPercent(const AsyncProperty& prop) {
    // An unknown length (BytesMax below 1) gives 0 instead of a division by zero. For example, 512
    // of 2048 bytes gives 25.
    if (prop.BytesMax < 1) return 0.0f;
    return static_cast<float>(static_cast<double>(prop.BytesRead) / static_cast<double>(prop.BytesMax) * 100.0);
}

}  // namespace skua

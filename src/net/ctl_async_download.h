#pragma once
// The download component: fetches URLs in the background, keeps the list of downloads that
// are under way, and reports each one's progress and outcome through its two events. It
// knows nothing of the replies; the handler of each instance reads them.
#include <functional>
#include <string>
#include <vector>

#include "core/download_port.h"

namespace skua {

class ctl_AsyncDownload : private DownloadSink {
public:
    using ProgressHandler = std::function<void(float percent, const AsyncProperty& prop)>;
    using FinishedHandler = std::function<void(const AsyncProperty& prop)>;

    explicit ctl_AsyncDownload(DownloadTransport& transport) : m_transport(transport) {}
    // Teardown: cancels every pending download, also those started from inside Finished
    // that the list no longer tracks, so no event reaches a component that is gone.
    ~ctl_AsyncDownload() override;
    ctl_AsyncDownload(const ctl_AsyncDownload&) = delete;
    ctl_AsyncDownload& operator=(const ctl_AsyncDownload&) = delete;

    void OnProgress(ProgressHandler handler) { m_progress = std::move(handler); }
    void OnFinished(FinishedHandler handler) { m_finished = std::move(handler); }

    // Starts a download of `xurl` and returns at once; `xurl` is also its key. A key already
    // in the list stays there once.
    void Download(const std::string& xurl);
    // Cancels the download with this key and takes it out of the list; an unknown key or a
    // download that already ended is ignored.
    void CancelDownload(const std::string& xurl);
    // Cancels every download under way: nothing more is heard of any of them.
    void CancelDownloads();

    // Keys of the downloads started and neither finished nor cancelled, oldest first.
    const std::vector<std::string>& CurrentDownloads() const { return m_current; }

private:
    void ReadProgress(const AsyncProperty& prop) override;
    void ReadComplete(const AsyncProperty& prop) override;
    void Remove(const std::string& key);

    DownloadTransport& m_transport;
    std::vector<std::string> m_current;
    ProgressHandler m_progress;
    FinishedHandler m_finished;
};

// The progress figure: BytesRead / BytesMax × 100, or 0 when the length is not known.
float ProgressPercent(const AsyncProperty& prop);

}  // namespace skua

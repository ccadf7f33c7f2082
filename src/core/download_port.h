#pragma once
// The port through which every network exchange of the workstation runs: a GET of a whole
// URL, answered later by events on the user-interface thread. The Qt layer implements it
// over its network access; the tests answer the requests themselves.
#include <cstdint>
#include <string>

namespace skua {

// Where a read stands.
enum class DownloadStatus : std::uint8_t {
    Error,      // the read failed; Status says why
    Receiving,  // part of the body is in (progress events)
    Complete,   // the whole body arrived
};

// One download as its events describe it.
struct AsyncProperty {
    std::string PropertyName;  // the key of the download: the URL it was started with
    DownloadStatus StatusCode = DownloadStatus::Error;
    std::string Status;        // readable outcome, e.g. "HTTP 404 Not Found"
    std::string Value;         // the reply body, raw bytes
    int64_t BytesRead = 0;
    int64_t BytesMax = 0;      // 0 when the server did not announce the length
};

// Receives the events of the reads started for it.
class DownloadSink {
public:
    virtual ~DownloadSink() = default;
    virtual void ReadProgress(const AsyncProperty& prop) = 0;
    // Once per read that was not cancelled, successful or not.
    virtual void ReadComplete(const AsyncProperty& prop) = 0;
};

class DownloadTransport {
public:
    virtual ~DownloadTransport() = default;
    // Starts a GET of `url`, always fetched from the server, never from a cache. Returns at
    // once; the events come later, never from inside this call. A URL already pending for
    // the same sink runs a second read beside the first.
    virtual void Start(const std::string& url, DownloadSink& sink) = 0;
    // Stops every pending read of `url` for `sink`; a stopped read raises no more events.
    // Nothing pending is not an error.
    virtual void Cancel(const std::string& url, DownloadSink& sink) = 0;
    // Stops every pending read for `sink`, before the sink goes away.
    virtual void CancelAll(DownloadSink& sink) = 0;
};

}  // namespace skua

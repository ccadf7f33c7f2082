#pragma once
// A handler test of the network link: a context on fake ports, with one downloader over
// the fake transport for the handlers that send requests.
#include "../support/context_fixture.h"
#include "net/ctl_async_download.h"

namespace skua::test {

struct NetFixture : ContextFixture {
    ctl_AsyncDownload adl{fakes.downloads};

    // The reply body of a completed request.
    AsyncProperty Reply(const std::string& body, const std::string& url = "http://127.0.0.1:8088/x") {
        return {url, DownloadStatus::Complete, "Complete", body, 0, 0};
    }
    AsyncProperty Failure(const std::string& status) { return {"http://127.0.0.1:8088/x", DownloadStatus::Error, status, {}, 0, 0}; }
};

}  // namespace skua::test

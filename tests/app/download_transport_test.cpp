// The download component over Qt's network access, against real servers on the loopback
// interface.
#include "app/qt_download_transport.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "../support/core_app.h"
#include "../support/hostile_pages.h"
#include "../support/temp_folder.h"
#include "loopback_server.h"
#include "net/ctl_async_download.h"

namespace skua {
namespace {

using namespace std::chrono_literals;

// Every fixture and check in this file reaches the application through here, so the recorder's
// thread test compares against the same application thread the tests run on.
QCoreApplication& App() { return test::CoreApp(); }

// The longest a test waits for finished events: 15 s, far above the fixture's 2 s total limit, so
// a limit case fails by its status text rather than by running out of time.
constexpr int kWaitMs = 15000;
// The body /tracks serves, two lines each ending in a newline; a complete download must return it
// byte for byte.
const std::string kTracks = "A ERAKA 6020 6130 6140 6050 MOATT LOMTA\nB GOMUP 5920 6030\n";

// Puts every route the tests ask for on a given server, plain or TLS, and hands it back for a
// LoopbackServer to run. hugeSent is passed on to the hostile pages, so a caller can read
// afterwards how much they wrote; the default gives each call a counter of its own.
std::unique_ptr<httplib::Server> TrackServer(
    std::unique_ptr<httplib::Server> server,
    std::shared_ptr<std::atomic<int64_t>> hugeSent = std::make_shared<std::atomic<int64_t>>(0)) {
    server->Get("/tracks", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kTracks, "text/plain");
    });
    server->Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // The provider is called once per chunk, so the count lives in a shared_ptr the lambda
        // copies: call 0 writes "part one\n", call 1 "part two\n", call 2 ends the body, which
        // therefore goes out with no announced length.
        auto parts = std::make_shared<int>(0);
        res.set_chunked_content_provider("text/plain", [parts](size_t, httplib::DataSink& sink) {
            if (*parts == 2) {
                sink.done();
                return true;
            }
            const std::string part = *parts == 0 ? "part one\n" : "part two\n";
            ++*parts;
            return sink.write(part.data(), part.size());
        });
    });
    server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("Not here", "text/plain");
    });
    server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // set_content announces the length up front, 5 * 1024 * 1024 = 5242880 bytes, already over
        // the fixture's 4 MiB cap of 4194304.
        res.set_content(std::string(5 * 1024 * 1024, 'x'), "text/plain");
    });
    server->Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        // Each call writes one 64 KiB block and adds it to sent, so the provider ends the body by
        // itself after 1024 blocks.
        auto sent = std::make_shared<size_t>(0);
        res.set_chunked_content_provider("text/plain", [sent](size_t, httplib::DataSink& sink) {
            if (*sent >= 64u * 1024 * 1024) {  // stops by itself should the reader never hang up
                sink.done();
                return true;
            }
            const std::string block(64 * 1024, 'y');
            *sent += block.size();
            return sink.write(block.data(), block.size());
        });
    });
    // hugeSent is moved here, so the counter a test reads is the one these pages add to.
    test::AddHostilePages(*server, std::move(hugeSent), 1500ms);  // held back past the silence limit of 1 s
    // One counter for all requests to this server, so successive /count replies are "1", "2" and
    // so on, which lets a test tell two reads of the same address apart.
    auto counter = std::make_shared<std::atomic<int>>(0);
    server->Get("/count", [counter](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::to_string(++*counter), "text/plain");
    });
    return server;
}

// One component over a transport, recording its events and where they arrived.
struct Recorder {
    // Both callbacks capture this, so a recorder must stay where it was built while its downloads
    // run. onUiThread starts true and is and-ed on every event, so a single event on another
    // thread leaves it false for good.
    explicit Recorder(DownloadTransport& transport) : adl(transport) {
        adl.OnProgress([this](float percent, const AsyncProperty&) {
            percents.push_back(percent);
            onUiThread = onUiThread && QThread::currentThread() == App().thread();
        });
        adl.OnFinished([this](const AsyncProperty& p) {
            finished.push_back(p);
            onUiThread = onUiThread && QThread::currentThread() == App().thread();
        });
    }
    // qWaitFor runs the Qt event loop while it polls, which is what delivers the transport's
    // events to the callbacks; it returns false if fewer than count have arrived after kWaitMs.
    bool WaitForFinished(size_t count) {
        return QTest::qWaitFor([&] { return finished.size() >= count; }, kWaitMs);
    }
    ctl_AsyncDownload adl;
    std::vector<AsyncProperty> finished;
    std::vector<float> percents;
    bool onUiThread = true;
};

// Members are built in declaration order (application, server, transport) and destroyed in
// reverse, so the transport goes before the server it talks to.
struct DownloadTransportTest : ::testing::Test {
    // The server's port is -1 when binding failed; every test here needs a live server.
    void SetUp() override { ASSERT_TRUE(http.ok()); }
    std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(http.port()) + path; }

    QCoreApplication& app = App();  // before any network object
    test::LoopbackServer http{TrackServer(std::make_unique<httplib::Server>())};
    // Short limits, so a test of them takes seconds; the cap as the workstation has it.
    QtDownloadTransport transport{DownloadLimits{.silence = 1s, .total = 2s, .maxBodyBytes = 4 * 1024 * 1024}};
};

// Each case gets a fresh recorder over the one shared transport, so a zero PendingCount after each
// case shows its request was let go before the next begins. For a complete download the body is
// compared, for an error the status text.
TEST_F(DownloadTransportTest, EachOutcomeEndsInOneFinishedEventOnTheUserInterfaceThread) {
    // silent listens but never reads or answers; closed has given its socket up, so connecting to
    // its port is refused.
    test::SilentPort silent(true), closed(false);
    auto at = [](const test::SilentPort& p) { return "http://127.0.0.1:" + std::to_string(p.port()) + "/x"; };
    struct Case {
        const char* name;
        std::string url;
        DownloadStatus status;
        std::string bodyOrStatus;
    } cases[] = {
        {"normal reply", Url("/tracks"), DownloadStatus::Complete, kTracks},
        {"length not announced", Url("/chunked"), DownloadStatus::Complete, "part one\npart two\n"},
        {"page not found", Url("/missing"), DownloadStatus::Error, "HTTP 404 Not Found"},
        {"body over the cap, length announced", Url("/big"), DownloadStatus::Error, "Reply larger than 4 MiB"},
        {"body over the cap, length not announced", Url("/big-chunked"), DownloadStatus::Error,
         "Reply larger than 4 MiB"},
        {"connection refused", at(closed), DownloadStatus::Error, "Connection refused"},
        {"server that never answers", at(silent), DownloadStatus::Error, "No answer from the server within 1 s"},
        {"server that drips a byte every 250 ms", Url("/drip"), DownloadStatus::Error,
         "No complete reply from the server within 2 s"},
        {"not a web address", "file:///etc/passwd", DownloadStatus::Error, "Not an http or https address"},
    };
    for (const Case& c : cases) {
        Recorder r(transport);
        r.adl.Download(c.url);
        ASSERT_TRUE(r.WaitForFinished(1)) << c.name;
        const AsyncProperty& p = r.finished[0];
        EXPECT_EQ(p.PropertyName, c.url) << c.name;
        EXPECT_EQ(p.StatusCode, c.status) << c.name;
        // Picks Value for a Complete case and Status for an Error case, so one expected string per
        // case covers both.
        EXPECT_EQ(c.status == DownloadStatus::Complete ? p.Value : p.Status, c.bodyOrStatus) << c.name;
        EXPECT_TRUE(r.onUiThread) << c.name;
        EXPECT_TRUE(r.adl.CurrentDownloads().empty()) << c.name;
        EXPECT_EQ(transport.PendingCount(), 0u) << c.name;
    }
}

TEST_F(DownloadTransportTest, OversizeReplyIsRefusedBeforeMuchMoreThanTheCapComesIn) {
    // The 500 MB a server could push past a reader that does not hold back: everything
    // beyond the cap is the connection's buffers in the kernel, a few MiB on loopback.
    constexpr int64_t kSentAtMost = 4 * 1024 * 1024 + 16 * 1024 * 1024;
    for (const char* path : {"/huge-announced", "/huge"}) {
        // A fresh counter per path, so the second path's total does not include the first's.
        auto sent = std::make_shared<std::atomic<int64_t>>(0);
        {
            // The server lives only in this block; leaving it stops the server and joins its
            // thread before sent is read below.
            test::LoopbackServer server{TrackServer(std::make_unique<httplib::Server>(), sent)};
            Recorder r(transport);
            r.adl.Download("http://127.0.0.1:" + std::to_string(server.port()) + path);
            ASSERT_TRUE(r.WaitForFinished(1)) << path;
            EXPECT_EQ(r.finished[0].Status, "Reply larger than 4 MiB") << path;
        }  // the page has stopped writing once its server is gone
        EXPECT_LE(*sent, kSentAtMost) << path;
    }
}

TEST_F(DownloadTransportTest, ProgressIsAPercentOfTheAnnouncedLengthOrZero) {
    Recorder announced(transport), unannounced(transport);
    announced.adl.Download(Url("/tracks"));
    unannounced.adl.Download(Url("/chunked"));
    ASSERT_TRUE(announced.WaitForFinished(1));
    ASSERT_TRUE(unannounced.WaitForFinished(1));
    ASSERT_FALSE(announced.percents.empty());
    // /tracks announces its length, so its last progress event is the whole body, 100; /chunked
    // announces none, so each of its events is 0.
    EXPECT_FLOAT_EQ(announced.percents.back(), 100.0f);
    ASSERT_FALSE(unannounced.percents.empty());
    for (float percent : unannounced.percents) EXPECT_EQ(percent, 0.0f);
}

// Both reads of one address share a single entry in CurrentDownloads yet each ends in its own
// finished event. The counter answers 1 and 2, compared as a set because the two reads may finish
// in either order.
TEST_F(DownloadTransportTest, SameUrlTwiceRunsBothReadsUnderOneEntry) {
    Recorder r(transport);
    r.adl.Download(Url("/count"));
    r.adl.Download(Url("/count"));
    EXPECT_EQ(r.adl.CurrentDownloads().size(), 1u);
    ASSERT_TRUE(r.WaitForFinished(2));
    EXPECT_EQ((std::set<std::string>{r.finished[0].Value, r.finished[1].Value}), (std::set<std::string>{"1", "2"}));
    EXPECT_TRUE(r.adl.CurrentDownloads().empty());
}

// The handler records the event itself and, on the first event only, downloads the same address
// again from inside the callback; the second read of /count answers "2".
TEST_F(DownloadTransportTest, DownloadStartedInsideFinishedCompletesToo) {
    Recorder r(transport);
    r.adl.OnFinished([&](const AsyncProperty& p) {
        r.finished.push_back(p);
        if (r.finished.size() == 1) r.adl.Download(p.PropertyName);
    });
    r.adl.Download(Url("/count"));
    ASSERT_TRUE(r.WaitForFinished(2));
    EXPECT_EQ(r.finished[1].Value, "2");
    EXPECT_TRUE(r.adl.CurrentDownloads().empty());
}

// The silent port keeps all three reads pending; cancelling one leaves two, and running the event
// loop once delivers no finished event for any of them. Leaving the block destroys the component,
// after which the transport has nothing pending.
TEST_F(DownloadTransportTest, CancelAndTeardownStopPendingReadsWithoutEvents) {
    test::SilentPort silent(true);
    const std::string base = "http://127.0.0.1:" + std::to_string(silent.port());
    // 20 s limits, so no read can end by timing out while the test runs; the body cap is left at
    // its default.
    QtDownloadTransport patient{DownloadLimits{.silence = 20s, .total = 20s}};
    {
        Recorder r(patient);
        r.adl.Download(base + "/one");
        r.adl.Download(base + "/two");
        r.adl.Download(base + "/three");
        r.adl.CancelDownload(base + "/two");
        EXPECT_EQ(r.adl.CurrentDownloads(), (std::vector<std::string>{base + "/one", base + "/three"}));
        EXPECT_EQ(patient.PendingCount(), 2u);
        QCoreApplication::processEvents();
        EXPECT_TRUE(r.finished.empty());
    }
    EXPECT_EQ(patient.PendingCount(), 0u);
}

// A certificate for 127.0.0.1 made for the test, and a TLS server that presents it.
struct HttpsTest : ::testing::Test {
    static void SetUpTestSuite() {
        App();
        folder = new test::TempFolder;
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                    (folder->path() / "key.pem").string() + "' -out '" +
                                    (folder->path() / "cert.pem").string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // The folder is a raw static pointer shared by the suite's tests, so it is deleted here and
    // nowhere else.
    static void TearDownTestSuite() { delete folder; }
    static std::string Path(const char* name) { return (folder->path() / name).string(); }
    std::string Url() { return "https://127.0.0.1:" + std::to_string(https->port()) + "/tracks"; }

    // Each test gets its own TLS server built from the suite's key and certificate files.
    void SetUp() override {
        https = std::make_unique<test::LoopbackServer>(
            TrackServer(std::make_unique<httplib::SSLServer>(Path("cert.pem").c_str(), Path("key.pem").c_str())));
        ASSERT_TRUE(https->ok());
    }

    static test::TempFolder* folder;
    std::unique_ptr<test::LoopbackServer> https;
};
test::TempFolder* HttpsTest::folder = nullptr;

// Adding the test's own certificate as an authority to the default configuration is what lets the
// handshake pass; on failure the status text is printed.
TEST_F(HttpsTest, ReadsFromAServerWhoseAuthorityIsTrusted) {
    QtDownloadTransport transport;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(Path("cert.pem"))));
    transport.SetSslConfiguration(config);
    Recorder r(transport);
    r.adl.Download(Url());
    ASSERT_TRUE(r.WaitForFinished(1));
    EXPECT_EQ(r.finished[0].StatusCode, DownloadStatus::Complete) << r.finished[0].Status;
    EXPECT_EQ(r.finished[0].Value, kTracks);
}

// With the default configuration the self-signed certificate has no known authority, so the
// download ends in Error with no body and some reason in its status.
TEST_F(HttpsTest, RefusesAServerItCannotTrust) {
    QtDownloadTransport transport;
    Recorder r(transport);
    r.adl.Download(Url());
    ASSERT_TRUE(r.WaitForFinished(1));
    EXPECT_EQ(r.finished[0].StatusCode, DownloadStatus::Error);
    EXPECT_TRUE(r.finished[0].Value.empty());
    EXPECT_FALSE(r.finished[0].Status.empty());
}

}  // namespace
}  // namespace skua

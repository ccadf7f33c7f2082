/*
 * Tests ctl_AsyncDownload, which starts downloads on a transport and keeps a list of current
 * downloads keyed by URL. It raises a finished event carrying the body or the error, and a
 * progress event. The fixture records each finished event together with the list as it stood
 * inside the handler. The tests fix the order of events: finished fires before the entry leaves
 * the list, and a repeated URL shares one entry. Destroying the control cancels everything still
 * pending on the transport.
 */
#include "net/ctl_async_download.h"

#include <gtest/gtest.h>

#include "../support/fakes.h"

namespace skua {
namespace {

using Keys = std::vector<std::string>;
// Keys are the URLs exactly as given, so the fake transport's replies must use the same text.
const std::string kUrl = "http://127.0.0.1:8088/Corvel/cgi-php/clientservice.php?ver=1.1.309";
const std::string kOther = "https://example.test/common/nat.html";

struct AsyncDownloadTest : ::testing::Test {
    test::FakeTransport transport;
    ctl_AsyncDownload adl{transport};
    std::vector<AsyncProperty> finished;
    std::vector<Keys> listDuringFinished;

    void SetUp() override {
        adl.OnFinished([this](const AsyncProperty& p) {
            finished.push_back(p);
            listDuringFinished.push_back(adl.CurrentDownloads());
        });
    }
};

// The list keeps URLs in the order started, and the handler still sees the finishing URL listed. A
// failure carries the transport's message in Status with an Error code.
TEST_F(AsyncDownloadTest, FinishedComesBeforeTheEntryIsRemovedAndCarriesTheBody) {
    adl.Download(kUrl);
    adl.Download(kOther);
    EXPECT_EQ(adl.CurrentDownloads(), (Keys{kUrl, kOther}));

    ASSERT_TRUE(transport.Reply(kOther, "A ERAKA 6020\n"));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].PropertyName, kOther);
    EXPECT_EQ(finished[0].StatusCode, DownloadStatus::Complete);
    EXPECT_EQ(finished[0].Value, "A ERAKA 6020\n");
    EXPECT_EQ(listDuringFinished[0], (Keys{kUrl, kOther}));
    EXPECT_EQ(adl.CurrentDownloads(), Keys{kUrl});

    ASSERT_TRUE(transport.Fail(kUrl, "Connection refused"));
    EXPECT_EQ(finished[1].StatusCode, DownloadStatus::Error);
    EXPECT_EQ(finished[1].Status, "Connection refused");
    EXPECT_TRUE(adl.CurrentDownloads().empty());
}

// Two starts of one URL send two requests but keep one entry. The first reply removes the entry,
// and the second reply still raises finished with its own body.
TEST_F(AsyncDownloadTest, SameUrlTwiceKeepsOneEntryAndTheFirstCompletionRemovesIt) {
    adl.Download(kUrl);
    adl.Download(kUrl);
    EXPECT_EQ(adl.CurrentDownloads(), Keys{kUrl});
    EXPECT_EQ(transport.pending.size(), 2u);

    transport.Reply(kUrl, "first");
    EXPECT_TRUE(adl.CurrentDownloads().empty());
    transport.Reply(kUrl, "second");
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1].Value, "second");
    EXPECT_TRUE(adl.CurrentDownloads().empty());
}

// A download started inside the handler for the same URL is not listed afterwards. It is still
// sent, and its reply still raises finished.
TEST_F(AsyncDownloadTest, DownloadStartedFromInsideFinishedRunsUntrackedAndStillFinishes) {
    adl.OnFinished([this](const AsyncProperty& p) {
        finished.push_back(p);
        if (finished.size() == 1) adl.Download(p.PropertyName);
    });
    adl.Download(kUrl);
    transport.Reply(kUrl, "one");
    EXPECT_TRUE(adl.CurrentDownloads().empty());
    ASSERT_EQ(transport.pending.size(), 1u);

    transport.Reply(kUrl, "two");
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1].Value, "two");
}

// Cancelling an unknown URL, or one already cancelled, does nothing. A cancelled download gets no
// reply from the transport and raises no event.
TEST_F(AsyncDownloadTest, CancelTakesTheDownloadOutAndNoEventFollows) {
    adl.Download(kUrl);
    adl.Download(kOther);
    adl.CancelDownload("http://never.started/");
    adl.CancelDownload(kUrl);
    adl.CancelDownload(kUrl);
    EXPECT_EQ(adl.CurrentDownloads(), Keys{kOther});
    EXPECT_FALSE(transport.Reply(kUrl, "late"));
    EXPECT_TRUE(finished.empty());
}

// The restarted kUrl is pending without an entry. Leaving the scope destroys the control, which
// still cancels both pending requests.
TEST(AsyncDownloadTeardown, CancelsEveryPendingDownloadTrackedOrNot) {
    test::FakeTransport transport;
    {
        ctl_AsyncDownload adl{transport};
        adl.OnFinished([&](const AsyncProperty& p) { adl.Download(p.PropertyName); });
        adl.Download(kUrl);
        adl.Download(kOther);
        transport.Reply(kUrl, "");  // restarts kUrl without an entry
        EXPECT_EQ(adl.CurrentDownloads(), Keys{kOther});
        EXPECT_EQ(transport.pending.size(), 2u);
    }
    EXPECT_TRUE(transport.pending.empty());
}

// Percent is the bytes read over the announced length, times 100, so 50 of 200 gives 25. An
// announced length of zero or below gives 0.
TEST(AsyncDownloadProgress, PercentOfTheAnnouncedLengthOrZero) {
    struct Case {
        const char* name;
        int64_t read, max;
        float percent;
    } cases[] = {
        {"quarter of an announced body", 50, 200, 25.0f},
        {"whole body", 200, 200, 100.0f},
        {"length not announced", 4096, 0, 0.0f},
        {"length unknown reported as negative", 4096, -1, 0.0f},
        {"one byte announced, none read", 0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        test::FakeTransport transport;
        ctl_AsyncDownload adl{transport};
        std::vector<float> seen;
        adl.OnProgress([&](float percent, const AsyncProperty& p) {
            seen.push_back(percent);
            EXPECT_EQ(p.PropertyName, kUrl);
        });
        adl.Download(kUrl);
        transport.Progress(kUrl, c.read, c.max);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(seen[0], c.percent) << c.name;
    }
}

}  // namespace
}  // namespace skua

// The host's read of the network's feed, and its answer to a positions request, at the
// size of a busy event. A program of its own, because it counts every allocation: the
// peak of the bytes held during a read, the feed's text included, against the feed's size.
//
// The feed of 4,000 pilots is the real snapshot's pilots copied under new callsigns.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "feed/feed_source.h"
#include "server/feed_parts.h"
#include "service/positions_reply.h"
#include "support/temp_folder.h"

namespace {

std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};

void* Allocate(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    const std::size_t held = g_held += malloc_usable_size(memory);
    for (std::size_t peak = g_peak; held > peak && !g_peak.compare_exchange_weak(peak, held);) {}
    return memory;
}

void Release(void* memory) {
    if (!memory) return;
    g_held -= malloc_usable_size(memory);
    std::free(memory);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }

namespace skua::server {
namespace {

std::string SnapshotText() {
    std::ifstream file(SKUA_SERVER_TEST_DATA "/network-feed-v3-north-atlantic.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The snapshot's pilots over and over, each copy under callsigns of its own, until there
// are `count`.
std::string FeedOf(std::size_t count) {
    const test::FeedParts snapshot = test::SplitFeed(SnapshotText());
    test::FeedParts feed{snapshot.head, {}, snapshot.tail};
    for (std::size_t i = 0; feed.pilots.size() < count; ++i) {
        std::string pilot = snapshot.pilots[i % snapshot.pilots.size()];
        const std::string_view callsign = test::MemberOf(pilot, "callsign");
        const std::string renamed = std::string(callsign.substr(0, callsign.size() - 1)) + "X" +
                                    std::to_string(i / snapshot.pilots.size()) + "\"";
        test::SetMember(pilot, "callsign", renamed);
        feed.pilots.push_back(std::move(pilot));
    }
    return feed.Join();
}

// The feed written to a file of its own, as the host reads a feed given as a file.
struct FeedFile {
    explicit FeedFile(std::size_t pilots) : text(FeedOf(pilots)), path((folder.path() / "feed.json").string()) {
        std::ofstream(path, std::ios::binary) << text;
    }
    skua::test::TempFolder folder;
    const std::string text;
    const std::string path;
};

// One read as the host makes it every refresh period: the file read whole, the pilots
// taken out, those in the North Atlantic box listed. The last read's pilots are held
// meanwhile, as they are while the host serves them.
void BM_ReadFeedOf4000Pilots(benchmark::State& state) {
    const FeedFile feed(4000);
    FeedSource source(feed.path, kDefaultFeedRefresh, [](const std::string&) {}, FeedLimits{});
    source.Refresh();
    std::size_t peakOverHeld = 0;
    for (auto _ : state) {
        const std::size_t before = g_held;
        g_peak = before;
        benchmark::DoNotOptimize(source.Refresh());
        peakOverHeld = std::max(peakOverHeld, g_peak - before);
    }
    const std::shared_ptr<const PilotIndex> pilots = source.Pilots();
    state.counters["pilots"] = static_cast<double>(pilots->Size());
    state.counters["inBox"] = static_cast<double>(pilots->BoxPositions().size());
    state.counters["feedMB"] = static_cast<double>(feed.text.size()) / 1e6;
    state.counters["peakOverFeed"] = static_cast<double>(peakOverHeld) / static_cast<double>(feed.text.size());
}
BENCHMARK(BM_ReadFeedOf4000Pilots)->Unit(benchmark::kMillisecond);

// The reply to one positions request: 1,500 pilots in the box, the holders those of 114
// controllers with 100 flights each, a fifth of them on the network.
void BM_PositionsReplyOf1500Pilots(benchmark::State& state) {
    const FeedFile feed(1937);  // about 1,500 of them in the box
    FeedSource source(feed.path, kDefaultFeedRefresh, [](const std::string&) {}, FeedLimits{});
    source.Refresh();
    const std::shared_ptr<const PilotIndex> pilots = source.Pilots();
    std::vector<FacilityHoldings> holdings;
    for (int facility = 0; facility < 114; ++facility) {
        FacilityHoldings& holding = holdings.emplace_back();
        holding.facility = "FACILITY " + std::to_string(facility);
        for (int flight = 0; flight < 100; ++flight) {
            const std::size_t at = static_cast<std::size_t>(facility * 100 + flight);
            const bool onNetwork = flight % 5 == 0 && at / 5 < pilots->BoxPositions().size();
            holding.callsigns += onNetwork ? pilots->BoxPositions()[at / 5].callsign : "OFF" + std::to_string(at);
            holding.callsigns += ' ';
        }
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string reply = PositionsReplyText(pilots.get(), holdings);
        bytes = reply.size();
        benchmark::DoNotOptimize(reply.data());
    }
    state.counters["pilots"] = static_cast<double>(pilots->BoxPositions().size());
    state.counters["replyKB"] = static_cast<double>(bytes) / 1e3;
}
BENCHMARK(BM_PositionsReplyOf1500Pilots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skua::server

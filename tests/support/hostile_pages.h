#pragma once
// Pages that abuse a reader, for tests of the download limits against a real HTTP server:
// a body dripped a byte at a time, and 500 MB with its length announced or not.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace skua::test {

// Adds "/drip", "/huge" and "/huge-announced". `hugeSent` counts the body bytes that the
// 500 MB pages handed to their connections: how far a reader let them go. The announced
// page holds its body back for `holdBack`, so that only the announced length can tell a
// reader with a shorter silence limit in time.
inline void AddHostilePages(httplib::Server& server, std::shared_ptr<std::atomic<int64_t>> hugeSent,
                            std::chrono::milliseconds holdBack) {
    using namespace std::chrono_literals;
    // A byte every quarter second: never silent for long, never complete.
    server.Get("/drip", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [drops = 0](size_t, httplib::DataSink& sink) mutable {
            std::this_thread::sleep_for(250ms);
            if (++drops > 60) {  // stops by itself should the reader never hang up
                sink.done();
                return true;
            }
            return sink.write(".", 1);
        });
    });
    // Written as fast as the reader takes it.
    auto huge = [hugeSent](httplib::DataSink& sink) {
        const std::string block(64 * 1024, 'z');
        if (!sink.write(block.data(), block.size())) return false;
        if ((*hugeSent += static_cast<int64_t>(block.size())) >= 500'000'000) sink.done();
        return true;
    };
    server.Get("/huge", [huge](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [huge](size_t, httplib::DataSink& sink) { return huge(sink); });
    });
    server.Get("/huge-announced", [huge, holdBack](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(500'000'000, "text/plain",
                                 [huge, holdBack, held = false](size_t, size_t, httplib::DataSink& sink) mutable {
                                     if (!held) std::this_thread::sleep_for(holdBack);
                                     held = true;
                                     return huge(sink);
                                 });
    });
}

}  // namespace skua::test

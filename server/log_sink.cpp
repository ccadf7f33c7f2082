/*
 * Makes a log sink that stamps each line with the current UTC second and writes it to standard
 * error, with one mutex shared by all such sinks so lines never interleave.
 */
#include "log_sink.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace skua::server {

LogSink StderrLog() {
    return [](const std::string& line) {
        static std::mutex mutex;
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        std::lock_guard lock(mutex);
        std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
    };
}

}  // namespace skua::server

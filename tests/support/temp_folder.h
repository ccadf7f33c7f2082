/*
 * Gives each test its own empty folder under the system temp directory, named by process id and a
 * counter, and deletes it and everything in it on destruction.
 */
#pragma once
// A fresh, empty working folder for one test, removed afterwards.
#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace skua::test {

class TempFolder {
public:
    TempFolder() {
        // Shared by every TempFolder in the process, the counter keeps two folders from one test
        // binary apart; the pid separates binaries running at once.
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("skua-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace skua::test

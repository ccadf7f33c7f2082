#include "whole_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skua {

namespace {

std::string LastError() { return std::strerror(errno); }

// Writes everything and flushes it to the disk; the reason when that fails, "" on success.
std::string WriteAndSync(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastError();
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (::fsync(fd) != 0) return LastError();
    return {};
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& file, size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {false, {}, LastError()};
    FileRead result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = LastError();
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "it is not a plain file";
    } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        result.error = "it is too large";
    } else {
        result.bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        ssize_t n = 1;
        while (done < result.bytes.size() && n != 0) {
            n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            done += static_cast<size_t>(n);
        }
        if (n < 0) {
            result.error = LastError();
        } else {
            result.bytes.resize(done);  // a file that shrank while being read gives what was there
            result.ok = true;
        }
    }
    ::close(fd);
    return result;
}

std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path beside = file;
    beside += ".new";
    const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return LastError();
    std::string error = WriteAndSync(fd, bytes);
    if (::close(fd) != 0 && error.empty()) error = LastError();
    std::error_code ec;
    if (error.empty()) {
        std::filesystem::rename(beside, file, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        std::filesystem::remove(beside, ec);
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace skua

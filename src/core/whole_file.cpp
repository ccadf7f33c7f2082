/*
 * Reads whole files and replaces them atomically through POSIX calls, turning each failure into a
 * Failure that carries the system's error text. ReplaceFile writes the bytes to a ".new" file
 * beside the target, flushes it, renames it over the target and then flushes the folder, so a
 * reader sees either the old contents or the new ones.
 */
#include "whole_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skua {

namespace {

// errno has to be read right after the failing call, before another call can change it.
Failure LastFailure() { return {std::strerror(errno)}; }

// Writes everything and flushes it to the disk.
Status WriteAndSync(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastFailure();
        // write may take fewer bytes than asked for, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (::fsync(fd) != 0) return LastFailure();
    return {};
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The bytes of an open file, up to `maxBytes`.
Result<std::string> ReadOpenFile(int fd, size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return LastFailure();
    if (!S_ISREG(info.st_mode)) return Failure{"it is not a plain file"};
    // The size is checked before the buffer is allocated.
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) return Failure{"it is too large"};
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    // n starts at 1 so the loop is entered; a read of 0 means end of file and stops it.
    for (ssize_t n = 1; done < bytes.size() && n != 0;) {
        n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastFailure();
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);  // a file that shrank while being read gives what was there
    return bytes;
}

}  // namespace

Result<std::string> ReadWholeFile(const std::filesystem::path& file, size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastFailure();
    Result<std::string> read = ReadOpenFile(fd, maxBytes);
    ::close(fd);
    return read;
}

Status ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path beside = file;
    beside += ".new";
    const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return LastFailure();
    Status written = WriteAndSync(fd, bytes);
    // A close failure counts only when writing succeeded, so the first reason is the one reported.
    if (::close(fd) != 0 && written) written = LastFailure();
    std::error_code ec;
    if (written) {
        std::filesystem::rename(beside, file, ec);
        if (ec) written = Failure{ec.message()};
    }
    if (!written) {
        // The partial ".new" file is removed, and the target was never touched.
        std::filesystem::remove(beside, ec);
        return written;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace skua

/*
 * Reads files whole, and swaps in new contents by writing a temporary file and renaming it over
 * the target. ReplaceFileHead joins the new head to the old file's tail, fetched by OwnTail, and
 * leaves the writing to ReplaceFile. Failure builds its text from errno, so errno is saved around
 * cleanup calls that may change it.
 */
#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace tank {
namespace {

Error Failure(const std::filesystem::path& file, const char* what) {
    return Error{file.string() + ": " + what + ": " + std::strerror(errno)};
}

// One write may take fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with the
// other 5904. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

/// The bytes of `file` after its first `from`, when it is a regular file of ours. A link is not followed: its
/// target's bytes are someone else's and must not end up in our file; a pipe or device is not waited on.
Result<std::vector<uint8_t>> OwnTail(const std::filesystem::path& file, size_t from) {
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open from waiting for a
    // pipe's writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file or a link has no tail to keep, which is an empty answer and not a
        // failure.
        if (errno == ENOENT || errno == ELOOP) return std::vector<uint8_t>{};
        return Failure(file, "cannot be read");
    }
    struct stat info {};
    std::vector<uint8_t> bytes;
    bool read = ::fstat(fd, &info) == 0;
    if (read && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return Error{file.string() + ": cannot be written: it is a folder"};
    }
    if (read && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        uint8_t chunk[4096];
        for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                read = false;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    }
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    if (!read) return Failure(file, "cannot be read");
    // With a head of 4 bytes, a 10-byte file keeps its bytes 4 to 9 and a file of 4 or fewer keeps
    // none.
    if (bytes.size() <= from) return std::vector<uint8_t>{};
    return std::vector<uint8_t>(bytes.begin() + static_cast<long>(from), bytes.end());
}

}  // namespace

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot be opened"};
    std::vector<uint8_t> bytes;
    // The last, short read sets the fail state but still has a count, so its bytes are taken: 5000
    // bytes arrive as 4096, then 904.
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    // Reaching the end sets the fail state too, so only bad() tells a real read error.
    if (in.bad()) return Error{file.string() + ": cannot be read"};
    return bytes;
}

Status ReplaceFileHead(const std::filesystem::path& file, const std::vector<uint8_t>& head) {
    Result<std::vector<uint8_t>> tail = OwnTail(file, head.size());
    if (!tail) return Error{tail.Message()};
    std::vector<uint8_t> image = head;
    image.insert(image.end(), tail->begin(), tail->end());
    return ReplaceFile(file, image);
}

Status ReplaceFile(const std::filesystem::path& file, const std::vector<uint8_t>& image) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(temporary, "cannot be created");
    // The bytes must be on disk before the rename; otherwise a crash could leave the new name on
    // an incomplete file.
    const bool written = WriteAll(fd, image.data(), image.size()) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A failed write or sync reports its own errno, not the one close left; if only close
        // failed, its errno stands.
        errno = written ? errno : savedErrno;
        Error error = Failure(temporary, "cannot be written");
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Error error = Failure(file, "cannot be replaced");
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder's entry.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Status::Success();
}

}  // namespace tank

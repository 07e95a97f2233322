/*
 * Low-level POSIX helpers for the settings store. They close descriptors on scope exit, turn errno
 * into text, reach a file again through /proc/self/fd, loop writes and reads until they finish,
 * make a fixed-length name digest, split paths, take a save's flock with a time limit, and flush
 * folders. WriteAllAt and LockWithin go through DiskCalls, so their calls can be replaced.
 * ReadWhole, PathOf, Reopen and FlushFolder call the system directly.
 */
#include "settings/posix_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "settings/disk_calls.h"
#include "settings/local_path.h"

namespace tallimo {

// A negative value, such as a failed open wrapped here, is never closed; errors from close are
// ignored.
FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

namespace PosixFile {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

} // namespace

std::u16string ReasonOf(int error) {
    // The message goes through FromBytes, so a locale message that is not valid UTF-8 keeps its
    // bytes.
    return LocalPath::FromBytes(std::make_error_code(static_cast<std::errc>(error)).message());
}

std::string HandlePath(int fd) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, fd).ptr;
    return "/proc/self/fd/" + std::string(digits, end);
}

std::string PathOf(int fd, const std::string& given) {
    std::string path(PATH_MAX, '\0');
    // readlink does not add a terminator. A result that fills the whole buffer may be cut short,
    // so the given path is used then.
    const ssize_t length = ::readlink(HandlePath(fd).c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) == path.size()) {
        return given;
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

int Reopen(int handle, int flags) { return ::open(HandlePath(handle).c_str(), flags | O_NOCTTY | O_CLOEXEC); }

bool WriteAllAt(DiskCalls& calls, int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = calls.pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes nothing would loop forever, so it counts as a full disk (ENOSPC).
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

std::optional<FileReadResult::Status> ReadWhole(int fd, std::size_t limit, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return FileReadResult::Status::NotReadable;
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        errno = EFBIG;
        return FileReadResult::Status::TooLarge;
    }
    bytes.clear();
    // The extra byte gives room for the read that finds the end, or that goes past the limit,
    // without a new allocation.
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        const std::size_t have = bytes.size();
        // Each read asks for one byte past what the limit allows. With limit 10 and an empty
        // buffer, the chunk is 11, and if 11 bytes arrive, the size 11 > 10 gives TooLarge.
        const std::size_t chunk = std::min(kReadChunk, limit - have) + 1;
        bytes.resize(have + chunk);
        const ssize_t got = ::pread(fd, bytes.data() + have, chunk, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) {
            bytes.resize(have);
            continue;
        }
        if (got < 0) {
            bytes.clear();
            return FileReadResult::Status::NotReadable;
        }
        bytes.resize(have + static_cast<std::size_t>(got));
        if (bytes.size() > limit) {
            bytes.clear();
            errno = EFBIG;
            return FileReadResult::Status::TooLarge;
        }
        // Only a read of zero bytes ends the loop; a short read just goes around again.
        if (got == 0) {
            return std::nullopt;
        }
    }
}

std::string Digest(std::string_view bytes) {
    std::uint64_t digest = 14695981039346656037u;
    for (const char c : bytes) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    std::string digits(16, '0');
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), digest, 16).ptr;
    digits.resize(static_cast<std::size_t>(end - digits.data()));
    // to_chars writes no leading zeros, so the digits are padded on the left: a digest of 0xabc
    // gives "0000000000000abc".
    return std::string(16 - digits.size(), '0') + digits;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "/etc" gives "/", "a/b" gives "a", and "dir/" gives "dir".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool KeepsNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP; }

int LockWithin(DiskCalls& calls, int fd, int wait) {
    constexpr int kStep = 20;
    // Polls every 20 ms. With wait 100 it tries at 0, 20, ..., 100: six tries and five sleeps. A
    // wait of 0 or less tries once.
    for (int waited = 0;; waited += kStep) {
        if (calls.flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return 0;
        }
        if (KeepsNoLocks(errno)) {
            return 0;
        }
        // EINTR is treated like a busy lock: it sleeps and tries again within the same time limit.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return errno;
        }
        if (waited >= wait) {
            return EWOULDBLOCK;
        }
        ::usleep(kStep * 1000);
    }
}

void FlushFolder(const std::string& folder) {
    // Failures to open or flush the folder are ignored, so the caller gets no error from here.
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

} // namespace PosixFile
} // namespace tallimo

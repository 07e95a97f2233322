#include "settings/disk_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

#include "settings/posix_file.h"

namespace tallimo {

namespace {

constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniquePart = 6;

// Gives the unnamed file fd the name pattern, its last six characters chosen
// anew until the name is free. 0, or the errno.
int giveName(int fd, std::string& pattern) {
    static std::minstd_rand random(std::random_device{}());
    const std::string viaProc = "/proc/self/fd/" + std::to_string(fd);
    for (int tries = 0; tries < 100; ++tries) {
        for (std::size_t i = pattern.size() - kUniquePart; i < pattern.size(); ++i)
            pattern[i] = kNameCharacters[random() % kNameCharacters.size()];
        if (::linkat(AT_FDCWD, viaProc.c_str(), AT_FDCWD, pattern.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

} // namespace

int DiskCalls::openTemporary(std::string& pattern) {
    // Unnamed first, so that no other program sees the file before it is
    // locked: a save removes every unlocked file of this kind as one that a
    // killed save left.
    const std::string folder = pattern.substr(0, pattern.rfind('/'));
    const int unnamed = ::open(folder.empty() ? "/" : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed < 0) {
        return ::mkostemp(pattern.data(), O_CLOEXEC);
    }
    if (flock(unnamed, LOCK_EX) != 0 && !PosixFile::KeepsNoLocks(errno)) {
        const int error = errno;
        ::close(unnamed);
        errno = error;
        return -1;
    }
    const std::string given = pattern;
    if (const int error = giveName(unnamed, pattern); error != 0) {
        ::close(unnamed);
        pattern = given;
        errno = error;
        // Without /proc the file is made with its name.
        return error == ENOENT ? ::mkostemp(pattern.data(), O_CLOEXEC) : -1;
    }
    return unnamed;
}

int DiskCalls::flock(int fd, int operation) { return ::flock(fd, operation); }

ssize_t DiskCalls::pwrite(int fd, const char* bytes, std::size_t size, off_t offset) {
    return ::pwrite(fd, bytes, size, offset);
}

int DiskCalls::fsync(int fd) { return ::fsync(fd); }

int DiskCalls::ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int DiskCalls::reserve(int fd, off_t size) { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size); }

int DiskCalls::rename(const std::string& from, const std::string& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
}

int DiskCalls::unlink(const std::string& path) { return ::unlink(path.c_str()); }

} // namespace tallimo

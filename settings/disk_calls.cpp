#include "settings/disk_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace tallimo {

int DiskCalls::openTemporary(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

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

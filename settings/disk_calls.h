#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace tallimo {

// The calls by which the file store changes what is on disk, each answering
// as the system call does: -1 and errno on failure. The store makes them
// through this class so that a test can make one of them fail, or end the
// program just before any of them.
class DiskCalls {
public:
    virtual ~DiskCalls() = default;

    // A new file under pattern, whose last six characters "XXXXXX" are made
    // unique, holding an exclusive lock (flock) before its name can be seen
    // where the file system makes unnamed files (O_TMPFILE); elsewhere it is
    // made with its name (mkostemp), for the caller to lock.
    virtual int openTemporary(std::string& pattern);
    // flock(2): the locks that saves hold.
    virtual int flock(int fd, int operation);
    virtual ssize_t pwrite(int fd, const char* bytes, std::size_t size, off_t offset);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t size);
    // Room for size bytes from the start, without changing the file's length.
    virtual int reserve(int fd, off_t size);
    // flags: 0 or RENAME_NOREPLACE.
    virtual int rename(const std::string& from, const std::string& to, unsigned flags);
    virtual int unlink(const std::string& path);
};

} // namespace tallimo

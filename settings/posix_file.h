#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "settings/file_store.h"

namespace tallimo {

class DiskCalls;

// Closes a file descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return fd_; }

private:
    int fd_;
};

namespace PosixFile {

// The system's text for an errno value, e.g. "No space left on device".
std::u16string ReasonOf(int error);

// The name under /proc by which the file behind a handle can be opened or
// linked again, whatever became of the name it was opened by.
std::string HandlePath(int fd);

// The path of the file behind a handle, without links, as the system
// gives it; given, where the system gives none.
std::string PathOf(int fd, const std::string& given);

// Opens the file behind handle (an O_PATH handle included) again with
// flags, without looking its name up again.
int Reopen(int handle, int flags);

// Writes every byte at offset, through calls, which may take only part of
// them at a time.
bool WriteAllAt(DiskCalls& calls, int fd, std::string_view bytes, off_t offset);

// The whole file from its start, when it is no larger than limit bytes, or
// the status of the failure, with errno. The file may grow while it is
// read, so the limit holds for what arrives, not for what fstat said.
std::optional<FileReadResult::Status> ReadWhole(int fd, std::size_t limit, std::string& bytes);

// Sixteen hexadecimal digits that tell one name from another (FNV-1a).
std::string Digest(std::string_view bytes);

// The folder part of a path: "." when it has none, "/" for a file in "/".
std::string FolderOf(const std::string& path);
// The name part of a path.
std::string NameOf(const std::string& path);

// Whether a failed flock means that the file system keeps no locks, and so
// has no save to wait for (ENOLCK, EOPNOTSUPP); any other failure locks
// nothing.
bool KeepsNoLocks(int error);

// Takes the lock that a save in place holds on the file open as fd (shared
// by all its names, for the whole save), waiting for another program's save
// up to wait milliseconds. 0 when locked, and where the file system keeps no
// locks (ENOLCK, EOPNOTSUPP); EWOULDBLOCK when the file stays locked; the
// errno of any other failure.
int LockWithin(DiskCalls& calls, int fd, int wait);

// A new or removed name is on disk only once its folder is.
void FlushFolder(const std::string& folder);

} // namespace PosixFile
} // namespace tallimo

#include "settings/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "settings/disk_calls.h"

namespace tallimo {
namespace {

// ".tallimo-", 16 digits of the digest, "-": short and fixed in length, so
// that the name fits wherever the target's name fits, however long that is.
std::string prefixFor(const std::string& target) { return ".tallimo-" + PosixFile::Digest(PosixFile::NameOf(target)) + "-"; }

} // namespace

NewFile::NewFile(DiskCalls& calls, const std::string& target)
    : calls_(calls), target_(target), name_(PosixFile::FolderOf(target) + "/" + prefixFor(target) + "XXXXXX"),
      fd_(calls_.openTemporary(name_)) {
    if (fd_.get() < 0) {
        error_ = errno;
        name_.clear();
        return;
    }
    // Where the file was made with its name it is locked only now (taking
    // the lock again changes nothing).
    if (calls_.flock(fd_.get(), LOCK_EX) != 0 && !PosixFile::KeepsNoLocks(errno)) {
        error_ = errno;
    }
}

NewFile::~NewFile() {
    if (!name_.empty()) {
        calls_.unlink(name_);
    }
}

int NewFile::publish(bool replace) {
    // A file that appeared at the path meanwhile is not replaced unasked. A
    // file system that cannot tell takes the plain rename.
    if (calls_.rename(name_, target_, replace ? 0 : RENAME_NOREPLACE) != 0) {
        if (replace || (errno != EINVAL && errno != ENOSYS)) {
            return errno;
        }
        if (calls_.rename(name_, target_, 0) != 0) {
            return errno;
        }
    }
    name_.clear();
    PosixFile::FlushFolder(PosixFile::FolderOf(target_));
    return 0;
}

void NewFile::RemoveLeftOvers(DiskCalls& calls, const std::string& target) {
    const std::string prefix = prefixFor(target);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(PosixFile::FolderOf(target), error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) {
            continue;
        }
        // Only the user's own copies, and none that a save still writes; no
        // fifo or device is opened.
        const std::string path = entry->path();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            continue;
        }
        const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.get() >= 0 && calls.flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            calls.unlink(path);
        }
    }
}

} // namespace tallimo

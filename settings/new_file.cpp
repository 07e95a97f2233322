#include "settings/new_file.h"

#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "settings/disk_calls.h"

namespace tallimo {
namespace {

// The temporary name is short and fixed in length, so that it fits wherever
// the target's name fits, however long that is.
constexpr std::string_view kTemporaryName = "/.tallimo-XXXXXX";

// Where a file without a name can be named later (through /proc).
bool canNameUnnamedFiles() { return ::access("/proc/self/fd", X_OK) == 0; }

// The file system or the system itself knows no O_TMPFILE.
bool unnamedFilesUnknown(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

std::string randomTemporaryName(const std::string& folder) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = folder + std::string(kTemporaryName);
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
        name[i] = kLetters[random() % kLetters.size()];
    }
    return name;
}

} // namespace

NewFile::NewFile(DiskCalls& calls, const std::string& folder) : calls_(calls), folder_(folder) {
    if (canNameUnnamedFiles()) {
        fd_ = FileDescriptor(calls_.openUnnamed(folder_, 0600));
        if (fd_.get() >= 0) {
            unnamed_ = true;
            return;
        }
        if (!unnamedFilesUnknown(errno)) {
            error_ = errno;
            return;
        }
    }
    std::string name = folder_ + std::string(kTemporaryName);
    fd_ = FileDescriptor(calls_.openTemporary(name));
    if (fd_.get() < 0) {
        error_ = errno;
        return;
    }
    temporaryName_ = name;
}

NewFile::~NewFile() {
    if (!temporaryName_.empty()) {
        calls_.unlink(temporaryName_);
    }
}

int NewFile::publish(const std::string& path, bool replace) {
    if (unnamed_ && !replace) {
        // Fails where a file appeared at the path meanwhile.
        return calls_.link(fd(), path) == 0 ? 0 : errno;
    }
    // No call both names a file and replaces another: the file takes a
    // temporary name first, now that it is whole.
    if (unnamed_) {
        if (const int error = nameTemporarily()) {
            return error;
        }
    }
    // A file that appeared at the path meanwhile is not replaced unasked. A
    // file system that cannot tell takes the plain rename.
    if (calls_.rename(temporaryName_, path, replace ? 0 : RENAME_NOREPLACE) != 0) {
        if (replace || (errno != EINVAL && errno != ENOSYS)) {
            return errno;
        }
        if (calls_.rename(temporaryName_, path, 0) != 0) {
            return errno;
        }
    }
    temporaryName_.clear();
    return 0;
}

int NewFile::nameTemporarily() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = randomTemporaryName(folder_);
        if (calls_.link(fd(), name) == 0) {
            temporaryName_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

} // namespace tallimo

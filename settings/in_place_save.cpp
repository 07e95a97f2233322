#include "settings/in_place_save.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "settings/disk_calls.h"
#include "settings/posix_file.h"
#include "settings/save_backup.h"
#include "settings/unfinished_save.h"

namespace tallimo {
namespace {

constexpr std::u16string_view kTooLargeToReplace = u"The file it would replace is too large";

FileWriteResult failed(int error) { return {false, PosixFile::ReasonOf(error)}; }

} // namespace

bool OverwriteInOrder(DiskCalls& calls, int fd, std::string_view bytes) {
    if (bytes.empty()) {
        return calls.ftruncate(fd, 0) == 0 && calls.fsync(fd) == 0;
    }
    return PosixFile::WriteAllAt(calls, fd, std::string_view(&UnfinishedSave::kMark, 1), 0) && calls.fsync(fd) == 0 &&
           PosixFile::WriteAllAt(calls, fd, bytes.substr(1), 1) &&
           calls.ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && calls.fsync(fd) == 0 &&
           PosixFile::WriteAllAt(calls, fd, bytes.substr(0, 1), 0) && calls.fsync(fd) == 0;
}

FileWriteResult WriteInPlace(DiskCalls& calls, const std::string& path, int fd, const struct stat& old,
                             std::string_view bytes) {
    // Nothing the program wrote is this large, and its backup would take
    // as much room and time.
    if (static_cast<std::uint64_t>(old.st_size) > kSettingsFileLimit) {
        return {false, std::u16string(kTooLargeToReplace)};
    }
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDWR) {
        return failed(EACCES);
    }
    std::string oldBytes;
    if (PosixFile::ReadWhole(fd, kSettingsFileLimit, oldBytes)) {
        return failed(errno);
    }
    SaveBackup backup(calls, path, oldBytes, old);
    if (backup.error() != 0) {
        return failed(backup.error());
    }
    // Room for the new contents is taken before anything is overwritten,
    // without changing the file's length, so that a full disk is found
    // while the old contents are whole. Not every file system can do it.
    if (!bytes.empty() && calls.reserve(fd, static_cast<off_t>(bytes.size())) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        const int error = errno;
        backup.remove();
        return failed(error);
    }
    if (!OverwriteInOrder(calls, fd, bytes)) {
        const int error = errno;
        // Should the old contents not go back either, the backup stays for
        // the next open to put back.
        if (OverwriteInOrder(calls, fd, oldBytes)) {
            backup.remove();
        }
        return failed(error);
    }
    backup.remove();
    return {true, {}};
}

} // namespace tallimo

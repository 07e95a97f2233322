#include "settings/unfinished_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/disk_calls.h"
#include "settings/file_store.h"
#include "settings/in_place_save.h"
#include "settings/posix_file.h"
#include "settings/save_backup.h"
#include "settings/settings_format.h"

namespace tallimo::UnfinishedSave {
namespace {

bool readsWhole(std::string_view bytes) { return ReadSettings(bytes).outcome == ReadOutcome::Loaded; }

bool readBackup(const std::string& backup, std::string& bytes) {
    const FileDescriptor handle(::open(backup.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    const FileDescriptor file(handle.get() < 0 ? -1 : PosixFile::Reopen(handle.get(), O_RDONLY));
    return file.get() >= 0 && !PosixFile::ReadWhole(file.get(), kSettingsFileLimit, bytes);
}

} // namespace

std::optional<std::string> FindBackup(const std::string& path, const struct stat& info) {
    for (const std::string& place : SaveBackup::PlacesFor(path)) {
        struct stat backup {};
        if (::lstat(place.c_str(), &backup) == 0 && S_ISREG(backup.st_mode) &&
            (backup.st_uid == ::geteuid() || backup.st_uid == info.st_uid)) {
            return place;
        }
    }
    return std::nullopt;
}

std::optional<FileReport::Event> Settle(DiskCalls& calls, const std::string& backup, int fd,
                                        std::string& bytes) {
    using Event = FileReport::Event;
    std::string old;
    if (!IsMarked(bytes)) {
        // Another program's file, or one edited by hand, is not replaced by
        // an old copy; a backup equal to it is of no more use. The file is
        // flushed first: what it holds may not be on disk yet.
        if ((!readsWhole(bytes) && !(readBackup(backup, old) && old == bytes)) || calls.fsync(fd) != 0) {
            return Event::BackupKept;
        }
        SaveBackup::Remove(calls, backup);
        return std::nullopt;
    }
    // An empty backup is no settings file either.
    if (!readBackup(backup, old) || old.empty()) {
        return Event::BackupKept;
    }
    const FileDescriptor file(PosixFile::Reopen(fd, O_WRONLY));
    if (file.get() < 0 || !OverwriteInOrder(calls, file.get(), old)) {
        return Event::BackupKept;
    }
    SaveBackup::Remove(calls, backup);
    bytes = std::move(old);
    return Event::Restored;
}

} // namespace tallimo::UnfinishedSave

#include "settings/system_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "settings/file_rights.h"
#include "settings/in_place_save.h"
#include "settings/local_path.h"
#include "settings/new_file.h"
#include "settings/posix_file.h"
#include "settings/save_backup.h"
#include "settings/save_target.h"
#include "settings/unfinished_save.h"

namespace tallimo {
namespace {

constexpr std::u16string_view kNotOrdinary = u"Not an ordinary file";
constexpr std::u16string_view kLinkToNothing = u"The link leads to no file";

FileWriteResult failed(int error) { return {false, PosixFile::ReasonOf(error)}; }
FileWriteResult failed(std::u16string_view reason) { return {false, std::u16string(reason)}; }

// Judged by the mode bits alone, so that the answer is the same for every
// user, the administrator included.
bool hasWritePermissionBit(const struct stat& info) { return (info.st_mode & 0222) != 0; }

FileReadResult readFailure(FileReadResult::Status status, int error) {
    return {status, {}, PosixFile::ReasonOf(error)};
}

// What an open that found no file at the path failed with.
bool nothingThere(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG; }

mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileReadResult SystemFileStore::readFile(const std::u16string& path, std::size_t limit) {
    using Status = FileReadResult::Status;
    const std::string bytePath = LocalPath::ToBytes(path);
    // The type is read from a handle that opens nothing (O_PATH): opening a
    // fifo or a device would wait for it or wake the program at its other
    // end, and a device such as /dev/zero never ends.
    const FileDescriptor handle(::open(bytePath.c_str(), O_PATH | O_CLOEXEC));
    if (handle.get() < 0) {
        // A folder on the way that may not be searched hides a file that may
        // well be there.
        return readFailure(nothingThere(errno) ? Status::NotFound : Status::NotReadable, errno);
    }
    struct stat info {};
    if (::fstat(handle.get(), &info) != 0) {
        return readFailure(Status::NotReadable, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? readFailure(Status::Folder, EISDIR)
                                     : FileReadResult{Status::NotOrdinary, {}, std::u16string(kNotOrdinary)};
    }
    const FileDescriptor file(PosixFile::Reopen(handle.get(), O_RDONLY));
    if (file.get() < 0) {
        return readFailure(Status::NotReadable, errno);
    }
    const std::string physicalPath = PosixFile::PathOf(handle.get(), bytePath);
    removeLeftOvers(physicalPath);
    return settle(physicalPath, file.get(), limit);
}

FileReadResult SystemFileStore::settle(const std::string& path, int fd, std::size_t limit) {
    using Event = FileReport::Event;
    using Status = FileReadResult::Status;
    FileReadResult read{Status::Read, {}, {}};
    std::optional<std::string> backup;
    for (int pass = 0; pass < 2; ++pass) {
        struct stat info {};
        if (const std::optional<Status> failure = PosixFile::ReadWhole(fd, limit, read.bytes)) {
            return readFailure(*failure, errno);
        }
        if (::fstat(fd, &info) != 0) {
            return readFailure(Status::NotReadable, errno);
        }
        backup = UnfinishedSave::FindBackup(path, info);
        if (!backup && !UnfinishedSave::IsMarked(read.bytes)) {
            return read;
        }
        // A backup is left over only when no save holds the file: one that
        // is under way is waited for, and what it leaves is read again.
        if (pass == 0 && PosixFile::LockWithin(*this, fd, lockWait) != 0) {
            if (UnfinishedSave::IsMarked(read.bytes)) {
                read.unfinished = FileReport{Event::OpenWhileSaving};
            }
            return read;
        }
    }
    if (!backup) { // and the file is marked
        read.unfinished = FileReport{Event::NoBackup};
        for (const std::string& place : SaveBackup::PlacesFor(path)) {
            read.unfinished->paths.push_back(LocalPath::FromBytes(place));
        }
        return read;
    }
    if (const std::optional<Event> event = UnfinishedSave::Settle(*this, *backup, fd, read.bytes)) {
        read.unfinished = FileReport{*event, {}, {LocalPath::FromBytes(*backup)}};
    }
    return read;
}

void SystemFileStore::removeLeftOvers(const std::string& path) {
    NewFile::RemoveLeftOvers(*this, path);
    for (const std::string& place : SaveBackup::PlacesFor(path)) {
        NewFile::RemoveLeftOvers(*this, place);
    }
}

FileWriteResult SystemFileStore::writeFile(const std::u16string& path, std::string_view bytes) {
    using Event = FileReport::Event;
    SaveTarget target;
    if (const int error = FindSaveTarget(LocalPath::ToBytes(path), target); error != 0) {
        if (!target.refusedLink.empty()) {
            return {false, PosixFile::ReasonOf(error), Event::LinkRefused,
                    {LocalPath::FromBytes(target.refusedLink)}};
        }
        // A link that leads nowhere is not made to create its target, which
        // could lie anywhere.
        return error == ENOENT && target.lastNameIsLink ? failed(kLinkToNothing) : failed(error);
    }
    // The type is checked on a handle that opens nothing (O_PATH): opening a
    // fifo or a device itself would wake the program at its other end.
    const FileDescriptor handle(::open(target.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (handle.get() < 0) {
        if (errno != ENOENT) {
            return failed(errno);
        }
        return target.lastNameIsLink ? failed(kLinkToNothing) : replaceByRename(target.path, -1, nullptr, bytes);
    }
    struct stat old {};
    if (::fstat(handle.get(), &old) != 0) {
        return failed(errno);
    }
    if (S_ISDIR(old.st_mode)) {
        return failed(EISDIR);
    }
    // The rename would put an ordinary file in the place of a fifo or a
    // device (for the administrator even of /dev/null).
    if (!S_ISREG(old.st_mode)) {
        return failed(kNotOrdinary);
    }
    if (!hasWritePermissionBit(old)) {
        return failed(EACCES);
    }
    // Opened for writing without creating or emptying it: the system itself
    // decides whether the user may write to the file. The file is not
    // changed by this.
    int fd = PosixFile::Reopen(handle.get(), O_RDWR);
    if (fd < 0 && errno == EACCES) {
        fd = PosixFile::Reopen(handle.get(), O_WRONLY);
    }
    const FileDescriptor file(fd);
    if (file.get() < 0) {
        return failed(errno);
    }
    // A save in place by another program is waited for. A backup that an
    // earlier one left is then settled first, as an open would settle it,
    // so that this save's backup can take its place.
    if (const int error = PosixFile::LockWithin(*this, file.get(), lockWait); error != 0) {
        return error == EWOULDBLOCK ? FileWriteResult{false, {}, Event::SaveWhileSaving} : failed(error);
    }
    // A file that cannot be read cannot be told from one to restore, and
    // its backup stays; a restored file is saved over like any other.
    if (const std::optional<std::string> backup = UnfinishedSave::FindBackup(target.path, old)) {
        const FileReadResult settled = settle(target.path, file.get(), kSettingsFileLimit);
        if (settled.status != FileReadResult::Status::Read) {
            return {false, {}, Event::SaveBlockedByBackup, {LocalPath::FromBytes(*backup)}};
        }
        if (settled.unfinished && settled.unfinished->event == Event::OpenWhileSaving) {
            return {false, {}, Event::SaveWhileSaving};
        }
        if (settled.unfinished && settled.unfinished->event != Event::Restored) {
            return {false, {}, Event::SaveBlockedByBackup, settled.unfinished->paths};
        }
    }
    if (::fstat(file.get(), &old) != 0) {
        return failed(errno);
    }
    removeLeftOvers(target.path);
    // A new file in the place of one with other names would leave those
    // names with the old contents.
    if (old.st_nlink > 1) {
        return WriteInPlace(*this, target.path, file.get(), old, bytes);
    }
    return replaceByRename(target.path, file.get(), &old, bytes);
}

FileWriteResult SystemFileStore::replaceByRename(const std::string& target, int targetFd,
                                                 const struct stat* old, std::string_view bytes) {
    NewFile file(*this, target);
    if (file.error() != 0) {
        // A folder where the user may not create files still lets a file
        // in it be written that the user may write.
        if (old != nullptr && (file.error() == EACCES || file.error() == EPERM)) {
            return WriteInPlace(*this, target, targetFd, *old, bytes);
        }
        return failed(file.error());
    }
    // Where the new file cannot have everything that decides who may use the
    // old one, the old file is written in place, which keeps all of it.
    if (old != nullptr && !CopyRights(targetFd, file.fd(), *old)) {
        return WriteInPlace(*this, target, targetFd, *old, bytes);
    }
    if (old == nullptr && ::fchmod(file.fd(), modeForNewFile()) != 0) {
        return failed(errno);
    }
    if (!PosixFile::WriteAllAt(*this, file.fd(), bytes, 0) || fsync(file.fd()) != 0) {
        return failed(errno);
    }
    if (const int error = file.publish(old != nullptr)) {
        return failed(error);
    }
    return {true, {}};
}

} // namespace tallimo

#include "settings/system_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "settings/file_rights.h"
#include "settings/in_place_save.h"
#include "settings/local_path.h"
#include "settings/new_file.h"
#include "settings/posix_file.h"
#include "settings/save_target.h"
#include "settings/unfinished_save.h"

namespace tallimo {
namespace {

constexpr std::u16string_view kNotOrdinary = u"Not an ordinary file";
constexpr std::u16string_view kLinkToNothing = u"The link leads to no file";
constexpr std::u16string_view kUnsettledBackup =
    u"An earlier save of this file did not finish, and its backup could not be put back";

FileWriteResult failed(int error) { return {false, PosixFile::ReasonOf(error)}; }
FileWriteResult failed(std::u16string_view reason) { return {false, std::u16string(reason)}; }
FileWriteResult done() { return {true, {}}; }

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
        return S_ISDIR(info.st_mode) ? readFailure(Status::NotOrdinary, EISDIR)
                                     : FileReadResult{Status::NotOrdinary, {}, std::u16string(kNotOrdinary)};
    }
    const FileDescriptor file(PosixFile::Reopen(handle.get(), bytePath, O_RDONLY));
    if (file.get() < 0) {
        return readFailure(Status::NotReadable, errno);
    }
    FileReadResult read{Status::Read, {}, {}};
    switch (PosixFile::ReadWhole(file.get(), limit, read.bytes)) {
    case PosixFile::ReadStatus::Read:
        break;
    case PosixFile::ReadStatus::TooLarge:
        return {Status::TooLarge, {}, {}};
    case PosixFile::ReadStatus::Failed:
        return readFailure(Status::NotReadable, errno);
    }
    const std::string physicalPath = PosixFile::PathOf(handle.get(), bytePath);
    const std::optional<std::string> backup = UnfinishedSave::FindBackup(physicalPath, info);
    read.restored = backup && UnfinishedSave::Settle(*this, *backup, physicalPath, file.get(), read.bytes) ==
                                  UnfinishedSave::Outcome::Restored;
    return read;
}

bool SystemFileStore::settleBeforeSave(const std::string& path, int fd, struct stat& old) {
    const std::optional<std::string> backup = UnfinishedSave::FindBackup(path, old);
    if (!backup) {
        return true;
    }
    std::string bytes;
    return PosixFile::ReadWhole(fd, kSettingsFileLimit, bytes) == PosixFile::ReadStatus::Read &&
           UnfinishedSave::Settle(*this, *backup, path, fd, bytes) != UnfinishedSave::Outcome::Unsettled &&
           ::fstat(fd, &old) == 0;
}

FileWriteResult SystemFileStore::writeFile(const std::u16string& path, std::string_view bytes) {
    SaveTarget target;
    if (const int error = FindSaveTarget(LocalPath::ToBytes(path), target); error != 0) {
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
    FileDescriptor file(PosixFile::Reopen(handle.get(), target.path, O_RDWR));
    if (file.get() < 0 && errno == EACCES) {
        file = FileDescriptor(PosixFile::Reopen(handle.get(), target.path, O_WRONLY));
    }
    if (file.get() < 0) {
        return failed(errno);
    }
    // A backup that an earlier save in place left is settled first, as an
    // open would settle it, so that this save's backup can take its place.
    if (!settleBeforeSave(target.path, file.get(), old)) {
        return failed(kUnsettledBackup);
    }
    // A new file in the place of one with other names would leave those
    // names with the old contents.
    if (old.st_nlink > 1) {
        return WriteInPlace(*this, target.path, file.get(), old, bytes);
    }
    return replaceByRename(target.path, file.get(), &old, bytes);
}

FileWriteResult SystemFileStore::replaceByRename(const std::string& target, int targetFd,
                                                 const struct stat* old, std::string_view bytes) {
    const std::string folder = PosixFile::FolderOf(target);
    NewFile file(*this, folder);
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
    if (const int error = file.publish(target, old != nullptr)) {
        return failed(error);
    }
    PosixFile::FlushFolder(folder);
    return done();
}

} // namespace tallimo

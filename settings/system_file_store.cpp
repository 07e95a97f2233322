#include "settings/system_file_store.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "settings/file_io.h"
#include "settings/local_path.h"

namespace tallimo {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::u16string_view kNotOrdinary = u"Not an ordinary file";
constexpr std::u16string_view kLinkToNothing = u"The link leads to no file";
constexpr std::u16string_view kLinkChanged = u"The link changed while the file was saved";
// The temporary file's name is short and fixed in length, so that it fits
// wherever the target's name fits, however long that is.
constexpr std::string_view kTemporaryName = "/.tallimo-XXXXXX";

std::u16string reasonOf(int error) {
    return LocalPath::FromBytes(std::make_error_code(static_cast<std::errc>(error)).message());
}

FileWriteResult failed(int error) { return {false, reasonOf(error)}; }
FileWriteResult failed(std::u16string_view reason) { return {false, std::u16string(reason)}; }
FileWriteResult done() { return {true, {}}; }

// Judged by the mode bits alone, so that the answer is the same for every
// user, the administrator included.
bool hasWritePermissionBit(const struct stat& info) { return (info.st_mode & 0222) != 0; }

FileReadResult notReadable(std::u16string reason) {
    return {FileReadResult::Status::NotReadable, {}, std::move(reason)};
}

// Closes a file descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (on some file
    // systems the close is the last chance to hear of a failed write).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens an ordinary file for reading, or gives -1 and the reason. Opening
// does not wait (a fifo would wait for a writer), and a fifo, a device or a
// folder is refused before anything is read: a device such as /dev/zero
// never ends. The path may name any of them when it changed after the
// command looked at it.
int openOrdinaryFile(const std::u16string& path, std::u16string& reason) {
    const int fd = ::open(LocalPath::ToBytes(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = reasonOf(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? reasonOf(EISDIR) : std::u16string(kNotOrdinary);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Every byte through write(), which may take only part of them.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The whole of a file open for reading and writing, from its start.
bool readAll(int fd, off_t size, std::string& bytes) {
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        have += static_cast<std::size_t>(got);
    }
    return true;
}

// Gives a file back its old length after a failed write. This is cleaning
// up after an error that is already being reported; should it fail as well,
// that first error is still the one the user needs.
void cutBackTo(int fd, off_t size) {
    if (::ftruncate(fd, size) != 0) {
        return;
    }
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is on disk only once its folder is.
void flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::int16_t SystemFileStore::fileExists(const std::u16string& path) {
    return FileIO::FileExists(path);
}

bool SystemFileStore::searchDenied(const std::u16string& path) {
    struct stat info {};
    return ::stat(LocalPath::ToBytes(path).c_str(), &info) != 0 && errno == EACCES;
}

FileReadResult SystemFileStore::readFile(const std::u16string& path, std::size_t limit) {
    std::u16string reason;
    const FileDescriptor file(openOrdinaryFile(path, reason));
    if (file.get() < 0) {
        return notReadable(std::move(reason));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return notReadable(reasonOf(errno));
    }
    const FileReadResult tooLarge{FileReadResult::Status::TooLarge, {}, {}};
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        return tooLarge;
    }
    // The size is only a hint: the file may grow while it is read, so the
    // limit is enforced on what actually arrives.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        const std::size_t have = bytes.size();
        const std::size_t chunk = std::min(kReadChunk, limit - have) + 1;
        bytes.resize(have + chunk);
        const ssize_t got = ::read(file.get(), bytes.data() + have, chunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(have);
            continue;
        }
        if (got < 0) {
            return notReadable(reasonOf(errno));
        }
        bytes.resize(have + static_cast<std::size_t>(got));
        if (bytes.size() > limit) {
            return tooLarge;
        }
        if (got == 0) {
            break;
        }
    }
    return {FileReadResult::Status::Read, std::move(bytes), {}};
}

FileWriteResult SystemFileStore::writeFile(const std::u16string& path, std::string_view bytes) {
    std::string target = LocalPath::ToBytes(path);
    struct stat entry {};
    if (::lstat(target.c_str(), &entry) != 0) {
        if (errno != ENOENT) {
            return failed(errno);
        }
        return replaceByRename(target, -1, nullptr, bytes);
    }
    const bool link = S_ISLNK(entry.st_mode);
    if (S_ISDIR(entry.st_mode)) {
        return failed(EISDIR);
    }
    // The rename would put an ordinary file in the place of a fifo or a
    // device (for the administrator even of /dev/null).
    if (!link && !S_ISREG(entry.st_mode)) {
        return failed(kNotOrdinary);
    }
    // Opened for writing without creating or emptying it: the system itself
    // decides whether the user may write to the file, and through a link
    // (a link planted in a shared folder may be refused although its target
    // could be written). The file is not changed by this.
    const int flags = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(target.c_str(), O_RDWR | flags);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(target.c_str(), O_WRONLY | flags);
    }
    if (fd < 0) {
        // A link that leads nowhere is not made to create its target, which
        // could lie anywhere.
        return link && errno == ENOENT ? failed(kLinkToNothing) : failed(errno);
    }
    const FileDescriptor file(fd);
    struct stat old {};
    if (::fstat(file.get(), &old) != 0) {
        return failed(errno);
    }
    if (!S_ISREG(old.st_mode)) {
        return failed(kNotOrdinary);
    }
    if (!hasWritePermissionBit(old)) {
        return failed(EACCES);
    }
    if (link) {
        // The file is replaced where it is, and the link stays a link. The
        // resolved path must still lead to the file that was opened.
        char* resolved = ::realpath(target.c_str(), nullptr);
        if (resolved == nullptr) {
            return failed(errno);
        }
        target = resolved;
        ::free(resolved);
        struct stat now {};
        if (::stat(target.c_str(), &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
            return failed(kLinkChanged);
        }
    }
    // A new file in the place of one with other names would leave those
    // names with the old contents.
    if (old.st_nlink > 1) {
        return writeInPlace(file.get(), old, bytes);
    }
    return replaceByRename(target, file.get(), &old, bytes);
}

FileWriteResult SystemFileStore::replaceByRename(const std::string& target, int targetFd,
                                                 const struct stat* old, std::string_view bytes) {
    const std::string folder = folderOf(target);
    std::string temporary = folder + std::string(kTemporaryName);
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        // A folder where the user may not create files still lets a file
        // in it be written that the user may write.
        if (old != nullptr && (error == EACCES || error == EPERM)) {
            return writeInPlace(targetFd, *old, bytes);
        }
        return failed(error);
    }
    // Removes the temporary file on every way out but success.
    struct Remover {
        const std::string* path;
        ~Remover() {
            if (path != nullptr) {
                ::unlink(path->c_str());
            }
        }
    } remover{&temporary};

    if (old != nullptr) {
        struct stat made {};
        if (::fstat(file.get(), &made) != 0) {
            return failed(errno);
        }
        // The owner and group stay. Where the user cannot give them to a
        // new file, the file is written in place, which keeps them.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            ::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
            return writeInPlace(targetFd, *old, bytes);
        }
    }
    // After the change of owner, which may clear the set-id bits.
    const mode_t mode = old != nullptr ? (old->st_mode & 07777) : modeForNewFile();
    if (::fchmod(file.get(), mode) != 0) {
        return failed(errno);
    }
    if (FileWriteResult written = writeContent(file.get(), bytes); !written.written) {
        return written;
    }
    if (::fsync(file.get()) != 0) {
        return failed(errno);
    }
    if (!file.close()) {
        return failed(errno);
    }
    if (FileWriteResult renamed = commit(temporary, target, old != nullptr); !renamed.written) {
        return renamed;
    }
    remover.path = nullptr;
    flushFolder(folder);
    return done();
}

FileWriteResult SystemFileStore::writeInPlace(int targetFd, const struct stat& old, std::string_view bytes) {
    // The old contents, to be put back should a write fail midway; a file
    // that may be written but not read cannot be restored.
    std::string before;
    const bool restorable = (::fcntl(targetFd, F_GETFL) & O_ACCMODE) == O_RDWR &&
                            readAll(targetFd, old.st_size, before);
    // Room for the new contents is taken before anything is overwritten, so
    // that a full disk is found while the old contents are still whole.
    if (!bytes.empty()) {
        const int error = ::posix_fallocate(targetFd, 0, static_cast<off_t>(bytes.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            cutBackTo(targetFd, old.st_size);
            return failed(error);
        }
    }
    FileWriteResult written = done();
    if (::lseek(targetFd, 0, SEEK_SET) != 0) {
        written = failed(errno);
    } else {
        written = writeContent(targetFd, bytes);
    }
    if (written.written && ::ftruncate(targetFd, static_cast<off_t>(bytes.size())) != 0) {
        written = failed(errno);
    }
    if (written.written && ::fsync(targetFd) != 0) {
        written = failed(errno);
    }
    if (!written.written && restorable) {
        if (::lseek(targetFd, 0, SEEK_SET) == 0 && writeAll(targetFd, before)) {
            cutBackTo(targetFd, old.st_size);
        }
        ::fsync(targetFd);
    }
    return written;
}

FileWriteResult SystemFileStore::writeContent(int fd, std::string_view bytes) {
    if (!writeAll(fd, bytes)) {
        return failed(errno);
    }
    return done();
}

FileWriteResult SystemFileStore::commit(const std::string& temporary, const std::string& target, bool replace) {
    if (replace) {
        return ::rename(temporary.c_str(), target.c_str()) == 0 ? done() : failed(errno);
    }
    // A new file: one that appeared at the path meanwhile is not replaced
    // unasked. A file system that cannot tell takes the plain rename.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return done();
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return failed(errno);
    }
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? done() : failed(errno);
}

} // namespace tallimo

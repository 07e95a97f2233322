#include "settings/system_file_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "settings/file_io.h"

namespace tallimo {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::u16string_view kNotOrdinary = u"Not an ordinary file";

QString qtPath(const std::u16string& path) { return QString::fromStdU16String(path); }

std::u16string reasonOf(const QFileDevice& file) { return file.errorString().toStdU16String(); }

std::u16string reasonOf(std::errc error) {
    return QString::fromStdString(std::make_error_code(error).message()).toStdU16String();
}

// The file's mode bits for owner, group and others, without the flags that
// say what the current user may do (which Qt would write back as owner bits).
QFileDevice::Permissions permissionBitsOf(const QFileInfo& file) {
    constexpr QFileDevice::Permissions kUserFlags = QFileDevice::ReadUser |
                                                    QFileDevice::WriteUser | QFileDevice::ExeUser;
    return file.permissions() & ~kUserFlags;
}

// Judged by the mode bits alone, so that the answer is the same for every
// user, the administrator included.
bool hasWritePermissionBit(const QFileInfo& file) {
    return (permissionBitsOf(file) &
            (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)) != 0;
}

FileReadResult notReadable(std::u16string reason) {
    return {FileReadResult::Status::NotReadable, {}, std::move(reason)};
}

// Opens an ordinary file for reading, or gives -1 and the reason. Opening
// does not wait (a fifo would wait for a writer), and a fifo, a device or a
// folder is refused before anything is read: a device such as /dev/zero
// never ends. The path may name any of them when it changed after the
// command looked at it.
int openOrdinaryFile(const std::u16string& path, std::u16string& reason) {
    const int fd = ::open(QFile::encodeName(qtPath(path)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = reasonOf(static_cast<std::errc>(errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? reasonOf(std::errc::is_a_directory) : std::u16string(kNotOrdinary);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::int16_t SystemFileStore::fileExists(const std::u16string& path) {
    return FileIO::FileExists(path);
}

FileReadResult SystemFileStore::readFile(const std::u16string& path, std::size_t limit) {
    std::u16string reason;
    const int fd = openOrdinaryFile(path, reason);
    if (fd < 0) {
        return notReadable(std::move(reason));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return notReadable(reasonOf(file));
    }
    const FileReadResult tooLarge{FileReadResult::Status::TooLarge, {}, {}};
    if (file.size() > 0 && static_cast<std::uint64_t>(file.size()) > limit) {
        return tooLarge;
    }
    // The size is only a hint: the file may grow while it is read, so the
    // limit is enforced on what actually arrives.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.size()) + 1);
    for (;;) {
        const std::size_t have = bytes.size();
        const std::size_t chunk = std::min(kReadChunk, limit - have) + 1;
        bytes.resize(have + chunk);
        const qint64 got = file.read(bytes.data() + have, static_cast<qint64>(chunk));
        if (got < 0) {
            return notReadable(reasonOf(file));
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
    const QFileInfo target(qtPath(path));
    if (target.exists() && target.isFile() && !hasWritePermissionBit(target)) {
        return {false, reasonOf(std::errc::permission_denied)};
    }
    // The rename would put an ordinary file in the place of a fifo or a
    // device (for the administrator even of /dev/null).
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return {false, std::u16string(kNotOrdinary)};
    }
    QSaveFile file(qtPath(path));
    // Unbuffered, so that every write reaches the file at once and fails
    // with the system's reason: a buffered write that failed only when the
    // save was committed went unnoticed, and a cut-off file replaced the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {false, reasonOf(file)};
    }
    // The temporary file takes the old file's permissions before it replaces
    // it; left to itself it would at least be readable by its owner.
    if (target.isFile() && !file.setPermissions(permissionBitsOf(target))) {
        return {false, reasonOf(file)};
    }
    FileWriteResult written = writeContent(file, bytes);
    if (!written.written) {
        file.cancelWriting(); // the temporary file goes, the target stays
        return written;
    }
    return commit(file);
}

FileWriteResult SystemFileStore::writeContent(QSaveFile& file, std::string_view bytes) {
    // A write may take only part of the bytes (the disk filling up); the
    // next one then fails and says why.
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            return {false, reasonOf(file)};
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {true, {}};
}

FileWriteResult SystemFileStore::commit(QSaveFile& file) {
    if (!file.commit()) {
        return {false, reasonOf(file)};
    }
    return {true, {}};
}

} // namespace tallimo

#include "settings/save_backup.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/disk_calls.h"
#include "settings/new_file.h"
#include "settings/posix_file.h"

namespace tallimo {
namespace {

constexpr std::string_view kBackupSuffix = ".tallimo-backup";

std::string homeFolder() {
    if (const char* home = ::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// The program's state folder, or the empty text when the user has no home.
std::string stateFolder() {
    if (const char* state = ::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        return std::string(state) + "/tallimo";
    }
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.local/state/tallimo";
}

// Makes the folder and those above it that are missing, each flushed into
// the folder that holds it.
int makeFolders(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0) {
        if (errno == EEXIST) {
            return 0;
        }
        if (errno != ENOENT || folder.rfind('/') == 0) {
            return errno;
        }
        if (const int error = makeFolders(PosixFile::FolderOf(folder))) {
            return error;
        }
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    PosixFile::FlushFolder(PosixFile::FolderOf(folder));
    return 0;
}

// The place cannot take the backup, but the next may: the folder takes no
// new file, the name is too long for it, or a file that is not ours has it.
bool tryTheNextPlace(int error) { return error == EACCES || error == EPERM || error == ENAMETOOLONG || error == EEXIST; }

} // namespace

std::vector<std::string> SaveBackup::PlacesFor(const std::string& path) {
    std::string beside = PosixFile::FolderOf(path) + "/." + PosixFile::NameOf(path) + std::string(kBackupSuffix);
    const std::string folder = stateFolder();
    if (folder.empty()) {
        return {beside};
    }
    std::string escaped;
    for (const char c : path) {
        escaped += c == '%' ? "%25" : c == '/' ? "%2F" : std::string(1, c);
    }
    // A name longer than a folder takes keeps its start, by which the user
    // knows it, and a digest of the whole path in place of the rest.
    if (escaped.size() + kBackupSuffix.size() > NAME_MAX) {
        escaped = escaped.substr(0, NAME_MAX - kBackupSuffix.size() - 17) + "-" + PosixFile::Digest(path);
    }
    return {beside, folder + "/" + escaped + std::string(kBackupSuffix)};
}

SaveBackup::SaveBackup(DiskCalls& calls, const std::string& path, std::string_view contents, const struct stat& old)
    : calls_(calls) {
    const std::vector<std::string> places = PlacesFor(path);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The state folder is made when it is first needed.
        error_ = i == 0 ? 0 : makeFolders(PosixFile::FolderOf(places[i]));
        if (error_ == 0) {
            error_ = make(places[i], contents, old);
        }
        if (error_ == 0) {
            place_ = places[i];
            return;
        }
        if (!tryTheNextPlace(error_)) {
            return;
        }
    }
}

int SaveBackup::make(const std::string& place, std::string_view contents, const struct stat& old) {
    NewFile backup(calls_, place);
    if (backup.error() != 0) {
        return backup.error();
    }
    // The backup belongs to the file's owner where the system allows, so
    // that the owner's next open can put it back; no one else may read it.
    [[maybe_unused]] const int owned = ::fchown(backup.fd(), old.st_uid, old.st_gid);
    if (::fchmod(backup.fd(), 0600) != 0 || !PosixFile::WriteAllAt(calls_, backup.fd(), contents, 0) ||
        calls_.fsync(backup.fd()) != 0) {
        return errno;
    }
    return backup.publish(false);
}

void SaveBackup::Remove(DiskCalls& calls, const std::string& place) {
    if (calls.unlink(place) == 0) {
        PosixFile::FlushFolder(PosixFile::FolderOf(place));
    }
}

} // namespace tallimo

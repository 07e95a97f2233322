#pragma once

#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace tallimo {

class DiskCalls;

// A whole copy of a file that is about to be written in place, flushed to
// disk under its name before the file is touched, so that a save that dies
// midway leaves the old contents for the next open to put back. It lies
// beside the file as ".NAME.tallimo-backup", or, where the file's folder
// takes no new file, in the program's state folder ($XDG_STATE_HOME/tallimo,
// by default ~/.local/state/tallimo) under the file's whole path with "%"
// written as "%25" and "/" as "%2F", followed by ".tallimo-backup"; a path
// too long for a name keeps its start there, followed by a digest of it.
class SaveBackup {
public:
    // Keeps contents, those of the file whose status is old and whose path,
    // without links, is path.
    SaveBackup(DiskCalls& calls, const std::string& path, std::string_view contents, const struct stat& old);
    SaveBackup(const SaveBackup&) = delete;
    SaveBackup& operator=(const SaveBackup&) = delete;

    // 0, or the errno of making the backup.
    int error() const { return error_; }

    // Removes the backup once the file's contents are safe on disk.
    void remove() { Remove(calls_, place_); }
    // Removes the backup at place, flushing its folder so that it stays gone.
    static void Remove(DiskCalls& calls, const std::string& place);

    // Where the backup of the file at path is, in the order they are tried:
    // beside the file, then in the state folder where the user has one.
    static std::vector<std::string> PlacesFor(const std::string& path);

private:
    int make(const std::string& place, std::string_view contents, const struct stat& old);

    DiskCalls& calls_;
    std::string place_;
    int error_ = 0;
};

} // namespace tallimo

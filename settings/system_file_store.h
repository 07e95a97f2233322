#pragma once

#include <optional>
#include <string>

#include "settings/disk_calls.h"
#include "settings/file_store.h"

struct stat;

namespace tallimo {

// The file system itself. A save goes to a new file beside the target (see
// NewFile), which takes everything that decides who may use the old file
// (see CopyRights), is flushed to disk and then renamed over the target, so
// a failure at any point leaves the old file whole. A link is followed only
// when it is the user's own or the administrator's (see FindSaveTarget). A file with other names (hard links), a file whose rights
// a new file cannot take, and a writable file in a folder where the user may
// not create files are written in place instead (see WriteInPlace); a backup
// that such a save left when it did not finish is settled when the file is
// next read or saved (see UnfinishedSave). Every change to the disk goes
// through DiskCalls, where a test can make it fail.
class SystemFileStore : public FileStore, protected DiskCalls {
public:
    FileReadResult readFile(const std::u16string& path, std::size_t limit) override;
    FileWriteResult writeFile(const std::u16string& path, std::string_view bytes) override;

protected:
    // How long an open or a save waits for another program's save in place
    // of the same file, in milliseconds.
    int lockWait = 5000;

private:
    // Reads the file open as fd, whose path without links is path, and
    // settles a backup that an earlier save in place left of it, under the
    // file's lock (which a save already holds).
    FileReadResult settle(const std::string& path, int fd, std::size_t limit);
    // Removes the new files and backups that killed saves of the file at
    // path (without links) left under their hidden names.
    void removeLeftOvers(const std::string& path);
    FileWriteResult replaceByRename(const std::string& target, int targetFd, const struct stat* old,
                                    std::string_view bytes);
};

} // namespace tallimo

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/dialogs.h"

namespace tallimo {

// Settings files are small; anything larger is not one of ours and is
// refused before it is read. Every file the program writes lies within it
// (see kFieldTextLimit).
inline constexpr std::size_t kSettingsFileLimit = 32 * 1024 * 1024;

// What reading a file found.
struct FileReadResult {
    enum class Status {
        Read,        // bytes holds the whole file
        NotFound,    // nothing is at the path
        Folder,      // a folder is there
        NotOrdinary, // a fifo or a device is there; it was not opened
        NotReadable, // the file could not be opened or read; reason says why
        TooLarge,    // the file is larger than the limit; nothing was read
    };
    Status status = Status::NotReadable;
    std::string bytes;
    std::u16string reason;
    // A save in place that did not finish, as the open tells of it: Restored
    // (bytes are what the file held before that save, and holds again), or,
    // for a file that does not read, OpenWhileSaving, NoBackup or BackupKept.
    std::optional<FileReport> unfinished{};
};

struct FileWriteResult {
    bool written = false;
    std::u16string reason; // the system's reason when not written, e.g. "No space left on device"
    // What the save tells when not written, with the paths involved: a link
    // of another user, another program's save, or a backup that stays.
    FileReport::Event failure = FileReport::Event::SaveFailed;
    std::vector<std::u16string> paths{};
};

// The files the settings commands work on. The system implementation works
// on the real file system; tests put their own in its place to make a read or
// a write fail at a chosen point.
class FileStore {
public:
    virtual ~FileStore() = default;

    // The whole file, when it is no larger than limit bytes, or what kept it
    // from being read; the path is looked up once. Only an ordinary file is
    // opened: a folder, a fifo or a device is not. A file that an unfinished
    // save left damaged is first put back as it was.
    virtual FileReadResult readFile(const std::u16string& path, std::size_t limit) = 0;

    // Replaces the file at path with bytes, all or nothing: on failure, or
    // when the program dies, the old file is left as it was (or put back by
    // the next readFile). A link is followed only when it is the user's own
    // or the administrator's, and one that leads to no file is refused; everything
    // that decides who may use a replaced file is kept, and a file without
    // any write permission is refused.
    virtual FileWriteResult writeFile(const std::u16string& path, std::string_view bytes) = 0;
};

} // namespace tallimo

#pragma once

#include <optional>
#include <string>

struct stat;

namespace tallimo {

class DiskCalls;

// A save written in place keeps a backup of the old file until the new one
// is whole on disk (see WriteInPlace). When a file is opened or saved over
// and such a backup is found, the save that left it did not finish, and it
// is settled: a file that reads whole makes the backup stale, and the
// backup is removed once the file is flushed; any other file gets the
// backup's contents back, in place, keeping its other names, before the
// backup is removed.
namespace UnfinishedSave {

enum class Outcome {
    Stale,     // the file was whole; the backup is gone
    Restored,  // the file holds the backup's contents again; the backup is gone
    Unsettled, // the backup could not be read or put back, and stays
};

// The backup of the file at path (without links) whose status is info, or
// nothing. Only a backup that belongs to the user or to the file's owner
// counts.
std::optional<std::string> FindBackup(const std::string& path, const struct stat& info);

// Settles the backup found for the file open as fd (for reading), whose
// contents are bytes; on Restored, bytes are what the file holds now.
Outcome Settle(DiskCalls& calls, const std::string& backup, const std::string& path, int fd, std::string& bytes);

} // namespace UnfinishedSave
} // namespace tallimo

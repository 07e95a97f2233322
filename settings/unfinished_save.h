#pragma once

#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace tallimo {

class DiskCalls;

// A save written in place keeps a backup of the old file until the new one
// is whole on disk, and marks the file as unfinished until then (see
// WriteInPlace). The program that finds such a backup, holding the file's
// lock so that no save is under way, settles it: a file with the mark gets
// the backup's contents back, in place, keeping its other names; a file
// without it that reads whole (or equals the backup) makes the backup
// stale; any other file was not left by this program, and both stay.
namespace UnfinishedSave {

// A settings file begins with "TLM.settings"; no save leaves this first
// byte but one that has not finished.
inline constexpr char kMark = '\0';
inline bool IsMarked(std::string_view bytes) { return !bytes.empty() && bytes.front() == kMark; }

enum class Outcome {
    Stale,    // the file was whole; the backup is gone
    Restored, // the file holds the backup's contents again; the backup is gone
    Kept,     // the file is not one to restore, or the backup cannot be put back; both stay
};

// The backup of the file at path (without links) whose status is info, or
// nothing. Only a backup that belongs to the user or to the file's owner
// counts.
std::optional<std::string> FindBackup(const std::string& path, const struct stat& info);

// Settles the backup found for the file open as fd (for reading), whose
// contents are bytes; on Restored, bytes are what the file holds now. The
// caller holds the file's lock.
Outcome Settle(DiskCalls& calls, const std::string& backup, int fd, std::string& bytes);

} // namespace UnfinishedSave
} // namespace tallimo

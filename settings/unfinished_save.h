#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/file_store.h"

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

// The backup of the file at path (without links) whose status is info, or
// nothing. Only a backup that belongs to the user or to the file's owner
// counts.
std::optional<std::string> FindBackup(const std::string& path, const struct stat& info);

// Settles the backup found for the file open as fd (for reading), whose
// contents are bytes: nothing when it was stale and is gone, Restored (bytes
// are what the file holds now) or BackupKept. The caller holds the lock.
std::optional<FileReport::Event> Settle(DiskCalls& calls, const std::string& backup, int fd,
                                        std::string& bytes);

} // namespace UnfinishedSave
} // namespace tallimo

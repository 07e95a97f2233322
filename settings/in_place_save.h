#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/file_store.h"

struct stat;

namespace tallimo {

class DiskCalls;

// Writes bytes over the file open as fd (for reading and writing), whose
// path without links is path and whose status is old, for a file that a new
// file cannot replace. A whole copy of the old file is made first (see
// SaveBackup), and it is removed only once the new contents are whole on
// disk: a save that dies midway leaves the old file or the new one, or a file
// that does not read whole beside its backup, which the next open puts back.
// A file larger than the largest settings file is refused unchanged, as is
// one that cannot be read and so not be backed up.
FileWriteResult WriteInPlace(DiskCalls& calls, const std::string& path, int fd, const struct stat& old,
                             std::string_view bytes);

// Writes a file's new contents over its old ones so that it reads as a whole
// settings file only once it is one: its first byte is replaced by a mark
// that no settings file begins with and flushed, then the bytes after the
// first are written, the file is cut to size and flushed, and the first byte
// is written and flushed last. A crash at any
// point leaves the old file whole or a file that does not read whole, or the
// whole new file. False with errno when a step fails.
bool OverwriteInOrder(DiskCalls& calls, int fd, std::string_view bytes);

} // namespace tallimo

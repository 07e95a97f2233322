/*
 * Serves reads and writes from a map of path to bytes, so a write replaces a file whole and a
 * later read gets exactly the last bytes written, with no disk involved.
 */
#include "memory_file_store.h"

namespace tallimo {

FileReadResult MemoryFileStore::readFile(const std::u16string& path, std::size_t limit) {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        return {FileReadResult::Status::NotFound, {}, u"No such file or directory"};
    }
    // A file of exactly limit bytes is still read; only a larger one is refused, and it comes back
    // with no bytes.
    if (file->second.size() > limit) {
        return {FileReadResult::Status::TooLarge, {}, {}};
    }
    return {FileReadResult::Status::Read, file->second, {}};
}

FileWriteResult MemoryFileStore::writeFile(const std::u16string& path, std::string_view bytes) {
    files_[path] = std::string(bytes);
    return {true, {}};
}

std::optional<std::string> MemoryFileStore::bytesOf(const std::u16string& path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        return std::nullopt;
    }
    return file->second;
}

} // namespace tallimo

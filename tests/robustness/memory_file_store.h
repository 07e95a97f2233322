#pragma once

#include <map>
#include <optional>
#include <string>

#include "settings/file_store.h"

namespace tallimo {

// Files kept in memory, for edit sequences that save and load thousands of
// times. A save replaces a file whole; a missing file does not exist.
class MemoryFileStore : public FileStore {
public:
    FileReadResult readFile(const std::u16string& path, std::size_t limit) override;
    FileWriteResult writeFile(const std::u16string& path, std::string_view bytes) override;

    void put(const std::u16string& path, std::string bytes) { files_[path] = std::move(bytes); }
    std::optional<std::string> bytesOf(const std::u16string& path) const;

private:
    std::map<std::u16string, std::string> files_;
};

} // namespace tallimo

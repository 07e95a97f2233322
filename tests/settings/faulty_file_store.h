#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "settings/system_file_store.h"

namespace tallimo {

// The real file system, with faults that a test switches on: a disk that
// fills up after some bytes, a final rename that fails, something done to the
// folder just before the rename, a file that cannot be read.
class FaultyFileStore : public SystemFileStore {
public:
    std::optional<std::size_t> diskFullAfter;
    bool renameFails = false;
    std::function<void()> beforeRename;
    bool readFails = false;

    FileReadResult readFile(const std::u16string& path, std::size_t limit) override {
        if (readFails) {
            return {FileReadResult::Status::NotReadable, {}, u"Input/output error"};
        }
        return SystemFileStore::readFile(path, limit);
    }

protected:
    FileWriteResult writeContent(int fd, std::string_view bytes) override {
        if (!diskFullAfter) {
            return SystemFileStore::writeContent(fd, bytes);
        }
        const FileWriteResult part =
            SystemFileStore::writeContent(fd, bytes.substr(0, std::min(*diskFullAfter, bytes.size())));
        if (!part.written) {
            return part;
        }
        return {false, u"No space left on device"};
    }

    FileWriteResult commit(const std::string& temporary, const std::string& target, bool replace) override {
        if (beforeRename) {
            beforeRename();
        }
        if (renameFails) {
            return {false, u"Device or resource busy"};
        }
        return SystemFileStore::commit(temporary, target, replace);
    }
};

} // namespace tallimo

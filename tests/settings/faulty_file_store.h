#pragma once

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "settings/system_file_store.h"

namespace tallimo {

// The real file system, with faults that a test switches on: a disk that
// fills up after some bytes (one write fails, as the disk then reports it),
// a final rename that fails, something done to the folder just before the
// new file is first given a name, a file that cannot be read.
class FaultyFileStore : public SystemFileStore {
public:
    std::optional<std::size_t> diskFullAfter;
    bool renameFails = false;
    std::function<void()> beforeRename;
    bool readFails = false;
    bool noUnnamedFiles = false; // as on a file system without O_TMPFILE

    FileReadResult readFile(const std::u16string& path, std::size_t limit) override {
        if (readFails) {
            return {FileReadResult::Status::NotReadable, {}, u"Input/output error"};
        }
        return SystemFileStore::readFile(path, limit);
    }

protected:
    int openUnnamed(const std::string& folder, mode_t mode) override {
        if (noUnnamedFiles) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return SystemFileStore::openUnnamed(folder, mode);
    }

    ssize_t pwrite(int fd, const char* bytes, std::size_t size, off_t offset) override {
        if (diskFullAfter) {
            if (*diskFullAfter == 0) {
                diskFullAfter.reset();
                errno = ENOSPC;
                return -1;
            }
            size = std::min(size, *diskFullAfter);
            *diskFullAfter -= size;
        }
        return SystemFileStore::pwrite(fd, bytes, size, offset);
    }

    int link(int fd, const std::string& path) override {
        runBeforeRename();
        return SystemFileStore::link(fd, path);
    }

    int rename(const std::string& from, const std::string& to, unsigned flags) override {
        runBeforeRename();
        if (renameFails) {
            errno = EBUSY;
            return -1;
        }
        return SystemFileStore::rename(from, to, flags);
    }

private:
    // Once, before the new file is first given a name.
    void runBeforeRename() {
        if (beforeRename) {
            const std::function<void()> run = std::move(beforeRename);
            beforeRename = nullptr;
            run();
        }
    }
};

} // namespace tallimo

#pragma once

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "settings/system_file_store.h"

namespace tallimo {

// The real file system, with faults that a test switches on: a disk that
// fills up after some bytes (one write fails, as the disk then reports it),
// a final rename that fails, something done to the folder just before the
// new file is first given a name, a file that cannot be read, a folder that
// takes no new file, and any one call to the disk that fails or at which
// the program is killed.
class FaultyFileStore : public SystemFileStore {
public:
    std::optional<std::size_t> diskFullAfter;
    bool renameFails = false;
    std::function<void()> beforeRename;
    // Once, as a save in place cuts the file to its new size: the file is
    // marked as unfinished then, and its backup is on disk.
    std::function<void()> beforeTruncate;
    bool readFails = false;
    std::string folderWithoutNewFiles; // as for a user who may not write there
    // The calls to the disk so far, and the one, counted from 1, that fails
    // with an input/output error or before which the program is killed.
    int diskCalls = 0;
    std::optional<int> failingCall;
    std::optional<int> killingCall;
    // The errno with which every flock fails, when set; not counted as a
    // call to the disk.
    std::optional<int> flockError;
    // After the new file is made, with its name, before the save goes on.
    std::function<void(const std::string&)> afterTemporary;

    FileReadResult readFile(const std::u16string& path, std::size_t limit) override {
        if (readFails) {
            return {FileReadResult::Status::NotReadable, {}, u"Input/output error"};
        }
        return SystemFileStore::readFile(path, limit);
    }

protected:
    int openTemporary(std::string& pattern) override {
        if (fails() || refuses(pattern.substr(0, pattern.rfind('/')))) {
            return -1;
        }
        const int fd = SystemFileStore::openTemporary(pattern);
        if (fd >= 0 && afterTemporary) {
            afterTemporary(pattern);
        }
        return fd;
    }

    int flock(int fd, int operation) override {
        if (flockError) {
            errno = *flockError;
            return -1;
        }
        return SystemFileStore::flock(fd, operation);
    }

    ssize_t pwrite(int fd, const char* bytes, std::size_t size, off_t offset) override {
        if (fails()) {
            return -1;
        }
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

    int fsync(int fd) override { return fails() ? -1 : SystemFileStore::fsync(fd); }
    int ftruncate(int fd, off_t size) override {
        if (beforeTruncate) {
            const std::function<void()> run = std::move(beforeTruncate);
            beforeTruncate = nullptr;
            run();
        }
        return fails() ? -1 : SystemFileStore::ftruncate(fd, size);
    }
    int reserve(int fd, off_t size) override { return fails() ? -1 : SystemFileStore::reserve(fd, size); }
    int unlink(const std::string& path) override { return fails() ? -1 : SystemFileStore::unlink(path); }

    int rename(const std::string& from, const std::string& to, unsigned flags) override {
        runBeforeRename();
        if (fails()) {
            return -1;
        }
        if (renameFails) {
            errno = EBUSY;
            return -1;
        }
        return SystemFileStore::rename(from, to, flags);
    }

private:
    // Counts a call to the disk; true when it is the one that fails.
    bool fails() {
        ++diskCalls;
        if (killingCall == diskCalls) {
            ::kill(::getpid(), SIGKILL);
        }
        if (failingCall == diskCalls) {
            errno = EIO;
            return true;
        }
        return false;
    }

    bool refuses(const std::string& folder) {
        if (!folderWithoutNewFiles.empty() && folder == folderWithoutNewFiles) {
            errno = EACCES;
            return true;
        }
        return false;
    }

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

#pragma once

#include <string>

#include "settings/posix_file.h"

namespace tallimo {

class DiskCalls;

// A file that a save writes before it has a name, so that a save that dies
// midway leaves nothing behind: a file without a name (O_TMPFILE) where the
// file system can make one, otherwise one under a temporary name in the
// same folder, removed again on every way out but success.
class NewFile {
public:
    // Makes the file in folder; see error().
    NewFile(DiskCalls& calls, const std::string& folder);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    int fd() const { return fd_.get(); }
    // 0, or the errno of making the file.
    int error() const { return error_; }

    // Gives the written file its name path, replacing a file there or only
    // where there is none. 0, or the errno.
    int publish(const std::string& path, bool replace);

private:
    int nameTemporarily();

    DiskCalls& calls_;
    std::string folder_;
    FileDescriptor fd_;
    int error_ = 0;
    bool unnamed_ = false;
    std::string temporaryName_; // while the file has one
};

} // namespace tallimo

#pragma once

#include <string>

#include "settings/posix_file.h"

namespace tallimo {

class DiskCalls;

// The file that a save writes before it takes its target's place: a hidden
// file in the target's folder, named ".tallimo-" with a digest of the
// target's name and six random characters, which it keeps locked (from
// before its name can be seen, where the file system allows) until it is
// renamed over the target or removed again on every other way out. The
// copy that a killed save leaves is found by its name and, no longer
// locked, removed by the next save of the target.
class NewFile {
public:
    // Makes the file for target; see error().
    NewFile(DiskCalls& calls, const std::string& target);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    int fd() const { return fd_.get(); }
    // 0, or the errno of making the file.
    int error() const { return error_; }

    // Gives the written file the target's name, replacing a file there or
    // only where there is none, and flushes the folder. 0, or the errno.
    int publish(bool replace);

    // Removes the files that killed saves of target left.
    static void RemoveLeftOvers(DiskCalls& calls, const std::string& target);

private:
    DiskCalls& calls_;
    std::string target_;
    std::string name_; // until the file takes the target's
    FileDescriptor fd_;
    int error_ = 0;
};

} // namespace tallimo

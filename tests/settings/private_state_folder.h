#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace tallimo {

// Points the program's state folder ($XDG_STATE_HOME/tallimo), where a save
// keeps a backup that its file's folder cannot take, at a temporary folder
// for one test, and back afterwards.
class PrivateStateFolder {
public:
    PrivateStateFolder() {
        if (const char* before = ::getenv("XDG_STATE_HOME")) {
            before_ = before;
        }
        ::setenv("XDG_STATE_HOME", home_.root().c_str(), 1);
    }
    PrivateStateFolder(const PrivateStateFolder&) = delete;
    PrivateStateFolder& operator=(const PrivateStateFolder&) = delete;
    ~PrivateStateFolder() {
        if (before_) {
            ::setenv("XDG_STATE_HOME", before_->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
    }

    std::filesystem::path path() const { return home_.root() / "tallimo"; }

private:
    TempFolder home_;
    std::optional<std::string> before_;
};

} // namespace tallimo

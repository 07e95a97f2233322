#include "app/private_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "app/core_entry.h"
#include "app/window_entry.h"

namespace tallimo {

// The loader enters both modules through one function type.
static_assert(std::is_same_v<decltype(tallimo_core_main), PrivateModule::EntryFunction>);
static_assert(std::is_same_v<decltype(tallimo_window_main), PrivateModule::EntryFunction>);

namespace {

// A path or a message put together in place: the loader allocates nothing.
class Text {
public:
    Text() { text_[0] = '\0'; }
    bool append(const char* part) { return append(part, std::strlen(part)); }
    bool append(const char* part, std::size_t length) {
        if (length >= sizeof text_ - used_) {
            return fits_ = false;
        }
        std::memcpy(text_ + used_, part, length);
        used_ += length;
        text_[used_] = '\0';
        return true;
    }
    // Drops the last "/name" ("/name" alone leaves the root, "").
    void dropLastName() {
        char* slash = std::strrchr(text_, '/');
        used_ = slash != nullptr ? static_cast<std::size_t>(slash - text_) : 0;
        text_[used_] = '\0';
    }
    bool fits() const { return fits_; }
    const char* c_str() const { return text_; }

private:
    char text_[PATH_MAX + 256]; // not cleared: only what is used is written, and touched
    std::size_t used_ = 0;
    bool fits_ = true;
};

void refuse(const char* role, const char* reason, const char* detail = "") {
    Text line;
    line.append("tallimo: cannot load ");
    line.append(role);
    line.append(" (");
    line.append(reason);
    line.append(detail);
    line.append(")\n");
    std::fputs(line.c_str(), stderr);
}

void refuseWithLoaderError(const char* role) {
    const char* reason = dlerror();
    refuse(role, reason != nullptr ? reason : "no reason given");
}

// Follows a relative path from the folder in path, each "." and ".."
// resolved by name: the program's file comes resolved, without links, so
// ".." after its folder leads where the file system's own ".." would.
void appendRelative(Text& path, const char* relative) {
    for (const char* name = relative; *name != '\0';) {
        const std::size_t length = std::strcspn(name, "/");
        if (length == 2 && std::strncmp(name, "..", 2) == 0) {
            path.dropLastName();
        } else if (length > 0 && !(length == 1 && name[0] == '.')) {
            path.append("/");
            path.append(name, length);
        }
        name += length;
        if (*name == '/') {
            ++name;
        }
    }
}

// Finds and loads the module and gives its entry, or refuses and gives null.
// Kept out of run: its path buffers are then off the stack before the module
// runs (the core module loads the window module from its own run, and the
// window's start-up goes deepest of all), so that they take no stack pages
// of their own.
[[gnu::noinline]] PrivateModule::EntryFunction* loadEntry(const PrivateModule& m) {
    // The kernel names the program's file itself, however it was started (a
    // link, a relative path, a search of PATH).
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof program) {
        refuse(m.role, "cannot find the program's own file: ", std::strerror(length <= 0 ? errno : ENAMETOOLONG));
        return nullptr;
    }
    program[length] = '\0';
    Text path;
    path.append(program);
    path.dropLastName();
    appendRelative(path, TALLIMO_MODULE_FOLDER);
    path.append("/");
    path.append(m.file);
    if (!path.fits()) {
        refuse(m.role, "the module's path is too long: ", std::strerror(ENAMETOOLONG));
        return nullptr;
    }
    // Kept to the module. A missing library shows here, and so does a
    // missing symbol of the module's own, which is linked to be bound at
    // once. The libraries it brings bind their calls as they are first
    // made, as they do in a program linked to them: binding every one of
    // their symbols up front costs about 2 % of the window's start-up.
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
        refuseWithLoaderError(m.role);
        return nullptr;
    }
    auto* enter = reinterpret_cast<PrivateModule::EntryFunction*>(dlsym(module, m.entry));
    if (enter == nullptr) {
        refuseWithLoaderError(m.role);
    }
    return enter;
}

} // namespace

int PrivateModule::run(int& argc, char** argv) const {
    EntryFunction* enter = loadEntry(*this);
    // The module stays loaded until the program ends: its objects (Qt's
    // among them) are destroyed at exit.
    return enter != nullptr ? enter(argc, argv) : kFailureStatus;
}

} // namespace tallimo

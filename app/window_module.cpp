#include "app/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/window_entry.h"

namespace tallimo {
namespace {

void refuse(const std::string& reason) {
    const std::string line = "tallimo: cannot load the window (" + reason + ")\n";
    std::fputs(line.c_str(), stderr);
}

void refuseWithLoaderError() {
    const char* reason = dlerror();
    refuse(reason != nullptr ? reason : "no reason given");
}

// Where the program at programFile keeps its module: the same relative place
// in the build folder and where it is installed.
std::filesystem::path modulePath(const std::filesystem::path& programFile) {
    // The program's file comes resolved, without links, so ".." after its
    // folder leads where the file system's own ".." would.
    return (programFile.parent_path() / TALLIMO_WINDOW_MODULE_FOLDER / TALLIMO_WINDOW_MODULE_FILE)
        .lexically_normal();
}

} // namespace

int WindowModule::run(int& argc, char** argv) {
    // The kernel names the program's file itself, however it was started (a
    // link, a relative path, a search of PATH).
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        refuse("cannot find the program's own file: " + error.message());
        return kFailureStatus;
    }
    // Kept to the module. A missing library shows here, and so does a
    // missing symbol of the module's own, which is linked to be bound at
    // once. The libraries it brings (Qt Gui, Widgets and theirs) bind their
    // calls as they are first made, as they do in a program linked to
    // them: binding every one of their symbols up front costs about 2 %
    // of the window's start-up.
    void* module = dlopen(modulePath(program).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
        refuseWithLoaderError();
        return kFailureStatus;
    }
    auto* windowMain = reinterpret_cast<WindowMain*>(dlsym(module, kWindowMainSymbol));
    if (windowMain == nullptr) {
        refuseWithLoaderError();
        return kFailureStatus;
    }
    // The module stays loaded until the program ends: its objects (Qt's
    // among them) are destroyed at exit.
    return windowMain(argc, argv);
}

} // namespace tallimo

#pragma once

namespace tallimo {

// One of the program's private modules. The program file itself links no Qt
// library: it loads the core module (command line, terminal answers, the
// display check; QtCore), which loads the window module (Qt Gui and Widgets)
// only when a window is asked for. A module is looked for at one place only,
// relative to the running program's own file (as installed, in the
// program's private library folder), never along the library search path or
// in the current folder: no outside setting chooses the code that runs.
//
// The loader uses the C library alone, so that the program file needs
// nothing else: the libraries the loader searches first, before a module's
// own, are few.
struct PrivateModule {
    const char* file;  // its file name, in the module folder
    const char* entry; // its one exported function, an EntryFunction
    const char* role;  // what the refusal says cannot be loaded

    // Both modules are entered with main's arguments and give the exit
    // status. argc and argv must live until the program ends: Qt takes its
    // own options out of them and keeps them.
    using EntryFunction = int(int& argc, char** argv);

    static constexpr int kFailureStatus = 1;

    // Loads the module and runs its entry; when the module cannot be found
    // or loaded, prints one line on standard error,
    // "tallimo: cannot load <role> (<reason>)", and gives kFailureStatus.
    int run(int& argc, char** argv) const;
};

// The file names come from the build, which also places the modules.
inline constexpr PrivateModule kCoreModule{TALLIMO_CORE_MODULE_FILE, "tallimo_core_main", "the program's core"};
inline constexpr PrivateModule kWindowModule{TALLIMO_WINDOW_MODULE_FILE, "tallimo_window_main", "the window"};

} // namespace tallimo

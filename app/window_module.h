#pragma once

namespace tallimo {

// Finds, loads and enters the window module. It is looked for at one place
// only, relative to the running program's own file (as installed, in the
// program's private library folder), never along the library search path
// or in the current folder: no outside setting chooses the code that runs.
class WindowModule {
public:
    static constexpr int kFailureStatus = 1;

    // Runs the window with main's arguments and gives its exit status; when
    // the module cannot be found or loaded, prints one line on standard
    // error and gives kFailureStatus.
    static int run(int& argc, char** argv);
};

} // namespace tallimo

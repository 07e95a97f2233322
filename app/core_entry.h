#pragma once

// The way into the core module (tallimo-core.so): the command line, the
// answers on the terminal (--help, --version, --report) and the check for a
// window system, on QtCore. The program file loads it first, whatever it is
// asked; it loads the window module when a window is asked for.

extern "C" {

// Runs the program with main's arguments and gives its exit status. argc and
// argv must live until the program ends (see tallimo_window_main).
int tallimo_core_main(int& argc, char** argv);

}

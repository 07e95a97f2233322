#pragma once

#include <QString>

#include <variant>

namespace tallimo {

// The window: Qt Gui, Qt Widgets and the main window live in a module of
// their own (tallimo-window.so), so that --help, --version and --report start
// with QtCore alone. The module is looked for beside the program (in the
// folder that an install puts between the two, the same in the build
// folder), and then where the build installs it, so that a copy of the
// installed program, or a link to it, finds it too. Never along the library
// search path or in the current folder: no outside setting chooses the code
// that runs.
namespace WindowModule {

inline constexpr int kFailureStatus = 1;

// The module's ways in, tallimo_window_main and tallimo_pdf_main (see
// window_entry.h).
using Entry = int(int& argc, char** argv);

// Loads the module and gives the entry named, or the line to print,
// "tallimo: cannot load the window (<reason>)". Needs the
// QCoreApplication that names the program's folder.
std::variant<Entry*, QString> load(const char* entry = "tallimo_window_main");

} // namespace WindowModule

} // namespace tallimo

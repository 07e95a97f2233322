#pragma once

// The ways into the window module (tallimo-window.so), which holds everything
// that needs Qt Gui and Widgets. The program loads it only when a window is
// asked for (WindowModule), so that --help, --version and --report start
// with QtCore alone.

extern "C" {

// Starts the application, shows the main window and runs until its last
// window closes; gives the program's exit status. No other application
// object may stand when it is called. argc and argv are main's:
// Qt takes its own options (-platform, -style...) out of them and keeps
// argc, so both must live until the program ends.
int tallimo_window_main(int& argc, char** argv);

// Writes the PDF of tallimo --report ... --pdf OUT or --compare ... --pdf
// OUT, laid out on the offscreen platform; gives the exit status. Called
// as tallimo_window_main is.
int tallimo_pdf_main(int& argc, char** argv);

}

#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace tallimo {

// The main window's menu bar: "File" with the two settings commands and
// Exit, and "About" as a command on the bar itself. No caption carries an
// access key.
struct Form1Menu {
    QMenu* File = nullptr;
    QAction* FileOpen = nullptr; // Ctrl+O
    QAction* FileSave = nullptr; // Ctrl+S
    QAction* Exit = nullptr;
    QAction* About = nullptr;

    static Form1Menu build(QMenuBar& bar);
};

} // namespace tallimo

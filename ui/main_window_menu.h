#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace tallimo {

// The main window's menu bar: "File" with the two settings commands, Compare
// Settings, Tax and Contributions and Exit, and "About" as a command on the bar itself. No caption carries an
// access key.
struct MainWindowMenu {
    QMenu* file = nullptr;
    QAction* openSettings = nullptr; // Ctrl+O
    QAction* saveSettings = nullptr; // Ctrl+S
    QAction* compareSettings = nullptr;
    QAction* taxTables = nullptr;
    QAction* exit = nullptr;
    QAction* about = nullptr;

    static MainWindowMenu build(QMenuBar& bar);
};

} // namespace tallimo

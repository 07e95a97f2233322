#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace tallimo {

// The main window's menu bar: "File" with the two settings commands, Open
// Recent, Compare Settings, Pay, Tax and Contributions, Pay Chart, Export as
// PDF, Print
// Preview, Print and Exit, and "About" as a command on the bar itself. No
// caption carries an access key.
struct MainWindowMenu {
    QMenu* file = nullptr;
    QAction* openSettings = nullptr; // Ctrl+O
    QMenu* openRecent = nullptr;
    QAction* saveSettings = nullptr; // Ctrl+S
    QAction* compareSettings = nullptr;
    QAction* taxTables = nullptr;
    QAction* payChart = nullptr; // Ctrl+G
    QAction* exportPdf = nullptr;
    QAction* printPreview = nullptr;
    QAction* print = nullptr; // Ctrl+P
    QAction* exit = nullptr;
    QAction* about = nullptr;

    static MainWindowMenu build(QMenuBar& bar);
};

} // namespace tallimo

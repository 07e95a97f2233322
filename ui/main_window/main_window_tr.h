#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the main window, its menus and what assistive tools read of it.
struct MainWindowTr {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace tallimo

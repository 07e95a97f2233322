#include "ui/main_window_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "ui/app_font.h"

namespace tallimo {
namespace {

// Qt reads "&" in a caption as the mark of an access key; the captions here
// carry none, and a literal "&" would need doubling.
QAction* addCommand(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainWindowMenu MainWindowMenu::build(QMenuBar& bar) {
    MainWindowMenu menu;
    menu.file = bar.addMenu(QStringLiteral("File"));
    menu.file->setObjectName(QStringLiteral("File"));
    // A drop-down is a window of its own and takes the desktop's menu font
    // rather than the bar's; it drops down in the window's font too.
    menu.file->setFont(AppFont::windowFont());
    menu.openSettings = addCommand(menu.file, "FileOpen", "Open Settings");
    menu.openSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.file->addSeparator()->setObjectName(QStringLiteral("dummy01"));
    menu.saveSettings = addCommand(menu.file, "FileSave", "Save Settings");
    menu.saveSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.compareSettings = addCommand(menu.file, "FileCompare", "Compare Settings");
    menu.taxTables = menu.file->addAction(QCoreApplication::translate("MainWindowMenu", "Tax and Contributions"));
    menu.taxTables->setObjectName(QStringLiteral("FileTax"));
    menu.file->addSeparator()->setObjectName(QStringLiteral("dummy02"));
    menu.exit = addCommand(menu.file, "Exit", "Exit");

    menu.about = bar.addAction(QStringLiteral("About"));
    menu.about->setObjectName(QStringLiteral("About"));
    return menu;
}

} // namespace tallimo

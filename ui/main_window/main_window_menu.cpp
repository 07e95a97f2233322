#include "ui/main_window/main_window_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/main_window/main_window_tr.h"
#include "ui/widgets/app_font.h"

namespace tallimo {
namespace {

// Qt reads "&" in a caption as the mark of an access key; the captions here
// carry none in any language, and a literal "&" would need doubling.
QAction* addCommand(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(MainWindowTr::tr(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainWindowMenu MainWindowMenu::build(QMenuBar& bar) {
    MainWindowMenu menu;
    menu.file = bar.addMenu(MainWindowTr::tr("File"));
    menu.file->setObjectName(QStringLiteral("File"));
    // A drop-down is a window of its own and takes the desktop's menu font
    // rather than the bar's; it drops down in the window's font too.
    menu.file->setFont(AppFont::windowFont());
    menu.openSettings = addCommand(menu.file, "FileOpen", QT_TRANSLATE_NOOP("MainWindow", "Open Settings"));
    menu.openSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.openRecent = menu.file->addMenu(MainWindowTr::tr("Open Recent"));
    menu.openRecent->setObjectName(QStringLiteral("FileOpenRecent"));
    menu.openRecent->setFont(AppFont::windowFont());
    menu.file->addSeparator()->setObjectName(QStringLiteral("dummy01"));
    menu.saveSettings = addCommand(menu.file, "FileSave", QT_TRANSLATE_NOOP("MainWindow", "Save Settings"));
    menu.saveSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.compareSettings = addCommand(menu.file, "FileCompare", QT_TRANSLATE_NOOP("MainWindow", "Compare Settings"));
    menu.taxTables = addCommand(menu.file, "FileTax", QT_TRANSLATE_NOOP("MainWindow", "Pay, Tax and Contributions"));
    menu.payChart = addCommand(menu.file, "FileChart", QT_TRANSLATE_NOOP("MainWindow", "Pay Chart"));
    menu.payChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    menu.file->addSeparator();
    menu.exportPdf = addCommand(menu.file, "FileExportPdf", QT_TRANSLATE_NOOP("MainWindow", "Export as PDF…"));
    menu.printPreview = addCommand(menu.file, "FilePrintPreview", QT_TRANSLATE_NOOP("MainWindow", "Print Preview…"));
    menu.print = addCommand(menu.file, "FilePrint", QT_TRANSLATE_NOOP("MainWindow", "Print…"));
    menu.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    menu.file->addSeparator()->setObjectName(QStringLiteral("dummy02"));
    menu.exit = addCommand(menu.file, "Exit", QT_TRANSLATE_NOOP("MainWindow", "Exit"));

    menu.about = bar.addAction(MainWindowTr::tr("About"));
    menu.about->setObjectName(QStringLiteral("About"));
    return menu;
}

} // namespace tallimo

#include "ui/main_window_menu.h"

#include <QAction>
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

Form1Menu Form1Menu::build(QMenuBar& bar) {
    Form1Menu menu;
    menu.File = bar.addMenu(QStringLiteral("File"));
    menu.File->setObjectName(QStringLiteral("File"));
    // A drop-down is a window of its own and takes the desktop's menu font
    // rather than the bar's; it drops down in the window's font too.
    menu.File->setFont(AppFont::windowFont());
    menu.FileOpen = addCommand(menu.File, "FileOpen", "Open Settings");
    menu.FileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.File->addSeparator()->setObjectName(QStringLiteral("dummy01"));
    menu.FileSave = addCommand(menu.File, "FileSave", "Save Settings");
    menu.FileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.File->addSeparator()->setObjectName(QStringLiteral("dummy02"));
    menu.Exit = addCommand(menu.File, "Exit", "Exit");

    menu.About = bar.addAction(QStringLiteral("About"));
    menu.About->setObjectName(QStringLiteral("About"));
    return menu;
}

} // namespace tallimo

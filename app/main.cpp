#include <QApplication>

#include "ui/app_font.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program ends when its last window closes, the About window included.
    QApplication::setQuitOnLastWindowClosed(true);
    tallimo::AppFont::registerTahoma();

    tallimo::Form1 window;
    window.show();
    return QApplication::exec();
}

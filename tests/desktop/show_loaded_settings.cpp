// Starts the main window in the system's regional format, opens the settings
// file named as its argument as the program's command line does, and prints
// what the window then shows, one control a line in UTF-8:
//
//     show_loaded_settings FILE
//
//     locale<TAB>de_DE
//     wInp0<TAB>7.5
//     ...
//     TextWorkStat<TAB>Working HOURS per week: 0037,50 |...   (line breaks as "|")
//     Label18<TAB>(18.603,00)
//     Check1<TAB>1
//     message<TAB>...                                         (each message shown)

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>
#include <QTextStream>

#include <cstdio>

#include "support/offscreen_platform.h"
#include "support/scripted_dialogs.h"
#include "ui/app_font.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: show_loaded_settings FILE\n", stderr);
        return 2;
    }
    tallimo::UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    tallimo::AppFont::registerTahoma();

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    // The load asks for no path; its messages are printed, not shown.
    tallimo::ScriptedDialogs dialogs;
    tallimo::Form1 form(&dialogs);
    form.openSettingsFile(QString::fromLocal8Bit(argv[1]));
    for (const tallimo::ScriptedDialogs::Message& message : dialogs.messages) {
        out << "message\t" << QString::fromStdU16String(message.text) << '\n';
    }

    const tallimo::Form1Widgets& widgets = form.widgets();
    out << "locale\t" << QLocale::system().name() << '\n';
    for (const QLineEdit* box : widgets.boxes) {
        if (box != nullptr) {
            out << box->objectName() << '\t' << box->text() << '\n';
        }
    }
    out << "TextWorkStat\t" << widgets.TextWorkStat->toPlainText().replace('\n', '|') << '\n';
    out << "Label18\t" << widgets.Label18->text() << '\n';
    out << "Check1\t" << (widgets.Check1->isChecked() ? 1 : 0) << '\n';
    out << "title\t" << form.windowTitle() << '\n';
    return 0;
}

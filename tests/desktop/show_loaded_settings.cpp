// Starts the main window in the system's regional format, opens the settings
// file named as its argument as the program's command line does, and prints
// what the window then shows, one control a line in UTF-8, each by its
// object name:
//
//     show_loaded_settings FILE
//
//     locale<TAB>de_DE
//     <box><TAB>7.5                                 (every single-line box)
//     <statistics><TAB>Working HOURS per week: 0037,50 |...   (line breaks as "|")
//     <tax amount><TAB>(18.603,00)
//     <Off Tax><TAB>1
//     message<TAB>...                               (each message shown)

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
#include "ui/widgets/app_font.h"
#include "ui/texts/file_messages.h"
#include "ui/main_window/main_window.h"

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
    tallimo::MainWindow mainWindow(&dialogs);
    mainWindow.openSettingsFile(QString::fromLocal8Bit(argv[1]));
    for (const tallimo::ScriptedDialogs::Message& message : dialogs.messages) {
        out << "message\t" << tallimo::FileMessages::wordingOf(message.report).text << '\n';
    }

    const tallimo::MainWindowWidgets& widgets = mainWindow.widgets();
    out << "locale\t" << QLocale::system().name() << '\n';
    for (const QLineEdit* box : widgets.boxes) {
        if (box != nullptr) {
            out << box->objectName() << '\t' << box->text() << '\n';
        }
    }
    out << widgets.statisticsBox->objectName() << '\t'
        << widgets.statisticsBox->toPlainText().replace('\n', '|') << '\n';
    out << widgets.taxAmountLabel->objectName() << '\t' << widgets.taxAmountLabel->text() << '\n';
    out << widgets.offTaxBox->objectName() << '\t' << (widgets.offTaxBox->isChecked() ? 1 : 0)
        << '\n';
    out << "title\t" << mainWindow.windowTitle() << '\n';
    return 0;
}

#include "app/window/window_entry.h"

#include <QApplication>
#include <QTimer>

#include <optional>

#include "app/command_line/command_line.h"
#include "app/command_line/no_display_guard.h"
#include "ui/widgets/app_font.h"
#include "ui/main_window/main_window.h"
#include "ui/texts/language.h"

// The module shows no other symbol.
extern "C" __attribute__((visibility("default"))) int tallimo_window_main(int& argc, char** argv) {
    // Where the window system does not answer, Qt would end the program with
    // an abort: one line and status 1 instead.
    std::optional<tallimo::NoDisplayGuard> noDisplay(std::in_place, argc, argv);
    QApplication app(argc, argv);
    noDisplay.reset();
    tallimo::Language::install();
    QApplication::setApplicationName(QStringLiteral("tallimo"));
    QApplication::setDesktopFileName(QStringLiteral(TALLIMO_APP_ID));
    // Qt has taken its own options (-platform, -style...) out of argv.
    const tallimo::CommandLine commandLine =
        tallimo::CommandLine::parse(tallimo::CommandLine::argumentsOf(argc, argv));
    if (commandLine.request() != tallimo::CommandLine::Request::OpenWindow) {
        return commandLine.answer();
    }
    // The program ends when its last window closes, the About window included.
    QApplication::setQuitOnLastWindowClosed(true);
    tallimo::AppFont::registerTahoma();

    tallimo::MainWindow window;
    window.show();
    if (const std::optional<QString>& file = commandLine.file()) {
        // As Open Settings would, once the window is up: a message box then
        // stands over the shown window.
        QTimer::singleShot(0, &window, [&window, path = *file] { window.openSettingsFile(path); });
    }
    return QApplication::exec();
}

#include "app/window/window_entry.h"

#include <QGuiApplication>

#include "app/command_line/command_line.h"
#include "app/window/pdf_report.h"
#include "ui/texts/language.h"

namespace {

// Qt's notes on the session (a missing runtime folder, a font it did not
// find) are not the user's business: a command that writes a PDF says on
// standard error only why it could not.
void keepQuiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" __attribute__((visibility("default"))) int tallimo_pdf_main(int& argc, char** argv) {
    qInstallMessageHandler(&keepQuiet);
    // The page is laid out without a display, whatever the session offers.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tallimo"));
    tallimo::Language::install();
    const tallimo::CommandLine commandLine =
        tallimo::CommandLine::parse(tallimo::CommandLine::argumentsOf(argc, argv));
    if (!commandLine.pdfFile()) {
        return commandLine.answer();
    }
    return tallimo::PdfReport::run(commandLine);
}

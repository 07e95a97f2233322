#include "app/command_line/no_display_guard.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <unistd.h>

#include <cstdio>

#include "app/command_line/command_line.h"
#include "app/command_line/display_check.h"
#include "app/command_line/terminal.h"

namespace tallimo {
namespace {

// Set before the handler is installed and only read afterwards, from any
// thread that Qt writes a message from.
QtMessageHandler previousHandler = nullptr;
QByteArray noAnswerLine;

} // namespace

NoDisplayGuard::NoDisplayGuard(int argc, const char* const argv[]) {
    noAnswerLine = Terminal::escapedLines(DisplayCheck::noAnswer(CommandLine::argumentsOf(argc, argv),
                                                                 QProcessEnvironment::systemEnvironment()))
                       .toLocal8Bit();
    previousHandler = qInstallMessageHandler(&NoDisplayGuard::handle);
}

NoDisplayGuard::~NoDisplayGuard() { qInstallMessageHandler(previousHandler); }

void NoDisplayGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt's message when no platform plugin could start; Qt aborts as soon as
    // it returns.
    if (type == QtFatalMsg && message.contains(QLatin1String("Qt platform plugin"))) {
        std::fputs(noAnswerLine.constData(), stderr);
        std::fflush(stderr);
        // The application object is half built: nothing is left to tidy.
        _exit(DisplayCheck::kFailureStatus);
    }
    previousHandler(type, context, message);
}

} // namespace tallimo

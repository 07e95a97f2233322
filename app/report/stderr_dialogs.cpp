#include "app/report/stderr_dialogs.h"

#include "app/command_line/terminal.h"
#include "ui/texts/file_messages.h"

namespace tallimo {
void StderrDialogs::showMessage(const FileReport& report, MessageStyle) {
    // A message box may break its text into lines; the terminal gets one.
    QString message = FileMessages::wordingOf(report).text;
    message.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Terminal::printError(QStringLiteral("tallimo: %1: %2\n").arg(Terminal::escaped(file_), message));
    told_ = true;
}

} // namespace tallimo

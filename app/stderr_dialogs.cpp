#include "app/stderr_dialogs.h"

#include "app/terminal.h"

namespace tallimo {

void StderrDialogs::showMessage(std::u16string_view text, std::u16string_view, int) {
    // A message box may break its text into lines; the terminal gets one.
    QString message = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    message.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Terminal::printError(QStringLiteral("tallimo: %1: %2\n").arg(Terminal::escaped(file_), message));
}

} // namespace tallimo

#include "app/stderr_dialogs.h"

#include <cstdio>

namespace tallimo {

void StderrDialogs::showMessage(std::u16string_view text, std::u16string_view, int) {
    QString line = QStringLiteral("tallimo: %1: %2")
                       .arg(file_, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    // A message box may break its text into lines; the terminal gets one.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    line += QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace tallimo

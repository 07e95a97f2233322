/*
 * Converts the calculator's UTF-16 text to a QString, turning each CR LF pair into a single line
 * break.
 */
#include "ui/texts/display_text.h"

namespace tallimo {

QString displayText(const std::u16string& text) {
    QString shown = QString::fromStdU16String(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace tallimo

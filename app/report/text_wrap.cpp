/*
 * Wraps one text into lines of at most width characters, scanning back from each line's end for a
 * place to break.
 */
#include "app/report/text_wrap.h"

namespace tallimo {

QStringList wrapText(const QString& text, qsizetype width) {
    if (width < 1) {
        return {text};
    }
    QStringList lines;
    QString rest = text;
    while (rest.size() > width) {
        qsizetype cut = width; // the line's length
        qsizetype skip = 0;    // a blank at the break is dropped
        // Starts at index width, which exists while rest is longer, and stops at 1, so each line
        // keeps at least one character and the loop ends.
        for (qsizetype i = width; i > 0; --i) {
            const QChar c = rest[i];
            if (c == QLatin1Char(' ')) {
                cut = i;
                skip = 1;
                break;
            }
            const QChar before = rest[i - 1];
            if (before == QLatin1Char('/') || before == QLatin1Char('-') || c == QLatin1Char('.')) {
                cut = i;
                break;
            }
        }
        lines << rest.left(cut);
        rest = rest.mid(cut + skip);
    }
    // An empty text still gives one empty line.
    if (!rest.isEmpty() || lines.isEmpty()) {
        lines << rest;
    }
    return lines;
}

} // namespace tallimo

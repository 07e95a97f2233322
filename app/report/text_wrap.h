#pragma once

#include <QString>
#include <QStringList>

namespace tallimo {

// Breaks a one-line text into lines of at most width characters: at the
// last blank, after the last "/" or "-", or before the last "." that fits,
// or within a word that is longer than a line. The blank at a break goes;
// "/" and "-" end their line and "." starts the next, so that a file name
// reads as one. A width below 1 leaves the text whole.
QStringList wrapText(const QString& text, qsizetype width);

} // namespace tallimo

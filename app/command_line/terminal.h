#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tallimo {

// What the program prints on a terminal. A text that comes from outside (a
// box of a settings file, a --set text, a file's name) may hold control
// characters, which a terminal obeys: a title change, a clipboard write.
// Every text printed goes through escaped(), which shows them as ls and git
// do; and every write is checked, since output that does not reach its
// reader is a failure.
namespace Terminal {

inline constexpr int kOutputFailureStatus = 1;

// text with each control character written out: "\e" for ESC, "\n",
// "\r" and "\t", "\x07" for the other C0 ones and DEL, "\u009b" for the
// C1 ones; a byte of a file name that is not UTF-8 (LocalPath) shows as
// U+FFFD. Nothing else changes, so an escaped text escapes to itself.
QString escaped(QStringView text);

// text escaped line by line: its line feeds stay line breaks.
QString escapedLines(QStringView text);

// Writes bytes on standard output and flushes them. When they do not all
// arrive, prints "tallimo: cannot write the output (reason)" on standard
// error and gives false.
bool writeOutput(QByteArrayView bytes);

// escapedLines(text) on standard output, as writeOutput() writes.
bool printOutput(QStringView text);

// escapedLines(text) on standard error; a failure there has nowhere to
// be told.
void printError(QStringView text);

// Holds each standard stream that the program was started without with
// /dev/null, opened for reading only. Called before anything else is
// opened, so that no file or socket of the program takes a stream's
// number, and a write to a closed output still fails, for its reason.
void holdClosedStreams();

} // namespace Terminal

} // namespace tallimo

/*
 * Prints the program's texts on the terminal with their control characters spelled out, and checks
 * that standard output really took them. escaped first passes the text through LocalPath::Readable
 * and then shows it one UTF-16 unit at a time with appendShown. escapedLines applies that between
 * line feeds, and printOutput and printError both go through it. holdClosedStreams must run before
 * the program opens anything, so that the numbers 0 to 2 stay with the standard streams.
 */
#include "app/command_line/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_line/command_line_tr.h"
#include "settings/local_path.h"

namespace tallimo {
namespace {

QString hexEscape(const char* prefix, char16_t code, int digits) {
    return QLatin1String(prefix) + QString::number(code, 16).rightJustified(digits, QLatin1Char('0'));
}

// One character as the terminal shows it.
void appendShown(QString& out, QChar c) {
    const char16_t code = c.unicode();
    switch (code) {
    case 0x1B: out += QLatin1String("\\e"); return;
    case u'\n': out += QLatin1String("\\n"); return;
    case u'\r': out += QLatin1String("\\r"); return;
    case u'\t': out += QLatin1String("\\t"); return;
    default: break;
    }
    // The other C0 codes and DEL take two hex digits and the C1 codes 0x80 to 0x9F take four.
    // Every other unit, surrogate halves and U+FFFD included, is copied unchanged.
    if (code < 0x20 || code == 0x7F) {
        out += hexEscape("\\x", code, 2);
    } else if (code >= 0x80 && code <= 0x9F) {
        out += hexEscape("\\u", code, 4);
    } else {
        out += c;
    }
}

} // namespace

QString Terminal::escaped(QStringView text) {
    const QString readable = QString::fromStdU16String(
        LocalPath::Readable(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size()))));
    QString out;
    out.reserve(readable.size());
    for (const QChar c : readable) {
        appendShown(out, c);
    }
    return out;
}

QString Terminal::escapedLines(QStringView text) {
    QString out;
    out.reserve(text.size());
    // The "<=" lets a text that ends in a line feed keep it: "a\n" gives "a", "\n", then an empty
    // last piece, and an empty text gives "".
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            out += escaped(text.mid(start));
            break;
        }
        out += escaped(text.mid(start, end - start));
        out += QLatin1Char('\n');
        start = end + 1;
    }
    return out;
}

bool Terminal::writeOutput(QByteArrayView bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    // errno is cleared so that a failure which sets no reason is reported as EIO.
    errno = 0;
    // A short count from fwrite or a failed flush both count as not written.
    const bool written = std::fwrite(bytes.data(), 1, size, stdout) == size && std::fflush(stdout) == 0;
    if (written) {
        return true;
    }
    const int reason = errno;
    // Nothing more goes to a stream that failed, not even at exit.
    std::clearerr(stdout);
    printError(CommandLineTr::tr("tallimo: cannot write the output (%1)\n")
                   .arg(QString::fromLocal8Bit(std::strerror(reason != 0 ? reason : EIO))));
    return false;
}

bool Terminal::printOutput(QStringView text) { return writeOutput(escapedLines(text).toLocal8Bit()); }

void Terminal::printError(QStringView text) {
    std::fputs(escapedLines(text).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void Terminal::holdClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD fails with EBADF only for a number that is not open.
        if (::fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free number is this one: the others below it are open.
            const int held = ::open("/dev/null", O_RDONLY);
            // Opening read-only means that a later write to a held standard output fails with
            // EBADF.
            if (held != stream && held >= 0) {
                ::close(held);
            }
        }
    }
}

} // namespace tallimo

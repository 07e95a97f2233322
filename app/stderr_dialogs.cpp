#include "app/stderr_dialogs.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include "app/terminal.h"
#include "settings/local_path.h"

namespace tallimo {
namespace {

bool isFolder(const QString& file) {
    struct stat status {};
    return ::stat(LocalPath::ToBytes(file.toStdU16String()).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

void StderrDialogs::showMessage(std::u16string_view text, std::u16string_view, int) {
    // Opening a folder fails as a missing file would; the person who named
    // it is told it is a folder. Looking only once the load has failed
    // leaves a load that works with its one look-up of the name.
    if (isFolder(file_)) {
        Terminal::printError(QCoreApplication::translate("Report", "tallimo: %1 is a folder, not a settings file\n")
                                 .arg(Terminal::escaped(file_)));
        return;
    }
    // A message box may break its text into lines; the terminal gets one.
    QString message = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    message.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Terminal::printError(QStringLiteral("tallimo: %1: %2\n").arg(Terminal::escaped(file_), message));
}

} // namespace tallimo

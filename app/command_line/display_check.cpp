/*
 * Decides from the command line and the environment alone whether any window system is named, and
 * words the one line the program prints when none is named or none answers. windowSystemAskedFor
 * collects what was named, in the form it was given. problem() gives a line only when that list is
 * empty, and noAnswer() repeats the list inside its line.
 */
#include "app/command_line/display_check.h"

#include "app/command_line/command_line_tr.h"

namespace tallimo {
namespace {

// The value of a Qt option such as -platform or -display ("--platform"
// counts too); the last one given wins, as in Qt.
std::optional<QString> optionValue(const QStringList& arguments, QLatin1String option) {
    std::optional<QString> value;
    // The value is the next argument, so an option that comes last has none and is skipped; i
    // starts at 1, past the program.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QString argument = arguments[i];
        // Only one dash is removed, so "--display" compares equal to "-display".
        if (argument.startsWith(QLatin1String("--"))) {
            argument.remove(0, 1);
        }
        if (argument == option) {
            // Later matches overwrite earlier ones: "-display :0 -display :1" gives ":1".
            value = arguments[++i];
        }
    }
    return value;
}

// The options and variables that name a window system for Qt, as given
// ("-platform xcb", "DISPLAY=:0").
QStringList windowSystemAskedFor(const QStringList& arguments, const QProcessEnvironment& environment) {
    QStringList asked;
    for (const char* option : {"-platform", "-display"}) {
        if (const std::optional<QString> value = optionValue(arguments, QLatin1String(option))) {
            asked << QStringLiteral("%1 %2").arg(QLatin1String(option), *value);
        }
    }
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"}) {
        // An empty variable counts as not set.
        if (const QString value = environment.value(QLatin1String(variable)); !value.isEmpty()) {
            asked << QStringLiteral("%1=%2").arg(QLatin1String(variable), value);
        }
    }
    return asked;
}

QString line(const QString& reason) {
    return CommandLineTr::tr("tallimo: cannot connect to a display (%1); only --help, --version, "
                             "--report and --compare work without one\n")
        .arg(reason);
}

} // namespace

std::optional<QString> DisplayCheck::problem(const QStringList& arguments, const QProcessEnvironment& environment) {
    // Anything named, even a platform that will not start, lets Qt try.
    if (!windowSystemAskedFor(arguments, environment).isEmpty()) {
        return std::nullopt;
    }
    return line(CommandLineTr::tr("WAYLAND_DISPLAY is not set, DISPLAY is not set"));
}

QString DisplayCheck::noAnswer(const QStringList& arguments, const QProcessEnvironment& environment) {
    const QStringList asked = windowSystemAskedFor(arguments, environment);
    if (asked.isEmpty()) {
        return line(CommandLineTr::tr("no window system answers"));
    }
    return line(CommandLineTr::tr("no window system answers for %1").arg(asked.join(QStringLiteral(", "))));
}

} // namespace tallimo

/*
 * Turns the argument list into one CommandLine request: a usage error, help, version, or opening
 * the window with at most one FILE. answer() then prints the stored message and gives the exit
 * status. parse() checks in a fixed order, so a parse error outranks --help, and --help outranks
 * --version.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include <cstdio>

#include "settings/local_path.h"

namespace tallimo {
namespace {

constexpr char kProgram[] = "tallimo";

// The error comes first, then the usage line and the pointer to --help, each line starting with
// the program name.
QString usageError(const QString& error) {
    return QStringLiteral("%1: %2\nUsage: %1 [options] [FILE]\nTry '%1 --help' for more information.\n")
        .arg(QLatin1String(kProgram), error);
}

// "tallimo 1.3"
QString nameAndVersion() {
    return QStringLiteral("%1 %2").arg(QLatin1String(kProgram), QStringLiteral(TALLIMO_VERSION));
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tallimo works out pay, saving and tax in every period while you type."));
    // Not addHelpOption(): its --help-all would list Qt's own options, which
    // the help of a desktop program leaves out.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A settings file (.tlm) to open, as Open Settings would."),
                                 QStringLiteral("[FILE]"));

    CommandLine result;
    // A failed parse is answered before --help is looked at, so an unknown option beside --help
    // still ends in a usage error.
    if (!parser.parse(arguments)) {
        result.request_ = Request::UsageError;
        result.message_ = usageError(parser.errorText());
        return result;
    }
    if (parser.isSet(help)) {
        result.request_ = Request::Help;
        result.message_ = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.request_ = Request::Version;
        result.message_ = nameAndVersion() + QLatin1Char('\n');
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // Two or more positional arguments are refused rather than opening only the first.
    if (files.size() > 1) {
        result.request_ = Request::UsageError;
        result.message_ = usageError(
            QStringLiteral("One FILE at most, but %1 were given.").arg(files.size()));
        return result;
    }
    if (!files.isEmpty()) {
        result.file_ = files.front();
    }
    return result;
}

QStringList CommandLine::argumentsOf(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // argv[0] is kept, so the list starts with the program, as QCommandLineParser::parse
        // expects.
        arguments << QString::fromStdU16String(LocalPath::FromBytes(argv[i]));
    }
    return arguments;
}

int CommandLine::exitStatus() const {
    return request_ == Request::UsageError ? kUsageErrorStatus : 0;
}

int CommandLine::answer() const {
    // Usage errors go to standard error and help and version to standard output; the flush makes
    // the text appear before the program ends.
    std::FILE* stream = request_ == Request::UsageError ? stderr : stdout;
    std::fputs(message_.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return exitStatus();
}

} // namespace tallimo

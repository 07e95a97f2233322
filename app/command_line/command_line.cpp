/*
 * Reads the command line into one CommandLine: open the window with a FILE, print help or version,
 * run --report on one FILE with its --set edits, run --compare over several FILEs, or refuse with
 * a usage error. parse() checks in a fixed order and returns at the first refusal: parse errors,
 * then --help and --version, then the --pdf and --save pairings, then the --compare branch, then
 * the rules of a report. Usage errors of a report or comparison are one line for scripts, and the
 * others carry the usage text. answer() prints the stored message on standard error or standard
 * output through Terminal and turns the outcome into the exit status.
 */
#include "app/command_line/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <iterator>

#include "app/command_line/command_line_tr.h"
#include "app/command_line/report_keys.h"
#include "app/command_line/terminal.h"
#include "settings/local_path.h"

namespace tallimo {
namespace {

constexpr char kProgram[] = "tallimo";

QString usageError(const QString& error) {
    return CommandLineTr::tr("%1: %2\nUsage: %1 [options] [FILE]\nTry '%1 --help' for more information.\n")
        .arg(QLatin1String(kProgram), error);
}

// A report is read by scripts: its usage errors are one line.
QString reportUsageError(const QString& error) {
    return QStringLiteral("%1: %2\n").arg(QLatin1String(kProgram), error);
}

// The options that Qt's window classes (QGuiApplication, QApplication and the
// X11 platform) take out of the arguments before the program reads them.
constexpr const char* kQtWindowOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "reverse", "session", "display", "name",
    "style", "stylesheet", "widgetcount", "nograb", "dograb", "visual", "ncols", "cmap", "testability",
};

// An option's name as the parser knows it: "-platform", "--json=1" and
// "--json" all name their option without dashes and value.
QStringView optionName(QStringView argument) {
    // Two leading dashes are dropped, else one: "--json=1" becomes "json=1" and then "json"; with
    // no '=', indexOf gives -1 and left() keeps the whole rest.
    argument = argument.startsWith(QLatin1String("--")) ? argument.mid(2) : argument.mid(1);
    return argument.left(argument.indexOf(QLatin1Char('=')));
}

// The first argument that names an unknown option, as typed ("--frobnicate").
QString unknownOptionAsTyped(const QStringList& arguments, const QString& name) {
    // Index 0 is the program and "--" ends the options, so neither is searched; the result keeps
    // the dashes the user typed, for example "--frobnicate" from "--frobnicate=2".
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = arguments[i];
        if (argument.size() > 1 && argument.startsWith(QLatin1Char('-')) && optionName(argument) == name) {
            return argument.left(argument.indexOf(QLatin1Char('=')));
        }
    }
    // When no argument matches, the name gets one dash.
    return QLatin1Char('-') + name;
}

bool isQtWindowOption(const QString& name) {
    // Names are compared without dashes, as optionName gives them and the parser reports them.
    return std::any_of(std::begin(kQtWindowOptions), std::end(kQtWindowOptions),
                       [&name](const char* option) { return name == QLatin1String(option); });
}

// The --need of a report or a comparison, if given; an error when it is
// given twice or cannot be read.
std::variant<std::optional<ReportNeed>, QString> needOf(const QStringList& values) {
    // No --need at all is not an error: the caller gets an empty optional.
    if (values.isEmpty()) {
        return std::nullopt;
    }
    if (values.size() > 1) {
        return CommandLineTr::tr("--need is given once.");
    }
    // Only the text after --need is read here; its form and its error text come from
    // parseReportNeed.
    auto parsed = parseReportNeed(values.front());
    if (QString* error = std::get_if<QString>(&parsed)) {
        return std::move(*error);
    }
    return std::optional<ReportNeed>(std::get<ReportNeed>(std::move(parsed)));
}

// "tallimo 1.3"
QString nameAndVersion() {
    return QStringLiteral("%1 %2").arg(QLatin1String(kProgram), QStringLiteral(TALLIMO_VERSION));
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineTr::tr("Tallimo works out pay, saving and tax in every period while you type.\n"
                          "With --report it prints every figure instead of opening its window, and\n"
                          "with --compare the figures of several settings files side by side.\n"
                          "Numbers on the command line take one form in every language:\n"
                          "'.' as the decimal point and no grouping, as in 2500.50."));
    // Not addHelpOption(): its --help-all would list Qt's own options, which
    // the help of a desktop program leaves out.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineTr::tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption report(
        QStringLiteral("report"),
        CommandLineTr::tr("Prints every figure that the window would show for FILE, or for the "
                          "start-up figures, on standard output; no display is needed."));
    const QCommandLineOption set(
        QStringLiteral("set"),
        CommandLineTr::tr("With --report: types TEXT into the box NAME first, as a user would; "
                           "repeat it for more boxes, in order. NAME is one of: %1 (off-tax=1 or 0; "
                           "tax-bands=FROM RATE;...; contributions=RATE FROM UPTO|- [before-tax|employer] "
                           "[NAME];...; payments-per-year=N from 1 to 24; extra-payments=AMOUNT|PERCENT% "
                           "[NAME];..., on top of the pay in the pay boxes).")
            .arg(settableKeyList()),
        CommandLineTr::tr("NAME=TEXT"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  CommandLineTr::tr("With --report or --compare: prints one JSON object."));
    parser.addOptions({report, set, json});
    const QCommandLineOption need(
        QStringLiteral("need"),
        CommandLineTr::tr("With --report: types into the hourly box the smallest pay per hour, in whole "
                          "cents, whose TARGET reaches AMOUNT, after the --set edits. With --compare: adds "
                          "the row of the pay per hour each FILE needs for it. TARGET is one of: %1.")
            .arg(needTargetList()),
        CommandLineTr::tr("TARGET=AMOUNT"));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        CommandLineTr::tr("Prints the figures of each FILE side by side, on standard output; with "
                          "--json, one JSON object whose columns are each FILE's --report --json."));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        CommandLineTr::tr("With --report or --compare: writes the page that Print would print to "
                                    "OUT as a PDF instead, laid out without a display."),
        CommandLineTr::tr("OUT"));
    const QCommandLineOption save(
        QStringLiteral("save"),
        CommandLineTr::tr("With --report: writes the situation after the --set edits to OUT as a settings "
                          "file, exactly as Save Settings would, and prints nothing."),
        CommandLineTr::tr("OUT"));
    parser.addOptions({need, compare, pdf, save});
    parser.addPositionalArgument(
        CommandLineTr::tr("FILE"),
        CommandLineTr::tr("A settings file (.tlm) to open, as Open Settings would."),
        CommandLineTr::tr("[FILE]"));

    // "-platform" is one option, as Qt reads it, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    // The parser reads every argument even past an error, so a report is known here.
    const bool reporting = parser.isSet(report);
    const bool comparing = parser.isSet(compare);
    // This is set before any check, so it holds on every return, usage errors included;
    // knownWithoutWindow() reads it.
    result.reportAsked_ = reporting || comparing;
    if (!parsed) {
        result.request_ = Request::UsageError;
        QString error = parser.errorText();
        // Only an unknown option is renamed here; other parse errors, such as a missing value,
        // keep the parser's text.
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            // An option that Qt does not take either is unknown whatever the
            // window would say: it is named at once, with or without a display.
            const auto unknownToQt = std::find_if_not(unknown.begin(), unknown.end(), isQtWindowOption);
            // The first unknown name that Qt does not take decides. For "-platform xcb
            // --frobnicate" it is "frobnicate" and the flag is set; for "-platform xcb" alone none
            // is found, the flag stays false and the first unknown, "platform", is named.
            result.knownWithoutWindow_ = unknownToQt != unknown.end();
            const QString& named = result.knownWithoutWindow_ ? *unknownToQt : unknown.front();
            const QString typed = Terminal::escaped(unknownOptionAsTyped(arguments, named));
            // The window is started only after the report: Qt has not taken its options out.
            if (reporting && !result.knownWithoutWindow_) {
                // For "tallimo --report -platform xcb" the line reads: tallimo: --report opens no
                // window and takes none of Qt's window options, but -platform was given.
                result.message_ = reportUsageError(
                    CommandLineTr::tr("--report opens no window and takes none of Qt's window options, "
                                      "but %1 was given.")
                        .arg(typed));
                return result;
            }
            // This replaces the parser's own text, so the option is named as typed, dashes
            // included.
            error = CommandLineTr::tr("Unknown option '%1'.").arg(typed);
        }
        // A report or comparison gets one line ending in a pointer to --help; the window's usage
        // error keeps the three-line form.
        result.message_ = result.reportAsked_ ? reportUsageError(error + CommandLineTr::tr(" Try 'tallimo --help'."))
                                              : usageError(error);
        return result;
    }
    // Help and version are checked only after a clean parse and before any pairing rule, so
    // "--help --pdf x" prints the help.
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
    // --pdf is checked before the --compare branch returns, so both a report and a comparison take
    // it; only the first failing rule is reported.
    if (parser.isSet(pdf)) {
        QString error;
        if (!result.reportAsked_) {
            error = CommandLineTr::tr("--pdf goes with --report or --compare.");
        } else if (parser.isSet(json)) {
            error = CommandLineTr::tr("--pdf and --json are not given together.");
        } else if (parser.values(pdf).size() > 1) {
            error = CommandLineTr::tr("--pdf is given once.");
        } else if (parser.value(pdf).isEmpty()) {
            error = CommandLineTr::tr("--pdf needs a file name.");
        }
        if (!error.isEmpty()) {
            result.request_ = Request::UsageError;
            result.message_ = result.reportAsked_ ? reportUsageError(error) : usageError(error);
            return result;
        }
        // The path is stored now; the request itself is set further down, by the compare or report
        // branch.
        result.pdfFile_ = parser.value(pdf);
    }
    if (parser.isSet(save)) {
        QString error;
        // Only --report qualifies. A comparison alone also refuses --save, but in the one-line
        // form, because reportAsked_ is set.
        if (!reporting) {
            error = CommandLineTr::tr("--save goes with --report.");
        } else if (parser.isSet(json) || parser.isSet(pdf)) {
            error = CommandLineTr::tr("--save prints nothing, so it is not given with --json or --pdf.");
        } else if (parser.values(save).size() > 1) {
            error = CommandLineTr::tr("--save is given once.");
        } else if (parser.value(save).isEmpty()) {
            error = CommandLineTr::tr("--save needs a file name.");
        }
        if (!error.isEmpty()) {
            result.request_ = Request::UsageError;
            result.message_ = result.reportAsked_ ? reportUsageError(error) : usageError(error);
            return result;
        }
        result.saveFile_ = parser.value(save);
    }
    // A comparison returns from this branch, so the single-FILE and --set rules below never apply
    // to it.
    if (comparing) {
        QString error;
        if (reporting) {
            error = CommandLineTr::tr("--compare and --report are not given together.");
        } else if (parser.isSet(set)) {
            error = CommandLineTr::tr("--set goes with --report.");
        } else if (files.isEmpty()) {
            error = CommandLineTr::tr("--compare needs a FILE to compare.");
        }
        std::optional<ReportNeed> wanted;
        if (error.isEmpty()) {
            // --need is read only when the earlier rules pass, so one message is given at a time.
            auto parsedNeed = needOf(parser.values(need));
            if (const QString* needError = std::get_if<QString>(&parsedNeed)) {
                error = *needError;
            } else {
                wanted = std::get<std::optional<ReportNeed>>(std::move(parsedNeed));
            }
        }
        if (!error.isEmpty()) {
            result.request_ = Request::UsageError;
            // This is always the one-line form, because comparing alone sets reportAsked_.
            result.message_ = reportUsageError(error);
            return result;
        }
        result.request_ = Request::Compare;
        result.need_ = std::move(wanted);
        // Every FILE is kept in the order given; --need match is allowed here, unlike in a report.
        result.comparedFiles_ = files;
        result.json_ = parser.isSet(json);
        return result;
    }
    // From here on no comparison is left: at most one FILE, either for the window or for a report.
    if (files.size() > 1) {
        const QString error = CommandLineTr::tr("One FILE at most, but %1 were given.").arg(files.size());
        result.request_ = Request::UsageError;
        result.message_ = reporting ? reportUsageError(error) : usageError(error);
        return result;
    }
    // Not reporting here also means not comparing, so these errors use the window's usage form.
    if (!reporting && (parser.isSet(set) || parser.isSet(json))) {
        result.request_ = Request::UsageError;
        result.message_ = usageError(CommandLineTr::tr("--set and --json go with --report."));
        return result;
    }
    if (!reporting && parser.isSet(need)) {
        result.request_ = Request::UsageError;
        result.message_ = usageError(CommandLineTr::tr("--need goes with --report."));
        return result;
    }
    // Past the checks above, --need can only come beside --report, so a read error takes the
    // one-line form.
    auto parsedNeed = needOf(parser.values(need));
    if (const QString* error = std::get_if<QString>(&parsedNeed)) {
        result.request_ = Request::UsageError;
        result.message_ = reportUsageError(*error);
        return result;
    }
    result.need_ = std::get<std::optional<ReportNeed>>(std::move(parsedNeed));
    // A report refuses the match target, which only --compare takes.
    if (result.need_ && result.need_->match) {
        result.request_ = Request::UsageError;
        result.message_ = reportUsageError(CommandLineTr::tr("--need match goes with --compare."));
        return result;
    }
    std::vector<ReportEdit> edits;
    // Reaching here with --set means --report was given, since the check above returned otherwise.
    // Each --set is read in the order given, and the first that fails is the whole error.
    for (const QString& argument : parser.values(set)) {
        auto edit = parseReportEdit(argument);
        if (const QString* error = std::get_if<QString>(&edit)) {
            result.request_ = Request::UsageError;
            result.message_ = reportUsageError(*error);
            return result;
        }
        edits.push_back(std::get<ReportEdit>(std::move(edit)));
    }
    if (!files.isEmpty()) {
        // Without --report the request stays OpenWindow, and this FILE is the one the window
        // opens.
        result.file_ = files.front();
    }
    if (reporting) {
        // Only a report records the edits and --json; pdfFile_ and saveFile_ were stored above.
        result.request_ = Request::Report;
        result.reportEdits_ = std::move(edits);
        result.json_ = parser.isSet(json);
    }
    return result;
}

QStringList CommandLine::argumentsOf(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // argv[0] is kept so that parse() finds the program first; each entry goes through
        // LocalPath::FromBytes rather than a UTF-8 decode.
        arguments << QString::fromStdU16String(LocalPath::FromBytes(argv[i]));
    }
    return arguments;
}

int CommandLine::exitStatus() const {
    // Help, version, report and compare all give 0 here; only a usage error gives
    // kUsageErrorStatus, which is 2.
    return request_ == Request::UsageError ? kUsageErrorStatus : 0;
}

int CommandLine::answer() const {
    if (request_ == Request::UsageError) {
        // The status of a usage error does not depend on how the print went.
        Terminal::printError(message_);
        return exitStatus();
    }
    // A failed write to standard output ends with Terminal::kOutputFailureStatus instead of 0.
    return Terminal::printOutput(message_) ? exitStatus() : Terminal::kOutputFailureStatus;
}

} // namespace tallimo

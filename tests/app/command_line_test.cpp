/*
 * Checks how CommandLine::parse turns the program's arguments into a request, a file, a message
 * and an exit status, mostly through a parameterized table, then checks the help text and the
 * order of --set edits. The last group hands a parsed file to MainWindow::openSettingsFile, with
 * ScriptedDialogs answering and recording every dialog. In this way a file saved by one window, a
 * missing file, a file of another kind and a name that is not UTF-8 are each judged by what the
 * window then shows.
 */
#include "app/command_line/command_line.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "widget_test_support.h"

namespace tallimo::test {
namespace {

using Request = CommandLine::Request;

// One row of the table: the arguments and what the parse must give. Its name becomes the test's
// name, so it holds only letters and digits.
struct CommandLineCase {
    const char* name;
    QStringList arguments; // after the program
    Request request;
    std::optional<QString> file;
    QString messagePart; // a part of message(); empty: the message is empty
};

class CommandLineTable : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, TellsWhatTheProgramIsAskedToDo) {
    const CommandLineCase& c = GetParam();
    // Each row's arguments are parsed behind a program name, so a row with no arguments is a bare
    // start of the program.
    const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("tallimo")} + c.arguments);
    EXPECT_EQ(line.request(), c.request);
    EXPECT_EQ(line.file(), c.file);
    // An empty messagePart demands an empty message rather than matching anything, since every
    // string contains the empty string.
    if (c.messagePart.isEmpty()) {
        EXPECT_TRUE(line.message().isEmpty()) << line.message().toStdString();
    } else {
        EXPECT_TRUE(line.message().contains(c.messagePart)) << line.message().toStdString();
    }
    // Only a usage error exits with 2; help and version print their message and still exit 0, as
    // does a plain start.
    EXPECT_EQ(line.exitStatus(), c.request == Request::UsageError ? 2 : 0);
}

// The order of arguments does not matter: --help beats a file anywhere on the line, and --report
// may follow its file and --json. A value given to --version, a second file, and --set or --json
// without --report are all usage errors.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTable,
    testing::Values(
        CommandLineCase{"Nothing", {}, Request::OpenWindow, std::nullopt, {}},
        CommandLineCase{"File", {"pay.tlm"}, Request::OpenWindow, "pay.tlm", {}},
        CommandLineCase{"FileWithBlanksAndUmlauts", {"/home/jö/Mein Gehalt.tlm"},
                        Request::OpenWindow, "/home/jö/Mein Gehalt.tlm", {}},
        // After "--" a name that begins with "-" is a file, not an option.
        CommandLineCase{"DashedFileAfterDoubleDash", {"--", "-pay.tlm"}, Request::OpenWindow,
                        "-pay.tlm", {}},
        CommandLineCase{"Help", {"--help"}, Request::Help, std::nullopt, "[FILE]"},
        CommandLineCase{"ShortHelp", {"-h"}, Request::Help, std::nullopt, "--version"},
        CommandLineCase{"HelpWinsOverAFile", {"pay.tlm", "--help"}, Request::Help, std::nullopt,
                        "Usage:"},
        CommandLineCase{"Version", {"--version"}, Request::Version, std::nullopt, "tallimo 1.3\n"},
        CommandLineCase{"ShortVersion", {"-v"}, Request::Version, std::nullopt, "tallimo 1.3\n"},
        CommandLineCase{"UnknownOption", {"--bogus"}, Request::UsageError, std::nullopt,
                        "tallimo: Unknown option '--bogus'."},
        CommandLineCase{"UnknownOptionBesideAFile", {"pay.tlm", "-x"}, Request::UsageError,
                        std::nullopt, "Unknown option '-x'."},
        // Neither the program nor Qt takes --compar: it is unknown before any window.
        CommandLineCase{"OptionUnknownToQtToo", {"-style", "fusion", "--compar", "a.tlm"}, Request::UsageError,
                        std::nullopt, "tallimo: Unknown option '--compar'."},
        CommandLineCase{"QtsHelpAll", {"--help-all"}, Request::UsageError, std::nullopt,
                        "Usage: tallimo [options] [FILE]"},
        CommandLineCase{"TwoFiles", {"a.tlm", "b.tlm"}, Request::UsageError, std::nullopt,
                        "One FILE at most, but 2 were given."},
        CommandLineCase{"VersionWithAValue", {"--version=2"}, Request::UsageError, std::nullopt,
                        "Try 'tallimo --help'"},
        CommandLineCase{"Report", {"--report"}, Request::Report, std::nullopt, {}},
        CommandLineCase{"ReportOfAFileAsJson", {"--json", "pay.tlm", "--report"}, Request::Report, "pay.tlm", {}},
        CommandLineCase{"ReportWithAnEmptyValue", {"--report", "--set", "pay-week="}, Request::Report,
                        std::nullopt, {}},
        CommandLineCase{"ReportWithAnUnknownName", {"--report", "--set=pay=1"}, Request::UsageError,
                        std::nullopt, "tallimo: --set 'pay=1' names no box; the names are hours-per-day,"},
        CommandLineCase{"ReportOfAFileWithABadEdit", {"--report", "pay.tlm", "--set", "tax"}, Request::UsageError,
                        std::nullopt, "tallimo: --set 'tax' is not NAME=TEXT"},
        CommandLineCase{"SetWithoutReport", {"--set", "tax=20"}, Request::UsageError, std::nullopt,
                        "--set and --json go with --report."},
        CommandLineCase{"JsonWithoutReport", {"pay.tlm", "--json"}, Request::UsageError, std::nullopt,
                        "--set and --json go with --report."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every listed option and box name must appear in the help, while --help-all, which the table
// treats as a usage error, must not be offered there.
TEST(CommandLine, HelpDescribesTheFileAndEveryOption) {
    const QString help = CommandLine::parse({QStringLiteral("tallimo"), QStringLiteral("--help")}).message();
    for (const char* part : {"Usage:", "[options] [FILE]", "-h, --help", "-v, --version", "FILE",
                             "Open Settings", "--report", "--set <NAME=TEXT>", "--json", "pay-week",
                             "off-tax"}) {
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part << " in\n" << help.toStdString();
    }
    EXPECT_FALSE(help.contains(QLatin1String("--help-all"))) << help.toStdString();
}

// The description above the options, which a reader sees first, names both
// commands without a window and the one form the numbers take.
TEST(CommandLine, HelpDescriptionNamesCompareAndTheNumbersForm) {
    const QString help = CommandLine::parse({QStringLiteral("tallimo"), QStringLiteral("--help")}).message();
    // Only the text before "Options:" counts. If that heading were missing, indexOf would give -1
    // and left(-1) would keep the whole help, so the check would then run on all of it.
    const QString description = help.left(help.indexOf(QLatin1String("Options:")));
    for (const char* part : {"--report", "--compare", "'.' as the decimal point"}) {
        EXPECT_TRUE(description.contains(QLatin1String(part))) << part << " in\n" << description.toStdString();
    }
}

// Four edits in one run: a separate value, a joined --set= form, an empty value and a negative
// one.
TEST(CommandLine, ReportEditsKeepTheirOrderAndTheirText) {
    const CommandLine line = CommandLine::parse(
        {QStringLiteral("tallimo"), QStringLiteral("--report"), QStringLiteral("--set"), QStringLiteral("off-tax=1"),
         QStringLiteral("--set=pay-week=1 500=x"), QStringLiteral("--set"), QStringLiteral("tax="),
         QStringLiteral("--set"), QStringLiteral("save-week=-20")});
    ASSERT_EQ(line.request(), Request::Report);
    EXPECT_FALSE(line.json());
    // Only the first '=' splits the name from the text, so "pay-week=1 500=x" keeps "1 500=x".
    // "tax=" gives a null QString, "-20" stays text and is not taken as an option, and the off-tax
    // edit carries no Field.
    const std::vector<ReportEdit> expected = {
        {std::nullopt, QStringLiteral("1")},
        {Field::PayPerWeek, QStringLiteral("1 500=x")},
        {Field::TaxRate, QString()},
        {Field::SavingPerWeek, QStringLiteral("-20")},
    };
    // Equality of the whole vector also checks that the edits keep the order in which they were
    // given.
    EXPECT_EQ(line.reportEdits(), expected);
}

// The file of the command line goes through the window's Open Settings
// command: the window then shows the file, or the command's message.
class OpenNamedFile : public testing::Test {
protected:
    // Written in binary mode so that line ends such as "\r\n" reach the disk byte for byte.
    QString write(const char* name, const std::string& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }

    // The temporary folder and all it holds are removed when the fixture ends.
    QTemporaryDir folder;
    // Declared before mainWindow, so dialogs already exists when makeMainWindow receives its
    // address, and it is destroyed after the window, since members are destroyed in reverse order.
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
};

TEST_F(OpenNamedFile, AFileSavedByTheWindowOpensInANewWindow) {
    retype(mainWindow->widgets().box(Field::HoursPerDay), QStringLiteral("8"));
    retype(mainWindow->widgets().box(Field::TaxRate), QStringLiteral("25"));
    const QString path = folder.filePath(QStringLiteral("Mein Gehalt.tlm"));
    // The scripted save dialog answers with this path instead of asking.
    dialogs.saveAnswer = path.toStdU16String();
    mainWindow->menu().saveSettings->trigger();
    ASSERT_TRUE(dialogs.messages.empty());

    // A second window with dialogs of its own, so any message it raises is kept apart from the
    // first window's.
    ScriptedDialogs freshDialogs;
    auto fresh = makeMainWindow(&freshDialogs);
    const CommandLine line = CommandLine::parse({QStringLiteral("tallimo"), path});
    ASSERT_TRUE(line.file());
    fresh->openSettingsFile(*line.file());

    EXPECT_TRUE(freshDialogs.messages.empty());
    // No open dialog is asked: the file from the command line is opened directly.
    EXPECT_EQ(freshDialogs.openAsked, 0);
    // The title names only the file, not its folder.
    EXPECT_EQ(fresh->windowTitle(), "TLM1.3 - Mein Gehalt.tlm");
    // These widgets must show the same text in both windows, so every value survived the save and
    // the load.
    for (const char* name : {"wInp0", "Text2", "wPay2", "TextBT", "TextAT", "Label18", "TextWorkStat"}) {
        EXPECT_EQ(shownText(*fresh, name), shownText(*mainWindow, name)) << name;
    }
}

TEST_F(OpenNamedFile, AMissingFileIsReportedAndChangesNothing) {
    // Taken before the open, to show afterwards that the failed open left the figures and the
    // title alone.
    const QString before = shownText(*mainWindow, "TextBT");
    const QString title = mainWindow->windowTitle();

    mainWindow->openSettingsFile(folder.filePath(QStringLiteral("missing.tlm")));

    // Exactly one event is recorded, so nothing else followed the not-found report.
    EXPECT_EQ(dialogs.events(), std::vector{FileReport::Event::FileNotFound});
    EXPECT_EQ(shownText(*mainWindow, "TextBT"), before);
    EXPECT_EQ(mainWindow->windowTitle(), title);
}

TEST_F(OpenNamedFile, AFileOfAnotherKindIsReported) {
    // Text without the settings header is reported as WrongVersion, not as a damaged file.
    mainWindow->openSettingsFile(write("notes.tlm", "Dear diary\r\n"));
    EXPECT_EQ(dialogs.events(), std::vector{FileReport::Event::WrongVersion});
}

// A name that is not UTF-8 comes from the command line as its bytes and
// opens the very file; the title shows what it can of the name.
TEST_F(OpenNamedFile, ANameThatIsNotUtf8OpensTheFileItNames) {
    // The two escaped bytes are not valid UTF-8. The literal is split so that the following "e" is
    // not read as one more hex digit of the last escape.
    const std::string path = folder.path().toStdString() + "/gr\xf6\xdf" "e.tlm";
    const char* const arguments[] = {"tallimo", path.c_str()};
    // argumentsOf takes argc and argv as the system passes them, so the name keeps its raw bytes.
    const CommandLine line = CommandLine::parse(CommandLine::argumentsOf(2, arguments));
    ASSERT_TRUE(line.file());

    retype(mainWindow->widgets().box(Field::HoursPerDay), QStringLiteral("6"));
    // The same parsed name is used for the save, so the save and the later open both go through
    // the same conversion of that name.
    dialogs.saveAnswer = line.file()->toStdU16String();
    mainWindow->menu().saveSettings->trigger();
    ASSERT_TRUE(dialogs.messages.empty());
    // The file must exist under the exact bytes given, not under a name that was encoded again.
    ASSERT_TRUE(std::ifstream(path).good()) << "saved under other bytes";

    ScriptedDialogs freshDialogs;
    auto fresh = makeMainWindow(&freshDialogs);
    fresh->openSettingsFile(*line.file());

    EXPECT_TRUE(freshDialogs.messages.empty());
    EXPECT_EQ(shownText(*fresh, "wInp0"), "6");
    // Each byte that is not UTF-8 shows as one replacement character in the title.
    EXPECT_EQ(fresh->windowTitle(), QString::fromUtf8("TLM1.3 - gr\uFFFD\uFFFDe.tlm"));
    std::remove(path.c_str());
}

} // namespace
} // namespace tallimo::test

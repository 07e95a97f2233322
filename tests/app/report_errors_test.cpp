/*
 * Each row of the refusal table names a fixture that the test body builds in a fresh temporary
 * folder, and arguments and expected error parts in which "{file}" stands for that fixture's path.
 * The body builds the fixture, puts the real path into both the arguments and the expected parts,
 * and runs the program without a display. It then checks the status, that standard output is empty
 * and that standard error is one line. Two further tests check a report sent to a full device and
 * a report run with an unloadable platform plugin.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "program_run.h"
#include "support/temp_folder.h"

// What tallimo --report refuses, and how: a status, one line on standard
// error naming what is wrong, and nothing at all on standard output, so that
// a script never takes a half report for figures. All without a display.
namespace tallimo::test {
namespace {

// What the test body puts at the path before the run; None builds nothing, so the path stays
// "missing.tlm", which no case writes.
enum class Fixture { None, WrongKind, CutShort, TooLarge, Folder, Fifo };

// One row of the table: files that cannot be loaded expect status 1, usage errors status 2.
struct RefusalCase {
    const char* name;
    QStringList arguments; // "{file}" stands for the fixture's path
    Fixture fixture;
    int exitStatus;
    // Substrings, not whole lines, so a part may match any stretch of the message; "{file}" in a
    // part is replaced just as in the arguments.
    std::vector<const char*> errParts; // each in the one line on standard error
};

class ReportRefusals : public testing::TestWithParam<RefusalCase> {
protected:
    // Writes the bytes into this test's folder and returns the path in the form the program is
    // handed on its command line.
    QString write(const char* name, std::string_view bytes) {
        folder.write(name, bytes);
        return path(name);
    }
    // Only builds the path; no file is made, which is what leaves "missing.tlm" absent.
    QString path(const char* name) const { return QString::fromStdU16String(folder.path16(name)); }

    // gtest makes a new fixture object for each test, so each case gets its own folder and no two
    // cases' files collide.
    TempFolder folder;
};

// "tax-bands=0 1;1000 1;..." with one band more than a table takes.
QString bandsOverTheLimit() {
    // i runs from 0 to 1000 inclusive, giving 1001 rows: "0 1", "1000 1", … "1000000 1". The
    // "from" amounts rise and each rate is 1, so the row count is the only rule broken.
    QStringList rows;
    for (int i = 0; i <= 1000; ++i)
        rows << QStringLiteral("%1 1").arg(i * 1000);
    return QStringLiteral("tax-bands=") + rows.join(QLatin1Char(';'));
}

// Compared as one substring, so the order, commas and blanks must match the message exactly.
constexpr char kKeyList[] = "hours-per-day, days-per-week, weeks-per-year, holidays, pay-hour, pay-day, "
                            "pay-week, pay-month, pay-year, save-week, save-month, save-year, tax, off-tax";

TEST_P(ReportRefusals, GiveAStatusAndOneLineAndNoReport) {
    const RefusalCase& c = GetParam();
    // The default for every fixture that builds nothing, including cases whose arguments never
    // mention "{file}".
    QString path = this->path("missing.tlm");
    switch (c.fixture) {
    case Fixture::None:
        break;
    case Fixture::WrongKind:
        // Text without the "TLM.settings" header that the other file fixtures start with, so the
        // kind of file is wrong rather than its contents.
        path = write("notes.tlm", "Dear diary\r\n");
        break;
    case Fixture::CutShort:
        // A valid header and version, then only three values, so the file ends before all its
        // settings are read.
        path = write("cut.tlm", "TLM.settings\r\nVersion:001003\r\n 1 \r\n 55 \r\n 1 \r\n");
        break;
    case Fixture::TooLarge:
        // The header is written first, so that the size is the only thing wrong with the file.
        path = write("large.tlm", "TLM.settings\r\nVersion:001003\r\n");
        // One byte over the 32 MiB that a settings file may have; sparse.
        std::filesystem::resize_file(folder.path("large.tlm"), (std::uintmax_t{32} << 20) + 1);
        break;
    case Fixture::Folder:
        // A folder where the file's name should be, to get the folder message rather than "not
        // found".
        std::filesystem::create_directory(folder.path("offers"));
        path = this->path("offers");
        break;
    case Fixture::Fifo:
        // If mkfifo fails, ASSERT_EQ ends this test here instead of running the program on a
        // missing path.
        ASSERT_EQ(::mkfifo(folder.path("pipe.tlm").c_str(), 0600), 0);
        path = this->path("pipe.tlm");
        break;
    }
    QStringList arguments = c.arguments;
    // Replaces the placeholder inside every argument; arguments without it, such as "/dev/null",
    // stay as they are.
    arguments.replaceInStrings(QStringLiteral("{file}"), path);

    // Screen::None: every refusal has to come without a window system.
    const ProgramRun run = runProgram(arguments, {.screen = Screen::None});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    // Checks the raw bytes, so even output that would not decode as text fails the check.
    EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
    // Exactly one '\n', and it is the last character: for example "tallimo: x\n" passes, while
    // "a\nb\n" and "a" both fail.
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
    for (const char* part : c.errParts) {
        // The expected part gets the same path as the arguments, so messages that name the file
        // can be matched.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(part).replace(QStringLiteral("{file}"), path)))
            << part << " in " << run.err.toStdString();
    }
}

// Each row's name field becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Table, ReportRefusals,
    testing::Values(
        // The window's own messages, after the file's name.
        RefusalCase{"MissingFile", {"--report", "{file}"}, Fixture::None, 1,
                    {"tallimo: {file}: File can't be loaded. File not found."}},
        RefusalCase{"Folder", {"--report", "{file}"}, Fixture::Folder, 1,
                    {"tallimo: {file}: File can't be loaded. It is a folder, not a settings file."}},
        RefusalCase{"Fifo", {"--report", "{file}"}, Fixture::Fifo, 1,
                    {"tallimo: {file}: File can't be loaded. It is not an ordinary file."}},
        RefusalCase{"Device", {"--report", "/dev/null"}, Fixture::None, 1,
                    {"tallimo: /dev/null: File can't be loaded. It is not an ordinary file."}},
        RefusalCase{"FolderAmongComparedFiles", {"--compare", "{file}", "--json"}, Fixture::Folder, 1,
                    {"tallimo: {file}: File can't be loaded. It is a folder, not a settings file."}},
        RefusalCase{"FileOfAnotherKind", {"--report", "{file}", "--json"}, Fixture::WrongKind, 1,
                    {"tallimo: {file}: Can't load file, wrong File version."}},
        RefusalCase{"FileCutShort", {"--report", "--set", "pay-week=1500", "{file}"}, Fixture::CutShort, 1,
                    {"tallimo: {file}: Can't load file, the file is damaged."}},
        RefusalCase{"FileOverTheSizeLimit", {"--report", "{file}"}, Fixture::TooLarge, 1,
                    {"tallimo: {file}: File can't be loaded. The file is too large."}},
        // Usage errors name the argument and every name --set takes.
        RefusalCase{"UnknownName", {"--report", "--set", "pay-wek=1500"}, Fixture::None, 2,
                    {"'pay-wek=1500'", kKeyList}},
        RefusalCase{"ResultBoxIsNotTyped", {"--report", "--set", "before-tax=1"}, Fixture::None, 2,
                    {"'before-tax=1'", kKeyList}},
        RefusalCase{"SetWithoutEquals", {"--report", "--set", "pay-week"}, Fixture::None, 2,
                    {"'pay-week'", "NAME=TEXT", kKeyList}},
        RefusalCase{"SetWithoutAnything", {"--report", "--set"}, Fixture::None, 2, {"--set"}},
        RefusalCase{"OffTaxNeitherOneNorZero", {"--report", "--set", "off-tax=yes"}, Fixture::None, 2,
                    {"'off-tax=yes'", "1 or 0"}},
        RefusalCase{"SecondFile", {"--report", "{file}", "other.tlm"}, Fixture::None, 2,
                    {"One FILE at most, but 2 were given."}},
        // Options are named as typed; Qt's window options are refused
        // rather than taken letter by letter.
        RefusalCase{"UnknownOption", {"--report", "--bogus"}, Fixture::None, 2,
                    {"tallimo: Unknown option '--bogus'. Try 'tallimo --help'."}},
        RefusalCase{"UnknownOptionWithAValue", {"--report", "--bogus=1", "{file}"}, Fixture::None, 2,
                    {"tallimo: Unknown option '--bogus'."}},
        RefusalCase{"QtsPlatformOptionBeforeReport", {"-platform", "offscreen", "--report"}, Fixture::None, 2,
                    {"tallimo: --report opens no window and takes none of Qt's window options, but -platform was given."}},
        RefusalCase{"QtsStyleOptionAfterReport", {"--report", "{file}", "-style", "fusion"}, Fixture::None, 2,
                    {"takes none of Qt's window options, but -style was given."}},
        RefusalCase{"QtsOptionWithTwoDashes", {"--report", "--reverse"}, Fixture::None, 2,
                    {"takes none of Qt's window options, but --reverse was given."}},
        // Tables whose rows break a rule name the row and the rule.
        RefusalCase{"BandRateAbove100", {"--report", "--set", "tax-bands=0 0;100 101"}, Fixture::None, 2,
                    {"'tax-bands=0 0;100 101'", "Band 2: the rate must be from 0 to 100"}},
        RefusalCase{"BandsThatDoNotRise", {"--report", "--set", "tax-bands=100 10;100 20"}, Fixture::None,
                    2, {"Band 2: the \"from\" amounts must rise"}},
        RefusalCase{"BandWithThreeFields", {"--report", "--set", "tax-bands=0 10 5"}, Fixture::None, 2,
                    {"Band 1: a number cannot be read"}},
        RefusalCase{"BandWithACommaForThePoint", {"--report", "--set", "tax-bands=0 10,5"}, Fixture::None,
                    2, {"Band 1: a number cannot be read"}},
        RefusalCase{"ContributionRateBelow0", {"--report", "--set", "contributions=1 0 -;-1 0 - x"},
                    Fixture::None, 2, {"Contribution 2: the rate must be from 0 to 100"}},
        RefusalCase{"ContributionUpToBelowFrom", {"--report", "--set", "contributions=8 500 400 A"},
                    Fixture::None, 2, {"Contribution 1: \"up to\" is below \"from\""}},
        RefusalCase{"ContributionFromBelow0", {"--report", "--set", "contributions=10 -1000000 - Pension"},
                    Fixture::None, 2,
                    {"'contributions=10 -1000000 - Pension'", "Contribution 1: \"from\" and \"up to\" cannot be below 0"}},
        RefusalCase{"ContributionUpToBelow0", {"--report", "--set", "contributions=1 0 -;10 0 -5 A"},
                    Fixture::None, 2, {"Contribution 2: \"from\" and \"up to\" cannot be below 0"}},
        RefusalCase{"BandFromBelow0", {"--report", "--set", "tax-bands=-100000 10"}, Fixture::None, 2,
                    {"Band 1: \"from\" and \"up to\" cannot be below 0"}},
        RefusalCase{"BandsOverTheRowLimit", {"--report", "--set", bandsOverTheLimit()}, Fixture::None, 2,
                    {"Too many bands: a table takes at most 1000 rows"}},
        RefusalCase{"NameAFileCannotKeep", {"--report", "--set", "contributions=1 0 - a\u0080b"},
                    Fixture::None, 2, {"Contribution 1: the name holds a character that a settings file cannot keep"}},
        RefusalCase{"ContributionWithoutUpTo", {"--report", "--set", "contributions=8 500"},
                    Fixture::None, 2, {"Contribution 1: a number cannot be read"}},
        // The rates of both tables together, once the second one is set.
        RefusalCase{"RatesReach100", {"--report", "--set", "tax-bands=0 50", "--set", "contributions=50 0 -"},
                    Fixture::None, 2, {"'contributions=50 0 -'", "reach 100 %"}},
        // A bad edit is refused before the file is even looked at.
        RefusalCase{"BadEditBesideAMissingFile", {"--report", "{file}", "--set", "x=1"}, Fixture::None, 2,
                    {"'x=1'"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every write to /dev/full fails with "No space left on device"; with no file and no --set, the
// report holds the start-up figures. Standard error is compared as a whole, so nothing else may be
// printed there.
TEST(ReportOutput, AReportThatCannotBeWrittenFails) {
    const ProgramRun run = runProgram({QStringLiteral("--report"), QStringLiteral("--json")},
                                      {.screen = Screen::None, .outputFile = QStringLiteral("/dev/full")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "tallimo: cannot write the output (No space left on device)\n");
}

// A report loads no platform plugin: one that would not load does no harm.
TEST(ReportOutput, NeedsNoPlatformPlugin) {
    // QT_QPA_PLATFORM names a platform plugin that does not exist, so the run can only succeed if
    // the report never loads one.
    const ProgramRun run = runProgram(
        {QStringLiteral("--report")},
        {.screen = Screen::None, .environment = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nowhere")}}});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    // An empty standard error also shows that no warning about the plugin was printed.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // 1400 is the start-up weekly pay, since this run gives no file and no --set.
    EXPECT_TRUE(run.out.contains(QLatin1String("Payment per WEEK  1400"))) << run.out.toStdString();
}

} // namespace
} // namespace tallimo::test

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "program_run.h"

// The built program answers its command line on the terminal and ends,
// without opening a window; help and version need no window system at all.
namespace tallimo::test {
namespace {

struct ProgramCase {
    const char* name;
    QStringList arguments;
    int exitStatus;
    QString out; // a part of standard output; empty: nothing is printed there
    QString err; // a part of standard error; empty: nothing is printed there
    Screen screen = Screen::Offscreen;
};

class ProgramTable : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTable, AnswersOnTheRightStreamWithTheRightStatus) {
    const ProgramCase& c = GetParam();
    const ProgramRun run = runProgram(c.arguments, {.screen = c.screen});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    for (const auto& [expected, shown, stream] :
         {std::tuple{c.out, run.out, "standard output"}, std::tuple{c.err, run.err, "standard error"}}) {
        if (expected.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << stream << ": " << shown.toStdString();
        } else {
            EXPECT_TRUE(shown.contains(expected)) << stream << ": " << shown.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramTable,
    testing::Values(
        ProgramCase{"Version", {"--version"}, 0, "tallimo 1.3\n", {}},
        ProgramCase{"Help", {"--help"}, 0, "[options] [FILE]", {}},
        // Qt takes its own options before the program reads the rest.
        ProgramCase{"VersionAfterQtsPlatformOption", {"-platform", "offscreen", "--version"}, 0,
                    "tallimo 1.3\n", {}},
        ProgramCase{"UnknownOption", {"--frobnicate"}, 2, {}, "tallimo: Unknown option '--frobnicate'.\n"},
        ProgramCase{"TwoFiles", {"a.tlm", "b.tlm"}, 2, {}, "One FILE at most"},
        // Qt's options are taken out by the window's application object; an
        // unknown option after them is named as typed.
        ProgramCase{"UnknownOptionAfterQtsPlatformOption", {"-platform", "offscreen", "--frobnicate=1"}, 2, {},
                    "tallimo: Unknown option '--frobnicate'.\n"},
        ProgramCase{"UnknownShortOptionBesideAFile", {"pay.tlm", "-x"}, 2, {}, "tallimo: Unknown option '-x'.\n"},
        // Asked on a terminal without any window system.
        ProgramCase{"VersionWithoutScreen", {"--version"}, 0, "tallimo 1.3\n", {}, Screen::None},
        ProgramCase{"HelpWithoutScreen", {"-h"}, 0, "Usage:", {}, Screen::None},
        // A typo is a typo with or without a display; Qt's own options still need one.
        ProgramCase{"UnknownOptionWithoutScreen", {"--compar", "a.tlm"}, 2, {},
                    "tallimo: Unknown option '--compar'.\n", Screen::None},
        ProgramCase{"UnknownOptionAfterQtsStyleWithoutScreen", {"-style", "fusion", "--frobnicate"}, 2, {},
                    "tallimo: Unknown option '--frobnicate'.\n", Screen::None},
        ProgramCase{"QtsStyleWithoutScreen", {"-style", "fusion"}, 1, {}, "cannot connect to a display",
                    Screen::None}),
    [](const auto& info) { return std::string(info.param.name); });

// --help, --version and a report that cannot be written end with status 1
// and the system's reason, not with success after printing nothing.
struct OutputFailureCase {
    const char* name;
    QStringList arguments;
    QString shell; // a shell command run with the program as $0; empty: none
    QString err;
};

class OutputFailures : public testing::TestWithParam<OutputFailureCase> {};

TEST_P(OutputFailures, EndWithStatusOneAndTheReason) {
    const OutputFailureCase& c = GetParam();
    const ProgramRun run =
        c.shell.isEmpty()
            ? runProgram(c.arguments, {.screen = Screen::None, .outputFile = QStringLiteral("/dev/full")})
            : runProgram(QStringList{QStringLiteral("-c"), c.shell, QStringLiteral(TALLIMO_PROGRAM)} + c.arguments,
                         {.screen = Screen::None, .program = QStringLiteral("/bin/sh")});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, c.err);
}

const QString kDiskFull = QStringLiteral("tallimo: cannot write the output (No space left on device)\n");
const QString kClosed = QStringLiteral("tallimo: cannot write the output (Bad file descriptor)\n");
const QString kCloseOutput = QStringLiteral("exec \"$0\" \"$@\" >&-");
// Output to a file under a file size limit of nothing at all.
const QString kSizeLimit =
    QStringLiteral("ulimit -f 0; out=$(mktemp); \"$0\" \"$@\" >\"$out\"; status=$?; rm -f \"$out\"; exit $status");
const QString kTooLarge = QStringLiteral("tallimo: cannot write the output (File too large)\n");

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFailures,
    testing::Values(OutputFailureCase{"HelpOnAFullDisk", {"--help"}, {}, kDiskFull},
                    OutputFailureCase{"VersionOnAFullDisk", {"--version"}, {}, kDiskFull},
                    OutputFailureCase{"ReportOnAFullDisk", {"--report"}, {}, kDiskFull},
                    OutputFailureCase{"JsonOnAFullDisk", {"--report", "--json"}, {}, kDiskFull},
                    OutputFailureCase{"HelpOnAClosedOutput", {"--help"}, kCloseOutput, kClosed},
                    OutputFailureCase{"ReportOnAClosedOutput", {"--report"}, kCloseOutput, kClosed},
                    OutputFailureCase{"JsonOnAClosedOutput", {"--report", "--json"}, kCloseOutput, kClosed},
                    OutputFailureCase{"ReportOverAFileSizeLimit", {"--report"}, kSizeLimit, kTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// Asked through the window's application object, once Qt has taken its
// options out.
TEST(OutputFailure, VersionAfterQtsOptionsOnAFullDisk) {
    const ProgramRun run = runProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
                                      {.outputFile = QStringLiteral("/dev/full")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.err.endsWith(kDiskFull)) << run.err.toStdString();
}

} // namespace
} // namespace tallimo::test

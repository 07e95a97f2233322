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
        ProgramCase{"UnknownOption", {"--frobnicate"}, 2, {}, "Unknown option 'frobnicate'."},
        ProgramCase{"TwoFiles", {"a.tlm", "b.tlm"}, 2, {}, "One FILE at most"},
        // Asked on a terminal without any window system.
        ProgramCase{"VersionWithoutScreen", {"--version"}, 0, "tallimo 1.3\n", {}, Screen::None},
        ProgramCase{"HelpWithoutScreen", {"-h"}, 0, "Usage:", {}, Screen::None}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test

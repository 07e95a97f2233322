#include "app/command_line/display_check.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <optional>
#include <vector>

#include "program_run.h"

// The window needs a window system; without one the program says so in one
// line and ends with status 1 instead of Qt's abort. A report and the
// platforms that need no display server go on.
namespace tallimo::test {
namespace {

using Variables = std::vector<std::pair<const char*, const char*>>;

QProcessEnvironment environmentOf(const Variables& variables) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) {
        environment.insert(QLatin1String(name), QString::fromUtf8(value));
    }
    return environment;
}

struct CheckCase {
    const char* name;
    QStringList arguments; // after the program
    Variables environment;
    std::optional<QString> problemPart; // none: Qt is to try
};

class DisplayCheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(DisplayCheckTable, RefusesOnlyWhenNoWindowSystemIsNamed) {
    const CheckCase& c = GetParam();
    const std::optional<QString> problem =
        DisplayCheck::problem(QStringList{QStringLiteral("tallimo")} + c.arguments, environmentOf(c.environment));
    if (c.problemPart) {
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->startsWith(QLatin1String("tallimo: cannot connect to a display")))
            << problem->toStdString();
        EXPECT_TRUE(problem->contains(*c.problemPart)) << problem->toStdString();
        EXPECT_EQ(problem->count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(problem->endsWith(QLatin1Char('\n')));
    } else {
        EXPECT_FALSE(problem) << problem.value_or(QString()).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayCheckTable,
    testing::Values(
        CheckCase{"NothingSet", {}, {}, "(WAYLAND_DISPLAY is not set, DISPLAY is not set)"},
        CheckCase{"EmptyVariablesNameNothing", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                  "DISPLAY is not set"},
        // A Wayland session with no socket named: nothing to connect to.
        CheckCase{"SessionTypeAlone", {}, {{"XDG_SESSION_TYPE", "wayland"}}, "DISPLAY is not set"},
        CheckCase{"X11Display", {}, {{"DISPLAY", ":5"}}, std::nullopt},
        CheckCase{"WaylandDisplay", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, std::nullopt},
        // A socket that the compositor handed over.
        CheckCase{"WaylandSocket", {}, {{"WAYLAND_SOCKET", "3"}}, std::nullopt},
        CheckCase{"PlatformVariable", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},
        CheckCase{"PlatformOption", {"-platform", "offscreen"}, {}, std::nullopt},
        CheckCase{"PlatformOptionWithTwoDashes", {"--platform", "minimal"}, {}, std::nullopt},
        CheckCase{"DisplayOption", {"-display", ":7"}, {}, std::nullopt},
        // An option's name as the last argument names nothing.
        CheckCase{"PlatformOptionWithoutValue", {"-platform"}, {}, "DISPLAY is not set"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoAnswerCase {
    const char* name;
    QStringList arguments; // after the program
    Variables environment;
    const char* reason;
};

class NoAnswerTable : public testing::TestWithParam<NoAnswerCase> {};

// When Qt found no window system that answers, the line names what was asked.
TEST_P(NoAnswerTable, NamesWhatWasAskedFor) {
    const NoAnswerCase& c = GetParam();
    const QStringList arguments = QStringList{QStringLiteral("tallimo")} + c.arguments;
    EXPECT_EQ(DisplayCheck::noAnswer(arguments, environmentOf(c.environment)),
              QStringLiteral("tallimo: cannot connect to a display (%1); only --help, --version, --report "
                             "and --compare work without one\n")
                  .arg(QLatin1String(c.reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoAnswerTable,
    testing::Values(
        NoAnswerCase{"X11Display", {}, {{"DISPLAY", ":5"}, {"XDG_SESSION_TYPE", "x11"}},
                     "no window system answers for DISPLAY=:5"},
        NoAnswerCase{"OptionsFirstThenVariables", {"-display", ":7", "--platform", "xcb"},
                     {{"DISPLAY", ":5"},
                      {"WAYLAND_SOCKET", "3"},
                      {"QT_QPA_PLATFORM", "wayland"},
                      {"WAYLAND_DISPLAY", "w"}},
                     "no window system answers for -platform xcb, -display :7, QT_QPA_PLATFORM=wayland, "
                     "WAYLAND_DISPLAY=w, WAYLAND_SOCKET=3, DISPLAY=:5"},
        NoAnswerCase{"LastPlatformOptionWins", {"-platform", "offscreen", "-platform", "xcb"}, {},
                     "no window system answers for -platform xcb"},
        NoAnswerCase{"NothingNamed", {}, {}, "no window system answers"}),
    [](const auto& info) { return std::string(info.param.name); });

// An X11 display that no server holds: far above the numbers that X servers
// pick for themselves.
const QString kSilentDisplay = QStringLiteral(":7913");

// A real X server, virtual, for as long as the test runs. It picks a free
// display number itself and tells it when it is ready.
class VirtualX11 {
public:
    VirtualX11() {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("640x480x24")});
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start();
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(20000)) {
            number += server_.readAllStandardOutput();
        }
        if (number.endsWith('\n')) {
            display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        }
    }
    ~VirtualX11() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(10000);
        }
    }
    VirtualX11(const VirtualX11&) = delete;
    VirtualX11& operator=(const VirtualX11&) = delete;

    // Empty when the server did not start.
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// The program itself, run without a window system it can reach.
enum class QtSpeaks {
    No,  // the program's line is all: no window system was named
    Yes, // Qt's own lines come first: it tried the one named
};

struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    std::vector<std::pair<QString, QString>> environment;
    int exitStatus;
    const char* errPart;
    QtSpeaks qtSpeaks = QtSpeaks::No;
};

class NoDisplayTable : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTable, SaysSoInTheProgramsLineWithoutAnAbort) {
    const NoDisplayCase& c = GetParam();
    const ProgramRun run = runProgram(c.arguments, {.screen = Screen::None, .environment = c.environment});
    EXPECT_TRUE(run.normalExit) << "ended by a signal";
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err.toStdString();
    EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.errPart))) << run.err.toStdString();
    if (c.exitStatus != 1) {
        return;
    }
    const QString line = QStringLiteral("tallimo: cannot connect to a display (");
    if (c.qtSpeaks == QtSpeaks::No) {
        EXPECT_TRUE(run.err.startsWith(line)) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        return;
    }
    // Qt's account stands before the program's line, which is the last;
    // Qt's own final message, and its abort, do not.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << run.err.toStdString();
    EXPECT_TRUE(lines.last().startsWith(line)) << run.err.toStdString();
    EXPECT_EQ(run.err.count(line), 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("This application failed to start"))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoDisplayTable,
    testing::Values(
        NoDisplayCase{"Window", {}, {}, 1, "DISPLAY is not set"},
        NoDisplayCase{"WindowWithAFile", {"pay.tlm"}, {}, 1, "cannot connect"},
        // Qt's options need the window: Qt alone knows them (an unknown
        // option is reported before any window, see program_test).
        NoDisplayCase{"QtsOptionWithoutAValue", {"-reverse"}, {}, 1, "cannot connect"},
        NoDisplayCase{"QtsStyleOption", {"-style", "fusion"}, {}, 1, "cannot connect"},
        NoDisplayCase{"SilentX11Display", {}, {{"DISPLAY", kSilentDisplay}}, 1,
                      "no window system answers for DISPLAY=:7913", QtSpeaks::Yes},
        NoDisplayCase{"SilentX11DisplayOption", {"-display", kSilentDisplay}, {}, 1,
                      "no window system answers for -display :7913", QtSpeaks::Yes},
        NoDisplayCase{"X11Asked", {}, {{"QT_QPA_PLATFORM", "xcb"}}, 1, "for QT_QPA_PLATFORM=xcb)", QtSpeaks::Yes},
        NoDisplayCase{"WaylandAsked", {}, {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-such-socket"}},
                      1, "for QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY=no-such-socket)", QtSpeaks::Yes},
        // Without a runtime folder there is nowhere to look for the socket.
        NoDisplayCase{"WaylandWithoutRuntimeFolder", {}, {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", ""}},
                      1, "for QT_QPA_PLATFORM=wayland)", QtSpeaks::Yes},
        // Past the check to Qt's offscreen platform, which reads the command line.
        NoDisplayCase{"OffscreenOption", {"-platform", "offscreen", "--bogus"}, {}, 2, "Unknown option '--bogus'."},
        NoDisplayCase{"OffscreenEnvironment", {"--bogus"}, {{"QT_QPA_PLATFORM", "offscreen"}}, 2,
                      "Unknown option '--bogus'."}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's standard account of its platform plugins stays whole up to the
// program's line.
TEST(NoDisplay, QtsPluginDebuggingStillShows) {
    const ProgramRun run = runProgram({}, {.screen = Screen::None,
                                           .environment = {{QStringLiteral("DISPLAY"), kSilentDisplay},
                                                           {QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1")}}});
    EXPECT_TRUE(run.normalExit) << "ended by a signal";
    EXPECT_EQ(run.exitStatus, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("qt.core.plugin.factoryloader"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("qt.qpa.xcb: could not connect to display")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QLatin1String("(no window system answers for DISPLAY=:7913); only --help, "
                                               "--version, --report and --compare work without one\n")))
        << run.err.toStdString();
}

// With a real X server the check lets the window start: Qt connects, and
// then reads the command line.
TEST(NoDisplay, AnAnsweringX11ServerLetsTheProgramStart) {
    VirtualX11 x11;
    ASSERT_FALSE(x11.display().isEmpty()) << "Xvfb did not start";
    const ProgramRun run = runProgram({QStringLiteral("--bogus")},
                                      {.screen = Screen::None, .environment = {{QStringLiteral("DISPLAY"), x11.display()}}});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("Unknown option '--bogus'."))) << run.err.toStdString();
}

TEST(NoDisplay, AReportNeedsNone) {
    const ProgramRun run = runProgram({QStringLiteral("--report"), QStringLiteral("--json")}, {.screen = Screen::None});
    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("\"pay-week\": \"1400\""))) << run.out.toStdString();
}

} // namespace
} // namespace tallimo::test

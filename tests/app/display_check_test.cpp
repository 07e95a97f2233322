#include "app/display_check.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <vector>

#include "program_run.h"

// The window needs a window system; without one the program says so in one
// line and ends with status 1 instead of Qt's abort. A report and the
// platforms that need no display server go on.
namespace tallimo::test {
namespace {

// Answers for the display servers a case has running, and notes every ask.
class FakeProbe final : public DisplayProbe {
public:
    QStringList x11Up;
    QStringList waylandUp;
    QStringList asked;

    bool x11Answers(const QString& display) override {
        asked << QStringLiteral("x11 ") + display;
        return x11Up.contains(display);
    }
    bool waylandAnswers(const QString& socket) override {
        asked << QStringLiteral("wayland ") + socket;
        return waylandUp.contains(socket);
    }
};

struct CheckCase {
    const char* name;
    QStringList arguments; // after the program
    std::vector<std::pair<const char*, const char*>> environment;
    QStringList x11Up;
    QStringList waylandUp;
    std::optional<QString> problemPart; // none: the window may start
    QStringList asked;                  // the servers asked, in order
};

class DisplayCheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(DisplayCheckTable, ChoosesAsQtWillAndAsksTheServers) {
    const CheckCase& c = GetParam();
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.environment) {
        environment.insert(QLatin1String(name), QString::fromUtf8(value));
    }
    FakeProbe probe;
    probe.x11Up = c.x11Up;
    probe.waylandUp = c.waylandUp;
    const std::optional<QString> problem =
        DisplayCheck::problem(QStringList{QStringLiteral("tallimo")} + c.arguments, environment, probe);
    if (c.problemPart) {
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->startsWith(QLatin1String("tallimo: cannot connect to a display"))) << problem->toStdString();
        EXPECT_TRUE(problem->contains(*c.problemPart)) << problem->toStdString();
        EXPECT_EQ(problem->count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(problem->endsWith(QLatin1Char('\n')));
    } else {
        EXPECT_FALSE(problem) << problem.value_or(QString()).toStdString();
    }
    EXPECT_EQ(probe.asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayCheckTable,
    testing::Values(
        CheckCase{"NothingSet", {}, {}, {}, {}, "(WAYLAND_DISPLAY is not set, DISPLAY is not set)", {}},
        CheckCase{"X11Answers", {}, {{"DISPLAY", ":5"}}, {":5"}, {}, std::nullopt, {"x11 :5"}},
        CheckCase{"X11Silent", {}, {{"DISPLAY", ":5"}}, {}, {}, "X11 display ':5' does not answer", {"x11 :5"}},
        CheckCase{"WaylandSession", {}, {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, {":0"},
                  {"wayland-1"}, std::nullopt, {"wayland wayland-1"}},
        CheckCase{"WaylandSessionFallsBackToX11", {}, {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}},
                  {":0"}, {}, std::nullopt, {"wayland wayland-1", "x11 :0"}},
        CheckCase{"WaylandSessionTypeUsesTheDefaultSocket", {}, {{"XDG_SESSION_TYPE", "wayland"}}, {},
                  {"wayland-0"}, std::nullopt, {"wayland wayland-0"}},
        // Outside a Wayland session Qt takes X11 alone.
        CheckCase{"NoWaylandOutsideAWaylandSession", {}, {{"XDG_SESSION_TYPE", "x11"}}, {}, {"wayland-0"},
                  "DISPLAY is not set", {}},
        CheckCase{"NothingAnswers", {}, {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":1"}}, {}, {},
                  "(Wayland display 'w' does not answer, X11 display ':1' does not answer)",
                  {"wayland w", "x11 :1"}},
        CheckCase{"OffscreenNeedsNoServer", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, std::nullopt, {}},
        CheckCase{"PlatformOptionBeatsTheEnvironment", {"-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}},
                  {}, {}, std::nullopt, {}},
        CheckCase{"PlatformOptionWithTwoDashes", {"--platform", "minimal"}, {}, {}, {}, std::nullopt, {}},
        CheckCase{"LastPlatformOptionWins", {"-platform", "offscreen", "-platform", "xcb"}, {}, {}, {},
                  "DISPLAY is not set", {}},
        CheckCase{"PlatformOptionNeedsItsServer", {"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}},
                  {}, {}, "DISPLAY is not set", {}},
        CheckCase{"ExplicitX11IgnoresWayland", {}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, {},
                  {"w"}, "DISPLAY is not set", {}},
        CheckCase{"PlatformListIsTriedInTurn", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":2"}},
                  {":2"}, {}, std::nullopt, {"wayland wayland-0", "x11 :2"}},
        CheckCase{"PlatformListEndingInOffscreen", {}, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, {}, {},
                  std::nullopt, {}},
        CheckCase{"PlatformWithOptions", {}, {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":3"}}, {":3"}, {},
                  std::nullopt, {"x11 :3"}},
        CheckCase{"DisplayOptionNamesTheX11Display", {"-display", ":7"}, {{"DISPLAY", ":5"}}, {":7"}, {},
                  std::nullopt, {"x11 :7"}},
        CheckCase{"WaylandEglIsWayland", {}, {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "w"}}, {},
                  {}, "Wayland display 'w' does not answer", {"wayland w"}},
        // A socket the compositor handed over may be taken once only: by Qt.
        CheckCase{"HandedOverWaylandSocketIsLeftToQt", {}, {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}},
                  {}, {}, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An X11 display that no server holds: far above the numbers that X servers
// pick for themselves.
const QString kSilentDisplay = QStringLiteral(":7913");

// A real X server, virtual, for as long as the test runs. It picks a free
// display number itself and tells it when it is ready.
class VirtualX11 {
public:
    // Counted: each client's connection is noted in the server's audit trail.
    enum class Connections { Uncounted, Counted };

    explicit VirtualX11(Connections connections = Connections::Uncounted) {
        server_.setProgram(QStringLiteral("Xvfb"));
        QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("640x480x24")};
        if (connections == Connections::Counted) {
            arguments << QStringLiteral("-audit") << QStringLiteral("2");
        } else {
            server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        server_.setArguments(arguments);
        server_.start();
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(20000)) {
            number += server_.readAllStandardOutput();
        }
        if (number.endsWith('\n')) {
            display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        }
    }
    ~VirtualX11() { stop(); }
    VirtualX11(const VirtualX11&) = delete;
    VirtualX11& operator=(const VirtualX11&) = delete;

    // Empty when the server did not start.
    const QString& display() const { return display_; }
    // The clients that have connected so far (Connections::Counted).
    qsizetype connections() {
        while (server_.waitForReadyRead(200)) {
        }
        audit_ += server_.readAllStandardError();
        return audit_.count(QByteArrayLiteral(" connected from "));
    }
    void stop() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(10000);
        }
    }

private:
    QProcess server_;
    QString display_;
    QByteArray audit_;
};

TEST(SystemDisplayProbe, AnX11ServerAnswersWhileItRuns) {
    VirtualX11 x11;
    ASSERT_FALSE(x11.display().isEmpty()) << "Xvfb did not start";
    SystemDisplayProbe probe;
    EXPECT_TRUE(probe.x11Answers(x11.display()));
    EXPECT_FALSE(probe.x11Answers(kSilentDisplay));
    x11.stop();
    EXPECT_FALSE(probe.x11Answers(x11.display()));
}

// A Unix socket listening at path, as a compositor's; -1 if it cannot be made.
int listenAt(const QString& path) {
    const QByteArray bytes = path.toLocal8Bit();
    sockaddr_un address{};
    if (static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0) {
        return -1;
    }
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener, 4) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

TEST(SystemDisplayProbe, AWaylandSocketAnswersWhileSomethingListens) {
    const QTemporaryDir runtime;
    const QString path = runtime.filePath(QStringLiteral("wayland-test"));
    SystemDisplayProbe probe;
    EXPECT_FALSE(probe.waylandAnswers(path));

    const int listener = listenAt(path);
    ASSERT_GE(listener, 0);
    EXPECT_TRUE(probe.waylandAnswers(path));
    close(listener);
}

bool loaded(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    dlclose(handle);
    return true;
}

// A display that answers keeps its library loaded for Qt's platform plugin,
// which would otherwise load it a second time; one that does not answer
// leaves nothing behind.
TEST(SystemDisplayProbe, KeepsTheWaylandLibraryOnlyWhenTheDisplayAnswered) {
    const char* const library = "libwayland-client.so.0";
    if (loaded(library)) {
        GTEST_SKIP() << library << " was loaded before this case; run it on its own";
    }
    const QTemporaryDir runtime;
    const QString path = runtime.filePath(QStringLiteral("wayland-kept"));
    SystemDisplayProbe probe;
    ASSERT_FALSE(probe.waylandAnswers(path));
    EXPECT_FALSE(loaded(library));

    const int listener = listenAt(path);
    ASSERT_GE(listener, 0);
    ASSERT_TRUE(probe.waylandAnswers(path));
    close(listener);
    EXPECT_TRUE(loaded(library));
}

// The program itself, run without a window system it can reach.
struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    std::vector<std::pair<QString, QString>> environment;
    int exitStatus;
    const char* errPart;
};

class NoDisplayTable : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTable, SaysSoInOneLineWithoutAnAbort) {
    const NoDisplayCase& c = GetParam();
    const ProgramRun run = runProgram(c.arguments, {.screen = Screen::None, .environment = c.environment});
    EXPECT_TRUE(run.normalExit) << "ended by a signal";
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err.toStdString();
    EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.errPart))) << run.err.toStdString();
    if (c.exitStatus == 1) {
        EXPECT_TRUE(run.err.startsWith(QLatin1String("tallimo: cannot connect to a display")));
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoDisplayTable,
    testing::Values(
        NoDisplayCase{"Window", {}, {}, 1, "DISPLAY is not set"},
        NoDisplayCase{"WindowWithAFile", {"pay.tlm"}, {}, 1, "cannot connect"},
        NoDisplayCase{"UnknownOption", {"--bogus"}, {}, 1, "cannot connect"},
        NoDisplayCase{"QtsStyleOption", {"-style", "fusion"}, {}, 1, "cannot connect"},
        NoDisplayCase{"SilentX11Display", {}, {{"DISPLAY", kSilentDisplay}}, 1, "does not answer"},
        NoDisplayCase{"X11Asked", {}, {{"QT_QPA_PLATFORM", "xcb"}}, 1, "DISPLAY is not set"},
        NoDisplayCase{"WaylandAsked", {}, {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-such-socket"}},
                      1, "Wayland display 'no-such-socket' does not answer"},
        // Without a runtime folder there is nowhere to look for the socket.
        NoDisplayCase{"WaylandWithoutRuntimeFolder", {}, {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", ""}},
                      1, "Wayland display 'wayland-0' does not answer"},
        // Past the check to Qt's offscreen platform, which reads the command line.
        NoDisplayCase{"OffscreenOption", {"-platform", "offscreen", "--bogus"}, {}, 2, "Unknown option 'bogus'."},
        NoDisplayCase{"OffscreenEnvironment", {"--bogus"}, {{"QT_QPA_PLATFORM", "offscreen"}}, 2,
                      "Unknown option 'bogus'."}),
    [](const auto& info) { return std::string(info.param.name); });

// With a real X server the check lets the window start: Qt connects, and
// then reads the command line.
TEST(NoDisplay, AnAnsweringX11ServerLetsTheProgramStart) {
    VirtualX11 x11;
    ASSERT_FALSE(x11.display().isEmpty()) << "Xvfb did not start";
    const ProgramRun run = runProgram({QStringLiteral("--bogus")},
                                      {.screen = Screen::None, .environment = {{QStringLiteral("DISPLAY"), x11.display()}}});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("Unknown option 'bogus'."))) << run.err.toStdString();
}

// The check before the window leaves an X11 display to Qt: the window's
// start greets the server once, not once more for the check.
TEST(NoDisplay, TheWindowsStartConnectsToTheX11ServerOnce) {
    VirtualX11 x11(VirtualX11::Connections::Counted);
    ASSERT_FALSE(x11.display().isEmpty()) << "Xvfb did not start";
    const ProgramRun run = runProgram({QStringLiteral("--bogus")},
                                      {.screen = Screen::None, .environment = {{QStringLiteral("DISPLAY"), x11.display()}}});
    ASSERT_EQ(run.exitStatus, 2) << run.err.toStdString();
    EXPECT_EQ(x11.connections(), 1);
}

TEST(NoDisplay, AReportNeedsNone) {
    const ProgramRun run = runProgram({QStringLiteral("--report"), QStringLiteral("--json")}, {.screen = Screen::None});
    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("\"pay-week\": \"1400\""))) << run.out.toStdString();
}

} // namespace
} // namespace tallimo::test

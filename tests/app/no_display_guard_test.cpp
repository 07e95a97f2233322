#include "app/command_line/no_display_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <thread>
#include <vector>

// While the application object is built, Qt's fatal message for want of a
// window system becomes the program's one line and status 1; every other
// message passes at once.
namespace tallimo::test {
namespace {

Q_LOGGING_CATEGORY(lcGuardTest, "tallimo.guardtest")

struct Received {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<Received>& received() {
    static std::vector<Received> messages;
    return messages;
}

void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    received().push_back({type, QByteArray(context.category), text});
}

// The handler the guard finds in place, and gives back at its end.
class RecordingHandler {
public:
    RecordingHandler() : before_(qInstallMessageHandler(&record)) { received().clear(); }
    ~RecordingHandler() { qInstallMessageHandler(before_); }
    RecordingHandler(const RecordingHandler&) = delete;
    RecordingHandler& operator=(const RecordingHandler&) = delete;

private:
    QtMessageHandler before_;
};

const char* const kArguments[] = {"tallimo", nullptr};

TEST(NoDisplayGuard, PassesQtsMessagesOnAtOnce) {
    const RecordingHandler handler;
    {
        const NoDisplayGuard guard(1, kArguments);
        qWarning("first");
        ASSERT_EQ(received().size(), 1U) << "a message was held back";
        std::thread([] { qCWarning(lcGuardTest, "from another thread"); }).join();
        ASSERT_EQ(received().size(), 2U);
        EXPECT_EQ(received()[1].category, QByteArray("tallimo.guardtest"));
        EXPECT_EQ(received()[1].text, QStringLiteral("from another thread"));
        qCritical("not for want of a window system");
        ASSERT_EQ(received().size(), 3U);
        EXPECT_EQ(received()[2].type, QtCriticalMsg);
    }
    // Its end gives the handler back.
    qWarning("after");
    ASSERT_EQ(received().size(), 4U);
    EXPECT_EQ(received()[3].text, QStringLiteral("after"));
}

// What Qt does when no platform plugin starts: a few lines, then the fatal one.
void failAsQtDoes() {
    qWarning("qt.qpa.xcb: could not connect to display");
    qFatal("This application failed to start because no Qt platform plugin could be initialized.");
}

void withEnvironment(std::initializer_list<std::pair<const char*, const char*>> set,
                     std::initializer_list<const char*> unset) {
    for (const auto& [name, value] : set) {
        qputenv(name, value);
    }
    for (const char* name : unset) {
        qunsetenv(name);
    }
}

using NoDisplayGuardDeathTest = testing::Test;

TEST_F(NoDisplayGuardDeathTest, QtsFailureForWantOfAWindowSystemEndsInTheProgramsLine) {
    EXPECT_EXIT(
        {
            withEnvironment({{"DISPLAY", ":7913"}}, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"});
            const NoDisplayGuard guard(1, kArguments);
            failAsQtDoes();
        },
        testing::ExitedWithCode(1),
        testing::AllOf(testing::StartsWith("qt.qpa.xcb: could not connect to display\n"),
                       testing::EndsWith("tallimo: cannot connect to a display (no window system answers for "
                                         "DISPLAY=:7913); only --help, --version, --report and --compare work "
                                         "without one\n"),
                       testing::Not(testing::HasSubstr("no Qt platform plugin"))));
}

// The line names the window system as main's arguments asked for it.
const char* const kWaylandAsked[] = {"tallimo", "-platform", "wayland", nullptr};

TEST_F(NoDisplayGuardDeathTest, TheLineNamesThePlatformAskedFor) {
    EXPECT_EXIT(
        {
            withEnvironment({}, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"});
            const NoDisplayGuard guard(3, kWaylandAsked);
            failAsQtDoes();
        },
        testing::ExitedWithCode(1), testing::HasSubstr("(no window system answers for -platform wayland)"));
}

// Any other fatal message keeps Qt's own account and its abort.
TEST_F(NoDisplayGuardDeathTest, AnyOtherFailureKeepsQtsMessageAndItsAbort) {
    EXPECT_DEATH(
        {
            withEnvironment({{"DISPLAY", ":7913"}}, {});
            const NoDisplayGuard guard(1, kArguments);
            qFatal("Something else went wrong.");
        },
        "Something else went wrong");
}

} // namespace
} // namespace tallimo::test

#include "app/no_display_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <thread>
#include <vector>

// While the application object is built, Qt's messages wait; a fatal one
// for want of a window system becomes the program's one line and status 1.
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

char* kArguments[] = {const_cast<char*>("tallimo"), nullptr};

TEST(NoDisplayGuard, HoldsQtsMessagesBackAndPassesThemOnInTheirOrder) {
    const RecordingHandler handler;
    {
        const NoDisplayGuard guard(1, kArguments);
        qWarning("first");
        std::thread([] { qCWarning(lcGuardTest, "from another thread"); }).join();
        qInfo("last");
        EXPECT_TRUE(received().empty()) << "a message passed while the guard stood";
    }
    ASSERT_EQ(received().size(), 3U);
    EXPECT_EQ(received()[0].type, QtWarningMsg);
    EXPECT_EQ(received()[0].text, QStringLiteral("first"));
    EXPECT_EQ(received()[1].category, QByteArray("tallimo.guardtest"));
    EXPECT_EQ(received()[1].text, QStringLiteral("from another thread"));
    EXPECT_EQ(received()[2].type, QtInfoMsg);

    // Its end gives the handler back: later messages pass at once.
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

TEST_F(NoDisplayGuardDeathTest, AnX11DisplayThatDoesNotAnswerEndsInTheProgramsOneLine) {
    EXPECT_EXIT(
        {
            withEnvironment({{"DISPLAY", ":7913"}}, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"});
            const NoDisplayGuard guard(1, kArguments);
            failAsQtDoes();
        },
        testing::ExitedWithCode(1),
        testing::AllOf(testing::StartsWith("tallimo: cannot connect to a display ("),
                       testing::HasSubstr("X11 display ':7913' does not answer"),
                       testing::Not(testing::HasSubstr("could not connect")),
                       testing::Not(testing::HasSubstr("no Qt platform plugin"))));
}

TEST_F(NoDisplayGuardDeathTest, AWaylandSocketThatDoesNotAnswerEndsInTheProgramsOneLine) {
    EXPECT_EXIT(
        {
            withEnvironment({{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-9"}}, {});
            const NoDisplayGuard guard(1, kArguments);
            failAsQtDoes();
        },
        testing::ExitedWithCode(1),
        testing::StartsWith("tallimo: cannot connect to a display (Wayland display '/nonexistent/wayland-9' "
                            "does not answer)"));
}

// Where the window system is not the reason, Qt's own account and abort stand.
TEST_F(NoDisplayGuardDeathTest, AnyOtherFailureKeepsQtsMessagesAndItsAbort) {
    EXPECT_DEATH(
        {
            withEnvironment({{"QT_QPA_PLATFORM", "offscreen"}}, {});
            const NoDisplayGuard guard(1, kArguments);
            failAsQtDoes();
        },
        "could not connect to display(.|\n)*no Qt platform plugin");
}

} // namespace
} // namespace tallimo::test

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "ui/about/about_window.h"
#include "widget_test_support.h"

// The program ends when none of its windows is open: closing the main window
// while the About window is open leaves the program running until the About
// window is closed too.
namespace tallimo::test {
namespace {

using Closer = std::function<void(MainWindow&)>;

void exitCommand(MainWindow& mainWindow) { mainWindow.menu().exit->trigger(); }
void closeBox(MainWindow& mainWindow) { mainWindow.close(); }
void closeAbout(MainWindow&) {
    if (AboutWindow* about = AboutWindow::instance()) about->close();
}

struct EndCase {
    const char* name;
    Closer first;
    Closer second;
};

class ProgramEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnd, ComesWhenTheLastWindowCloses) {
    const EndCase& c = GetParam();
    auto mainWindow = makeMainWindow();
    mainWindow->show();
    bool runningAfterFirstClose = false;
    bool timedOut = false;

    QTimer::singleShot(0, [&] {
        MainWindow::showAbout();
        EXPECT_NE(AboutWindow::instance(), nullptr);
        c.first(*mainWindow);
        // Reached only while the event loop still runs.
        QTimer::singleShot(50, [&] {
            runningAfterFirstClose = true;
            c.second(*mainWindow);
        });
    });
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runningAfterFirstClose);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_EQ(AboutWindow::instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ProgramEnd,
    ::testing::Values(EndCase{"ExitThenAbout", exitCommand, closeAbout},
                      EndCase{"CloseBoxThenAbout", closeBox, closeAbout},
                      EndCase{"AboutThenExit", closeAbout, exitCommand}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test

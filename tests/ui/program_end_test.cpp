#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "ui/about_window.h"
#include "widget_test_support.h"

// The program ends when none of its windows is open: closing the main window
// while the About window is open leaves the program running until the About
// window is closed too.
namespace tallimo::test {
namespace {

using Closer = std::function<void(Form1&)>;

void exitCommand(Form1& form) { form.menu().Exit->trigger(); }
void closeBox(Form1& form) { form.close(); }
void closeAbout(Form1&) {
    if (FormAbout* about = FormAbout::instance()) about->close();
}

struct EndCase {
    const char* name;
    Closer first;
    Closer second;
};

class ProgramEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnd, ComesWhenTheLastWindowCloses) {
    const EndCase& c = GetParam();
    auto form = makeForm1();
    form->show();
    bool runningAfterFirstClose = false;
    bool timedOut = false;

    QTimer::singleShot(0, [&] {
        Form1::showAbout();
        EXPECT_NE(FormAbout::instance(), nullptr);
        c.first(*form);
        // Reached only while the event loop still runs.
        QTimer::singleShot(50, [&] {
            runningAfterFirstClose = true;
            c.second(*form);
        });
    });
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runningAfterFirstClose);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormAbout::instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ProgramEnd,
    ::testing::Values(EndCase{"ExitThenAbout", exitCommand, closeAbout},
                      EndCase{"CloseBoxThenAbout", closeBox, closeAbout},
                      EndCase{"AboutThenExit", closeAbout, exitCommand}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test

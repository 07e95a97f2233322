/*
 * Drives the main window and the About window from the keyboard alone. The Keyboard fixture builds
 * a main window with scripted dialogs and shows it active in SetUp. Its TearDown closes any About
 * window still open and flushes deferred deletions before the next test. Tests reach the menu bar
 * with a lone Alt, then move with arrow keys and Return; the Escape test is a table over where the
 * focus sits.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include "ui/about/about_window.h"
#include "widget_test_support.h"

// Everything without a mouse: the menus through Alt and the arrow keys, the
// About window closed by Escape.
namespace tallimo::test {
namespace {

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        // Closing the About window must not end the application that the other tests still run in.
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    }
    void TearDown() override {
        if (AboutWindow* about = AboutWindow::instance()) {
            about->close();
        }
        // Runs pending deferred deletions now, so whatever the close scheduled for deletion is
        // gone before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Alt pressed and released alone puts the menu bar under the keyboard.
    void enterMenuBar() {
        QTest::keyClick(mainWindow.get(), Qt::Key_Alt);
        // Either sign counts: the bar may take the focus, or it may only highlight an action.
        ASSERT_TRUE(mainWindow->menuBar()->hasFocus() ||
                    mainWindow->menuBar()->activeAction() != nullptr)
            << "Alt did not reach the menu bar";
    }

    static AboutWindow* openAboutWindow() {
        AboutWindow* about = AboutWindow::showAbout();
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        return about;
    }

    ScriptedDialogs dialogs;
    // Initialised before SetUp runs; dialogs is declared first, so it already exists when its
    // address is passed here.
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
};

TEST_F(Keyboard, AltThenRightAndReturnOpensAbout) {
    ASSERT_NO_FATAL_FAILURE(enterMenuBar());
    QTest::keyClick(mainWindow->menuBar(), Qt::Key_Right);
    // A single Right from the first highlighted entry must land on the About action.
    EXPECT_EQ(mainWindow->menuBar()->activeAction(), mainWindow->menu().about);
    QTest::keyClick(mainWindow->menuBar(), Qt::Key_Return);
    EXPECT_NE(AboutWindow::instance(), nullptr);
}

TEST_F(Keyboard, AltThenDownOpensFileWhoseFirstCommandIsOpenSettings) {
    ASSERT_NO_FATAL_FAILURE(enterMenuBar());
    QTest::keyClick(mainWindow->menuBar(), Qt::Key_Down);
    QMenu* file = mainWindow->menu().file;
    // The File popup must be exposed before its highlighted action is read and Return is sent to
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_EQ(file->activeAction(), mainWindow->menu().openSettings);
    QTest::keyClick(file, Qt::Key_Return);
    // One request to the scripted open dialog means Return ran the first command exactly once.
    EXPECT_EQ(dialogs.openAsked, 1);
}

struct EscapeCase {
    const char* name;
    bool focusInText; // else the focus is on the window itself
};

class EscapeClosesAbout : public Keyboard, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeClosesAbout, WhereverTheFocusIs) {
    AboutWindow* about = openAboutWindow();
    ASSERT_NE(about, nullptr);
    QWidget* target = about->textBox();
    // For FocusOnWindow, Escape goes to the window itself rather than to its text box.
    if (!GetParam().focusInText) {
        about->setFocus(Qt::OtherFocusReason);
        target = about;
    }
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_EQ(AboutWindow::instance(), nullptr);
    // The main window stays open.
    EXPECT_TRUE(mainWindow->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeClosesAbout,
                         testing::Values(EscapeCase{"FocusInText", true}, EscapeCase{"FocusOnWindow", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, OtherKeysLeaveAboutOpen) {
    AboutWindow* about = openAboutWindow();
    const QString text = about->textBox()->toPlainText();
    // Each key is sent to the text box in turn, and the window must still be the open instance
    // after every one.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_A}) {
        QTest::keyClick(about->textBox(), key);
        EXPECT_EQ(AboutWindow::instance(), about) << key;
    }
    // The About text can be read but not changed from the keyboard.
    EXPECT_EQ(about->textBox()->toPlainText(), text);
}

} // namespace
} // namespace tallimo::test

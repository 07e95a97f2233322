/*
 * Checks that the main window's Ctrl+S and Ctrl+O reach the settings dialogs while its Tax or
 * Compare window is the active one, and that Ctrl+P in the Tax window opens a print dialog. The
 * fixture builds the main window over scripted dialogs, whose counters record each open and save
 * request. Before sending the key, press waits until the target window is active.
 */
#include <gtest/gtest.h>

#include "modal_dialogs.h"
#include "support/scripted_dialogs.h"
#include "ui/compare/compare_window.h"
#include "ui/tax/tax_window.h"
#include "widget_test_support.h"

// The main window's Ctrl+O, Ctrl+S and Ctrl+P pressed while one of its own
// windows is the active one.
namespace tallimo::test {
namespace {

class WindowShortcutsTest : public testing::Test {
protected:
    void SetUp() override {
        // Keeps the application running when the tested windows are closed inside the loop.
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    }

    // Presses the keys in the active window, where the keyboard is.
    static void press(QWidget* window, int key) {
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the focused widget only if it lies in this window; otherwise it goes to
        // the window itself.
        if (focus == nullptr || focus->window() != window)
            focus = window;
        QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::ControlModifier);
    }

    DialogWatchdog watchdog;
    ScriptedDialogs dialogs;
    // Declared after dialogs, so the pointer it receives refers to an already constructed member.
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
};

TEST_F(WindowShortcutsTest, OpenAndSaveReachTheSettingsFromEitherWindow) {
    for (const bool tax : {true, false}) {
        SCOPED_TRACE(tax ? "Pay, Tax and Contributions" : "Compare");
        QWidget* window = tax ? static_cast<QWidget*>(mainWindow->showTaxTables()) : mainWindow->showCompare();
        // Taken afresh on each pass, so each press must add exactly one request on top of the
        // earlier pass's.
        const int opened = dialogs.openAsked;
        const int saved = dialogs.saveAsked;
        press(window, Qt::Key_S);
        EXPECT_EQ(dialogs.saveAsked, saved + 1);
        press(window, Qt::Key_O);
        EXPECT_EQ(dialogs.openAsked, opened + 1);
        window->close();
    }
}

TEST_F(WindowShortcutsTest, CtrlPInTheTaxWindowPrintsTheSettings) {
    QWidget* window = mainWindow->showTaxTables();
    bool printDialog = false;
    onNextModal([&](QWidget* modal) {
        printDialog = modal->inherits("QPrintDialog");
        // Closing the modal lets the blocking print call return, so press and the test can finish.
        modal->close();
    });
    press(window, Qt::Key_P);
    EXPECT_TRUE(printDialog);
}

} // namespace
} // namespace tallimo::test

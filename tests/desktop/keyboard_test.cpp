#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include "ui/about_window.h"
#include "widget_test_support.h"

// Everything without a mouse: the menus through Alt and the arrow keys, the
// About window closed by Escape.
namespace tallimo::test {
namespace {

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*form));
    }
    void TearDown() override {
        if (FormAbout* about = FormAbout::instance()) {
            about->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Alt pressed and released alone puts the menu bar under the keyboard.
    void enterMenuBar() {
        QTest::keyClick(form.get(), Qt::Key_Alt);
        ASSERT_TRUE(form->menuBar()->hasFocus() || form->menuBar()->activeAction() != nullptr)
            << "Alt did not reach the menu bar";
    }

    static FormAbout* openAboutWindow() {
        FormAbout* about = FormAbout::showAbout();
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        return about;
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> form = makeForm1(&dialogs);
};

TEST_F(Keyboard, AltThenRightAndReturnOpensAbout) {
    ASSERT_NO_FATAL_FAILURE(enterMenuBar());
    QTest::keyClick(form->menuBar(), Qt::Key_Right);
    EXPECT_EQ(form->menuBar()->activeAction(), form->menu().About);
    QTest::keyClick(form->menuBar(), Qt::Key_Return);
    EXPECT_NE(FormAbout::instance(), nullptr);
}

TEST_F(Keyboard, AltThenDownOpensFileWhoseFirstCommandIsOpenSettings) {
    ASSERT_NO_FATAL_FAILURE(enterMenuBar());
    QTest::keyClick(form->menuBar(), Qt::Key_Down);
    QMenu* file = form->menu().File;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_EQ(file->activeAction(), form->menu().FileOpen);
    QTest::keyClick(file, Qt::Key_Return);
    EXPECT_EQ(dialogs.openAsked, 1);
}

struct EscapeCase {
    const char* name;
    bool focusInText; // else the focus is on the window itself
};

class EscapeClosesAbout : public Keyboard, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeClosesAbout, WhereverTheFocusIs) {
    FormAbout* about = openAboutWindow();
    ASSERT_NE(about, nullptr);
    QWidget* target = about->text1();
    if (!GetParam().focusInText) {
        about->setFocus(Qt::OtherFocusReason);
        target = about;
    }
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_EQ(FormAbout::instance(), nullptr);
    // The main window stays open.
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeClosesAbout,
                         testing::Values(EscapeCase{"FocusInText", true}, EscapeCase{"FocusOnWindow", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, OtherKeysLeaveAboutOpen) {
    FormAbout* about = openAboutWindow();
    const QString text = about->text1()->toPlainText();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_A}) {
        QTest::keyClick(about->text1(), key);
        EXPECT_EQ(FormAbout::instance(), about) << key;
    }
    // Text1 can be read but not changed from the keyboard.
    EXPECT_EQ(about->text1()->toPlainText(), text);
}

} // namespace
} // namespace tallimo::test

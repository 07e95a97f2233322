#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>

#include "modal_dialogs.h"
#include "ui/about/about_window.h"
#include "widget_test_support.h"

// The program as it runs natively on a Wayland desktop, here in a headless
// Weston compositor that the test command starts. The compositor places
// the windows and moves them; it has no pointer, so it may decline a move.
namespace tallimo::test {
namespace {

void showExposed(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// Goes to the file's folder in a file dialog, types its name into the name
// box and accepts the dialog as its Save or Open button does.
void chooseFile(QWidget* dialog, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    const QFileInfo file(path);
    files->setDirectory(file.absolutePath());
    QLineEdit* box = fileNameBox(dialog);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, file.fileName());
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_FALSE(dialog->isVisible());
}

TEST(Wayland, TheProgramRunsNatively) {
    EXPECT_EQ(QGuiApplication::platformName(), "wayland");
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showExposed(*mainWindow));
    EXPECT_TRUE(mainWindow->windowHandle()->isExposed());
    // The window's client area is as on any other desktop, and the window
    // asks for no maximize button.
    EXPECT_EQ(mainWindow->widgets().client->size(), QSize(473, 451));
    EXPECT_FALSE(mainWindow->windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(mainWindow->windowHandle()->flags().testFlag(Qt::WindowMinimizeButtonHint));
}

// The title bar that Qt draws itself on Weston offers a
// maximize button whatever the window asks for; its button toggles the
// maximized state as this does. The compositor ends a program whose window
// does not fill the size it configures for that state.
TEST(Wayland, TheMainWindowSurvivesTheMaximizeButton) {
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showExposed(*mainWindow));
    QWindow* window = mainWindow->windowHandle();
    const QSize normal = mainWindow->size();
    QWidget* client = mainWindow->widgets().client;
    const QPoint clientAt = client->pos();
    const QPoint boxInClient = mainWindow->widgets().box(Field::PayPerWeek)->pos();

    window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->isMaximized(); }, 5000));
    QTest::qWait(300); // the window draws itself at the configured size
    EXPECT_GT(mainWindow->width(), normal.width());
    EXPECT_EQ(client->geometry(), QRect(clientAt, QSize(473, 451)));
    EXPECT_EQ(mainWindow->widgets().box(Field::PayPerWeek)->pos(), boxInClient);
    // The window keeps working at that size.
    QLineEdit* weekly = mainWindow->widgets().box(Field::PayPerWeek);
    QLineEdit* hourly = mainWindow->widgets().box(Field::PayPerHour);
    retype(weekly, QStringLiteral("900"));
    const QString hourlyFor900 = hourly->text();
    retype(weekly, QStringLiteral("1500"));
    EXPECT_NE(hourly->text(), hourlyFor900);

    window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow->isMaximized(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow->size() == normal; }, 5000));
    EXPECT_EQ(mainWindow->maximumSize(), normal); // fixed again
    EXPECT_EQ(client->geometry(), QRect(clientAt, QSize(473, 451)));
    QTest::qWait(300); // the compositor checks the window's next drawing too
}

TEST(Wayland, AboutOpensAndClosesByItsCloseMark) {
    AboutWindow* about = AboutWindow::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    EXPECT_EQ(about->size(), QSize(200, 320));
    EXPECT_EQ(AboutWindow::showAbout(), about); // still one window

    QTest::mousePress(about->windowHandle(), Qt::LeftButton, {}, {196, 3});
    EXPECT_EQ(AboutWindow::instance(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    AboutWindow* again = AboutWindow::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    again->close();
    EXPECT_EQ(AboutWindow::instance(), nullptr);
}

// A left press hands the drag to the compositor. The program does not move
// the window itself: where the compositor declines, the window stays where
// it was put, and it keeps working.
TEST(Wayland, ADragGoesToTheCompositorAndTheWindowKeepsWorking) {
    AboutWindow* about = AboutWindow::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    const QPoint start = about->pos();

    QTest::mousePress(about->windowHandle(), Qt::LeftButton, {}, {40, 40});
    QTest::mouseMove(about->windowHandle(), {90, 70});
    QTest::mouseMove(about->windowHandle(), {140, 100});
    QTest::mouseRelease(about->windowHandle(), Qt::LeftButton, {}, {140, 100});
    QTest::qWait(100);

    EXPECT_EQ(about->pos(), start);
    // The press was recorded as on any desktop.
    EXPECT_EQ(about->drag().anchorX(), 600);
    EXPECT_EQ(about->drag().anchorY(), 600);
    EXPECT_EQ(AboutWindow::instance(), about);

    QTest::mousePress(about->windowHandle(), Qt::LeftButton, {}, {196, 3});
    EXPECT_EQ(AboutWindow::instance(), nullptr);
}

TEST(Wayland, SettingsAreSavedAndLoadedThroughTheDialogs) {
    DialogWatchdog watchdog;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("week.tlm"));
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(); // Qt's own file dialogs
    ASSERT_NO_FATAL_FAILURE(showExposed(*mainWindow));
    QLineEdit* weekly = mainWindow->widgets().box(Field::PayPerWeek);
    QLineEdit* hourly = mainWindow->widgets().box(Field::PayPerHour);

    retype(weekly, QStringLiteral("1500"));
    const QString hourlyFor1500 = hourly->text();
    onNextModal([&](QWidget* dialog) { chooseFile(dialog, path); });
    mainWindow->menu().saveSettings->trigger();
    ASSERT_TRUE(QFile::exists(path));

    retype(weekly, QStringLiteral("900"));
    ASSERT_NE(hourly->text(), hourlyFor1500);
    onNextModal([&](QWidget* dialog) { chooseFile(dialog, path); });
    mainWindow->menu().openSettings->trigger();

    EXPECT_EQ(weekly->text(), "1500");
    EXPECT_EQ(hourly->text(), hourlyFor1500);
    EXPECT_TRUE(mainWindow->windowTitle().contains(QStringLiteral("week.tlm")));
}

} // namespace
} // namespace tallimo::test

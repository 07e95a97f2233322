/*
 * Drives the real About window through Qt: showAbout() keeps a single window, reachable through
 * instance() and cleared when it closes, and presses and moves reach it either through the window
 * system or as events sent straight to it, its drag state being compared in twips with its pixel
 * position. Other tests check the six-line text box, its text and colours restored on each
 * activation, its right-aligned read-only lines, the shipped pictures and icons, and that the
 * window keeps the program running until it closes. The fixture turns off quitting on the last
 * closed window and closes any About window after each test.
 */
#include "ui/about/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

#include "ui/texts/maker_notice.h"
#include "ui/widgets/pictures.h"

namespace tallimo {
namespace {

// Fifteen twips make a pixel, the factor used below to compare the drag state with the window's
// pixel position.
constexpr int kTwipsPerPixel = 15;
const QColor kPanel(202, 200, 171);
const QColor kPanelText(108, 115, 84);
// 120, 3025, 2020 x 1360 twips, each rounded to the nearest pixel.
const QRect kTextPlace(8, 202, 135, 91);

class AboutWindowTest : public testing::Test {
protected:
    // Tests close windows freely; only the one that checks when the program
    // ends lets the last closed window end the event loop.
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    // Closes any About window the test left open, then delivers the deferred deletions, so the
    // next test starts with no About window among the top-level widgets.
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutWindow*>(widget) != nullptr) {
                widget->close();
            }
        }
        flushDeletions();
    }

    // Waits until the window is both exposed and active, since presses need a shown window and the
    // text box's text and colours are set on activation.
    static AboutWindow* openAbout()
    {
        AboutWindow* about = AboutWindow::showAbout();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        return about;
    }

    // Closed windows stay top-level until their deferred deletion runs, so those are flushed
    // first; only visible About windows count.
    static int openAboutWindows()
    {
        flushDeletions();
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<AboutWindow*>(widget) != nullptr && widget->isVisible()) {
                ++count;
            }
        }
        return count;
    }

    static void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Presses and releases through the window system, so that the press
    // reaches whichever widget lies under the pointer.
    static void press(AboutWindow* about, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(about->windowHandle(), button, {}, at);
    }
    static void release(QWindow* window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window, button, {}, at);
    }
    static void moveTo(AboutWindow* about, QPoint at) {
        QTest::mouseMove(about->windowHandle(), at);
    }

    // The centre of the primary screen's available area, where a newly opened window is expected
    // to stand.
    static QPoint screenCentre()
    {
        return QGuiApplication::primaryScreen()->availableGeometry().center();
    }
};

TEST_F(AboutWindowTest, ShowingItTwiceLeavesOneWindow)
{
    AboutWindow* first = openAbout();
    // Drags the window 30 pixels right and 15 down, so any recentring by the second call would
    // show as a change of position.
    press(first, {40, 40});
    moveTo(first, {70, 55});
    release(first->windowHandle(), {40, 40});
    const QPoint dragged = first->pos();

    AboutWindow* second = AboutWindow::showAbout();

    EXPECT_EQ(second, first);
    EXPECT_EQ(AboutWindow::instance(), first);
    EXPECT_EQ(openAboutWindows(), 1);
    // The open window is brought forward where it stands, not centred again.
    EXPECT_EQ(second->pos(), dragged);
}

TEST_F(AboutWindowTest, OpensCentredEachTime)
{
    AboutWindow* about = openAbout();
    // Equal minimum and maximum sizes mean the 200 by 320 pixels cannot be resized.
    EXPECT_EQ(about->size(), QSize(200, 320));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->geometry().center(), screenCentre());
    press(about, {40, 40});
    moveTo(about, {90, 20});
    release(about->windowHandle(), {40, 40});
    ASSERT_NE(about->geometry().center(), screenCentre());

    // The pixel (196, 3) lies at 2940, 45 twips, inside the zone of at least 2700 across and at
    // most 200 down; the press alone closes the window, with no release.
    press(about, {196, 3});  // the close mark
    EXPECT_EQ(AboutWindow::instance(), nullptr);
    EXPECT_EQ(openAboutWindows(), 0);

    AboutWindow* again = openAbout();
    EXPECT_EQ(again->geometry().center(), screenCentre());
    EXPECT_EQ(openAboutWindows(), 1);
}

TEST_F(AboutWindowTest, IsABorderlessWindowOutsideTheTaskBar)
{
    const AboutWindow* about = openAbout();
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(about->windowType(), Qt::Tool);
    // Equal frame and client geometry shows the window has no frame of its own.
    EXPECT_EQ(about->frameGeometry(), about->geometry());
    EXPECT_FALSE(about->windowIcon().isNull());
    EXPECT_EQ(about->font().family(), QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(about->font().pointSizeF(), 8.25);
    EXPECT_TRUE(about->font().bold());
    EXPECT_EQ(about->textBox()->geometry(), kTextPlace);
}

struct ZonePress {
    const char* what;
    double xTwips;
    double yTwips;
    Qt::MouseButton button;
    bool closes;
};

void PrintTo(const ZonePress& c, std::ostream* out)
{
    *out << c.what;
}

class AboutCloseZoneTest : public AboutWindowTest, public testing::WithParamInterface<ZonePress> {};

// Sent straight to the window, so that a press can fall between pixels and
// hit a bound to the twip.
TEST_P(AboutCloseZoneTest, LeftPressInTheCornerClosesOtherPressesRecord)
{
    const ZonePress& c = GetParam();
    AboutWindow* about = openAbout();
    // Positions may be fractional here: 2699 twips is about 179.93 pixels, a point the window
    // system would round to a whole pixel.
    const QPointF at(c.xTwips / kTwipsPerPixel, c.yTwips / kTwipsPerPixel);

    QMouseEvent pressEvent(QEvent::MouseButtonPress, at, about->mapToGlobal(at), c.button, c.button,
                           Qt::NoModifier);
    QApplication::sendEvent(about, &pressEvent);

    if (c.closes) {
        EXPECT_EQ(AboutWindow::instance(), nullptr);
        EXPECT_EQ(openAboutWindows(), 0);
        return;
    }
    EXPECT_EQ(AboutWindow::instance(), about);
    EXPECT_EQ(openAboutWindows(), 1);
    // The window turns the pixel position back into twips, so the recorded anchor equals the
    // case's twips and the recorded corner is the window's pixel position times fifteen.
    EXPECT_EQ(about->drag().anchorX(), c.xTwips);
    EXPECT_EQ(about->drag().anchorY(), c.yTwips);
    EXPECT_EQ(about->drag().aboutLeft(), about->x() * kTwipsPerPixel);
    EXPECT_EQ(about->drag().aboutTop(), about->y() * kTwipsPerPixel);
    // The release, with no buttons left held, ends the press before the fixture closes the window.
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, at, about->mapToGlobal(at), c.button,
                             Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(about, &releaseEvent);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, AboutCloseZoneTest,
    testing::Values(ZonePress{"both_bounds", 2700, 200, Qt::LeftButton, true},
                    ZonePress{"top_right_pixel", 2985, 0, Qt::LeftButton, true},
                    ZonePress{"one_twip_left", 2699, 200, Qt::LeftButton, false},
                    ZonePress{"one_twip_below", 2700, 201, Qt::LeftButton, false},
                    ZonePress{"right_button", 2700, 200, Qt::RightButton, false},
                    ZonePress{"middle_button", 2850, 75, Qt::MiddleButton, false}),
    [](const testing::TestParamInfo<ZonePress>& info) { return std::string(info.param.what); });

TEST_F(AboutWindowTest, DragMovesTheWindowByThePointersTravel)
{
    AboutWindow* about = openAbout();
    const QPoint start = about->pos();

    press(about, {40, 40});
    moveTo(about, {50, 40});  // 10 pixels (150 twips) right
    EXPECT_EQ(about->pos(), start + QPoint(10, 0));
    EXPECT_EQ(about->drag().aboutLeft(), about->x() * kTwipsPerPixel);

    // Reported from the window's new place: the pointer is now 15 right
    // and 7 down of where it was pressed.
    moveTo(about, {45, 47});
    EXPECT_EQ(about->pos(), start + QPoint(15, 7));
    // With the window now 15 right and 7 down, the point (10, 0) lies at 25, 7 from the starting
    // corner, which is 15 left and 33 up of the press at (40, 40).
    moveTo(about, {10, 0});
    EXPECT_EQ(about->pos(), start + QPoint(-15, -33));
    release(about->windowHandle(), {40, 40});

    // Without a button held the pointer no longer drags it.
    const QPoint dropped = about->pos();
    moveTo(about, {100, 100});
    EXPECT_EQ(about->pos(), dropped);
}

TEST_F(AboutWindowTest, DragWithOtherButtonsDoesNotMove)
{
    // Each set is pressed in order and held together; left with another button must not drag,
    // whichever comes first.
    const std::vector<std::vector<Qt::MouseButton>> held{
        {Qt::RightButton},
        {Qt::MiddleButton},
        {Qt::LeftButton, Qt::RightButton},
        {Qt::RightButton, Qt::LeftButton},
        {Qt::LeftButton, Qt::MiddleButton},
    };
    AboutWindow* about = openAbout();
    for (const auto& buttons : held) {
        const QPoint start = about->pos();
        for (const Qt::MouseButton button : buttons) {
            press(about, {40, 40}, button);
        }
        moveTo(about, {70, 60});
        EXPECT_EQ(about->pos(), start) << buttons.size() << " buttons, first " << buttons.front();
        for (const Qt::MouseButton button : buttons) {
            release(about->windowHandle(), {70, 60}, button);
        }
        // The press at (40, 40) lies outside the close zone, so the window must still be open for
        // the next set.
        ASSERT_EQ(AboutWindow::instance(), about);
    }
}

TEST_F(AboutWindowTest, PressesOnTheTextNeitherCloseNorMove)
{
    AboutWindow* about = openAbout();
    const QPoint start = about->pos();

    // (60, 240) lies inside the text box, (8, 202) to (142, 292); the drag then ends over the
    // close zone, but only a press there closes.
    press(about, {60, 240});
    moveTo(about, {100, 280});
    moveTo(about, {190, 5});
    release(about->windowHandle(), {190, 5});
    // topRight() is the text box's last column on its first row, (142, 202), the corner nearest
    // the close zone.
    press(about, kTextPlace.topRight());
    release(about->windowHandle(), kTextPlace.topRight());
    // No button's press over the text reaches the window: the right and middle
    // ones, which the text box does not select with, neither.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        press(about, {60, 240}, button);
        release(about->windowHandle(), {60, 240}, button);
        press(about, kTextPlace.topRight(), button);
        release(about->windowHandle(), kTextPlace.topRight(), button);
    }

    EXPECT_EQ(AboutWindow::instance(), about);
    EXPECT_EQ(about->pos(), start);
    // The window never saw a press: its drag state is as created.
    EXPECT_EQ(about->drag().anchorX(), 0);
    EXPECT_EQ(about->drag().anchorY(), 0);
    EXPECT_EQ(about->drag().aboutLeft(), 0);
    EXPECT_EQ(about->drag().aboutTop(), 0);
}

QStringList expectedLines()
{
    // Six lines with the third empty, which is why only five blocks have text to measure below.
    return {QStringLiteral("Tallimo v1.3"), QStringLiteral("- FREEWARE -"), QString(),
            makerWebAddress(),              makerEmailAddress(),            makerNotice()};
}

// QTextEdit separates blocks with '\n' in its plain text, so the six blocks join with five
// newlines rather than the CRLF pairs of aboutText().
void expectTextAsActivated(const QTextEdit* textBox)
{
    EXPECT_EQ(textBox->document()->blockCount(), 6);
    EXPECT_EQ(textBox->toPlainText(), expectedLines().join(QLatin1Char('\n')));
    EXPECT_EQ(textBox->palette().color(QPalette::Base), kPanel);
    EXPECT_EQ(textBox->palette().color(QPalette::Text), kPanelText);
}

TEST_F(AboutWindowTest, TextIsSixLinesJoinedByCrLf)
{
    const QString text = AboutWindow::aboutText();
    // Six lines joined by five CRLF pairs with nothing after the last, so five '\r' and five '\n'
    // in all.
    EXPECT_EQ(text.split(QStringLiteral("\r\n")), expectedLines());
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(text.count(QLatin1Char('\r')), 5);
    EXPECT_EQ(text.count(QLatin1Char('\n')), 5);
}

TEST_F(AboutWindowTest, EachActivationSetsTextAndColoursAgain)
{
    AboutWindow* about = openAbout();
    QTextEdit* textBox = about->textBox();
    expectTextAsActivated(textBox);
    EXPECT_EQ(QApplication::focusWidget(), textBox);

    // Text and colours are spoilt by hand; activating another window and then this one must set
    // both back.
    textBox->setPlainText(QStringLiteral("Text1"));
    QPalette spoilt = textBox->palette();
    spoilt.setColor(QPalette::Base, Qt::black);
    spoilt.setColor(QPalette::Text, Qt::white);
    textBox->setPalette(spoilt);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    expectTextAsActivated(textBox);
}

TEST_F(AboutWindowTest, EveryLineStandsRight)
{
    const QTextEdit* textBox = openAbout()->textBox();
    std::vector<qreal> rightEdges;
    // The extremes start at opposite sides, so the first measured line sets both.
    qreal leftmost = textBox->width();
    qreal rightmost = 0.0;
    for (QTextBlock block = textBox->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) {
            continue;
        }
        const QTextLine line = block.layout()->lineAt(0);
        ASSERT_TRUE(line.isValid());
        leftmost = qMin(leftmost, line.naturalTextRect().left());
        rightmost = qMax(rightmost, line.naturalTextRect().right());
        rightEdges.push_back(line.naturalTextRect().right());
    }
    ASSERT_EQ(rightEdges.size(), 5U);
    for (const qreal edge : rightEdges) {
        EXPECT_NEAR(edge, rightmost, 0.5);
    }
    // Short lines leave room on the left, so they did not start there.
    EXPECT_GT(textBox->document()->firstBlock().layout()->lineAt(0).naturalTextRect().left(),
              leftmost + 10.0);
}

TEST_F(AboutWindowTest, TextCanBeSelectedButNeverEditedAndShowsNoCaret)
{
    AboutWindow* about = openAbout();
    QTextEdit* textBox = about->textBox();
    const QString shown = textBox->toPlainText();

    // (120, 230) lies inside the text box, so the click through the window system gives it focus.
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, {120, 230});
    EXPECT_TRUE(textBox->hasFocus());
    QTest::keyClicks(textBox, QStringLiteral("abc"));
    QTest::keyClick(textBox, Qt::Key_Backspace);
    QTest::keyClick(textBox, Qt::Key_Delete);
    QTest::keyClick(textBox, Qt::Key_Return);
    EXPECT_EQ(textBox->toPlainText(), shown);

    // Ctrl+A must select the whole text and Ctrl+C copy it, so reading stays possible though
    // editing does not; the clipboard is cleared first so earlier contents cannot make the check
    // pass.
    QTest::keyClick(textBox, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(textBox->textCursor().selectedText().size(), shown.size());
    QApplication::clipboard()->clear();
    QTest::keyClick(textBox, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), shown);

    EXPECT_TRUE(textBox->isReadOnly());
    EXPECT_EQ(textBox->cursorWidth(), 0);
    EXPECT_EQ(textBox->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(textBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(textBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The picture under the window: the light x of the close mark on a dark
// edge, and the panel under the text in the text box's own background colour.
void expectCloseMarkAndPanel(const QImage& image)
{
    // Checks the 7 by 7 pixels at x 193 to 199, y 0 to 6: a 5 by 5 cross starting at (194, 1) must
    // be light and everything else dark; at (196, 3) column and row are both 2, where the two
    // diagonals cross.
    for (int y = 0; y <= 6; ++y) {
        for (int x = 193; x <= 199; ++x) {
            const int column = x - 194;
            const int row = y - 1;
            const bool onMark = column >= 0 && column < 5 && row >= 0 && row < 5 &&
                                (column == row || column == 4 - row);
            const int grey = qGray(image.pixel(x, y));
            if (onMark) {
                EXPECT_GT(grey, 170) << x << "," << y;
            } else {
                EXPECT_LT(grey, 70) << x << "," << y;
            }
        }
    }
    // The text rectangle grown by one pixel on each side must be exactly the panel colour, so the
    // box's background and the picture meet with no visible edge.
    const QRect aroundText = kTextPlace.adjusted(-1, -1, 1, 1);
    int offPanel = 0;
    for (int y = aroundText.top(); y <= aroundText.bottom(); ++y) {
        for (int x = aroundText.left(); x <= aroundText.right(); ++x) {
            offPanel += image.pixelColor(x, y) != kPanel ? 1 : 0;
        }
    }
    EXPECT_EQ(offPanel, 0);
}

TEST_F(AboutWindowTest, PicturesHaveTheirSizesAndMarks)
{
    // Loaded from the picture files rather than the window, so the checks hold for the shipped
    // pictures themselves.
    const QImage background(aboutBackgroundPath());
    ASSERT_EQ(background.size(), QSize(200, 320));
    EXPECT_FALSE(background.hasAlphaChannel());
    expectCloseMarkAndPanel(background);

    const QImage banner(bannerPath());
    EXPECT_EQ(banner.size(), QSize(255, 46));
    EXPECT_FALSE(banner.hasAlphaChannel());

    // The running window carries the small sizes; the large ones are shipped
    // for the desktop's icon theme.
    const QList<QSize> iconSizes = programIcon().availableSizes();
    for (const int side : {16, 32, 48, 64}) {
        EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side;
        EXPECT_EQ(programIcon().pixmap(side, side).size(), QSize(side, side)) << side;
    }
    for (const int side : {128, 256}) {
        const QImage large(QStringLiteral(":/images/icon-%1.png").arg(side));
        EXPECT_EQ(large.size(), QSize(side, side)) << side;
    }
}

TEST_F(AboutWindowTest, WindowShowsItsPictureEverywhere)
{
    AboutWindow* about = openAbout();
    about->textBox()->setPlainText(QString());  // a bare text box shows its background only
    const QImage shown = about->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(200, 320));
    expectCloseMarkAndPanel(shown);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            red += shown.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(red, 0);
}

// A Qt::Tool window does not keep a program alive by default; this one
// must: the program ends only once the About window is closed too.
TEST_F(AboutWindowTest, ProgramEndsWhenTheLastOfBothWindowsCloses)
{
    QWidget mainWindow;
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    AboutWindow* about = openAbout();

    // Set only by the second timer, so it proves the event loop kept running after the main window
    // closed.
    bool runningAfterMainClosed = false;
    QTimer closeMain;
    closeMain.setSingleShot(true);
    QObject::connect(&closeMain, &QTimer::timeout, [&] { mainWindow.close(); });
    QTimer closeAbout;
    closeAbout.setSingleShot(true);
    QObject::connect(&closeAbout, &QTimer::timeout, [&] {
        runningAfterMainClosed = true;
        press(about, {196, 3});
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If the loop never ends by itself, exit code 2 stops the test instead of leaving it hanging.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });

    QCoreApplication::sendPostedEvents();  // nothing stale may end the loop early
    // Quitting on the last closed window is enabled only now; SetUp turns it off again before the
    // next test.
    QApplication::setQuitOnLastWindowClosed(true);
    // The main window closes as soon as the loop runs and the About window 100 ms later through a
    // press on its close mark; exec() is expected to return only once both are closed.
    closeMain.start(0);
    closeAbout.start(100);
    giveUp.start(5000);
    const int result = QApplication::exec();

    // 0 shows the loop ended through the closed windows rather than through the fallback's 2.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(runningAfterMainClosed);
    EXPECT_EQ(AboutWindow::instance(), nullptr);
}

} // namespace
} // namespace tallimo

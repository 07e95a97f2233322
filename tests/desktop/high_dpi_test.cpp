#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <string>

#include "ui/widgets/banner_picture.h"
#include "ui/about/about_window.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/scaled_picture.h"
#include "widget_test_support.h"

// The windows on a scaled screen (the build runs this file with
// QT_SCALE_FACTOR at 1.25, 1.5, 1.75 and 2): every pixel of the layout
// becomes that many device pixels, the pictures show the version drawn for
// the screen, nothing is cut off or wrapped, and the About window still
// measures its mouse in twips.
namespace tallimo::test {
namespace {

// The scale the test runs at, as the build set it.
double requestedScale() {
    const std::string text = qEnvironmentVariable("QT_SCALE_FACTOR").toStdString();
    double scale = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    return error == std::errc() && end == text.data() + text.size() ? scale : 0.0;
}

const double kScale = requestedScale();

bool scaledByTwo() { return kScale == 2.0; }

TEST(HighDpi, TheScreenIsScaledAsRequested) {
    ASSERT_GT(kScale, 1.0) << "QT_SCALE_FACTOR is not set";
    auto mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    EXPECT_DOUBLE_EQ(mainWindow->windowHandle()->devicePixelRatio(), kScale);
}

// What a widget shows, in device pixels.
QImage shown(QWidget* widget) {
    const QPixmap pixmap = widget->grab();
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), kScale) << widget->objectName().toStdString();
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QSize scaled(QSize size) { return (QSizeF(size) * kScale).toSize(); }

TEST(HighDpi, MainWindowIsScaledWhole) {
    auto mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    // The layout keeps its units; the screen scales them.
    EXPECT_EQ(mainWindow->widgets().client->size(), QSize(473, 451));
    EXPECT_EQ(shown(mainWindow->widgets().client).size(), scaled(QSize(473, 451)));
    EXPECT_EQ(shown(mainWindow.get()).size(), scaled(mainWindow->size()));
}

TEST(HighDpi, AboutWindowIsScaledWhole) {
    AboutWindow* about = AboutWindow::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_EQ(about->size(), QSize(200, 320));
    EXPECT_EQ(shown(about).size(), scaled(QSize(200, 320)));
    about->close();
}

// A picture's version for this screen, in device pixels.
QImage versionForScreen(const QString& path) {
    const ScaledPicture picture(path);
    return QImage(picture.pathFor(ScaledPicture::versionFor(kScale))).convertToFormat(QImage::Format_RGB32);
}

// The pixels of two images that differ within the area both cover.
int differingPixels(const QImage& a, const QImage& b, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The banner shows the version drawn for the screen, from its top-left
// corner; on a screen scaled by two it is a drawing of its own, not the
// plain banner with every pixel doubled.
TEST(HighDpi, BannerShowsTheVersionDrawnForTheScreen) {
    auto mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    const QImage banner = shown(mainWindow->widgets().banner);
    const QImage version = versionForScreen(bannerPath());
    ASSERT_GE(version.width(), qFloor(255 * kScale));
    if (ScaledPicture::versionFor(kScale).ratio == kScale) {
        const QRect both = banner.rect() & version.rect();
        EXPECT_EQ(differingPixels(banner, version, both), 0);
    }
    if (scaledByTwo()) {
        const QImage plain(bannerPath());
        const QImage doubled = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        const QRect both = banner.rect() & doubled.rect();
        // Edges of glyphs and strokes, not a few stray pixels.
        EXPECT_GT(differingPixels(banner, doubled, both), both.width() * both.height() / 20);
    }
}

// The About window shows its background's version for the screen, the
// close mark included, everywhere but on its text.
TEST(HighDpi, AboutWindowShowsTheVersionDrawnForTheScreen) {
    AboutWindow* about = AboutWindow::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    const QImage window = shown(about);
    const QImage version = versionForScreen(aboutBackgroundPath());
    ASSERT_EQ(version.size(), (QSizeF(200, 320) * ScaledPicture::versionFor(kScale).ratio).toSize());
    if (ScaledPicture::versionFor(kScale).ratio == kScale) {
        // Above the text: the emblem, the name and the close mark.
        const QRect aboveText(0, 0, window.width(), qFloor(200 * kScale));
        EXPECT_EQ(differingPixels(window, version, aboveText), 0);
    }
    about->close();
}

// A running window carries icon files with the device pixels that a title
// bar's 16 to 64 pixels take on this screen.
TEST(HighDpi, WindowIconHasDevicePixelsForTheScreen) {
    const QIcon icon = programIcon();
    for (const int side : {16, 32, 64}) {
        const int device = qCeil(side * kScale);
        const QPixmap pixmap = icon.pixmap(QSize(side, side), kScale);
        const QSize largest = icon.availableSizes().constLast();
        EXPECT_GE(largest.width(), device) << side;
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(side, side)) << side;
    }
}

// Columns (or rows) of an image that hold ink: pixels unlike the widget's
// own background.
bool inkInColumn(const QImage& image, int x, QRgb background) {
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) {
            return true;
        }
    }
    return false;
}

bool inkInRow(const QImage& image, int y, QRgb background) {
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != background) {
            return true;
        }
    }
    return false;
}

// A caption wider than its label runs over the edge away from its
// alignment (a right-aligned caption over the left edge) and is cut there:
// that edge of the label as painted on the doubled screen holds no ink. The
// edge it is aligned to may: a glyph may stand flush against it.
TEST(HighDpi, NoCaptionIsCutOff) {
    auto mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    const auto labels = mainWindow->findChildren<QLabel*>();
    int checked = 0;
    for (QLabel* label : labels) {
        if (!label->pixmap().isNull() || label->text().isEmpty()) {
            continue; // the banner
        }
        const QImage image = shown(label);
        const QRgb background = label->palette().color(label->backgroundRole()).rgb();
        const std::string name = label->objectName().toStdString();
        const Qt::Alignment align = label->alignment();
        if (!align.testFlag(Qt::AlignLeft)) {
            EXPECT_FALSE(inkInColumn(image, 0, background)) << name << ": cut at the left";
        }
        if (!align.testFlag(Qt::AlignRight)) {
            EXPECT_FALSE(inkInColumn(image, image.width() - 1, background)) << name << ": cut at the right";
        }
        EXPECT_FALSE(inkInRow(image, image.height() - 1, background)) << name << ": cut at the bottom";
        // There is ink at all: the background was read right.
        bool anyInk = false;
        for (int x = 0; x < image.width() && !anyInk; ++x) {
            anyInk = inkInColumn(image, x, background);
        }
        EXPECT_TRUE(anyInk) << name;
        ++checked;
    }
    EXPECT_GE(checked, 19); // every caption, the tax amount and the notice
}

TEST(HighDpi, BoxesOffTaxAndStatisticsShowWhole) {
    auto mainWindow = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    for (const QLineEdit* box : mainWindow->widgets().boxes) {
        if (box != nullptr) {
            EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width())
                << box->objectName().toStdString();
        }
    }
    const QCheckBox* offTax = mainWindow->widgets().offTaxBox;
    EXPECT_LE(offTax->sizeHint().width(), offTax->width());

    const QTextEdit* statistics = mainWindow->widgets().statisticsBox;
    for (QTextBlock block = statistics->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    EXPECT_LE(statistics->document()->size().height(), statistics->viewport()->height());
}

class HighDpiAbout : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        about = AboutWindow::showAbout();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    }
    void TearDown() override {
        if (AboutWindow* open = AboutWindow::instance()) {
            open->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A mouse event at a device pixel of the window, delivered as the window
    // system delivers it: to the window, which finds the widget under it.
    void send(QEvent::Type type, QPoint devicePixel, Qt::MouseButton button, Qt::MouseButtons held) {
        QWindow* window = about->windowHandle();
        const QPointF local = QPointF(devicePixel) / kScale;
        QMouseEvent event(type, local, window->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    void press(QPoint devicePixel) { send(QEvent::MouseButtonPress, devicePixel, Qt::LeftButton, Qt::LeftButton); }
    void dragTo(QPoint devicePixel) { send(QEvent::MouseMove, devicePixel, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint devicePixel) { send(QEvent::MouseButtonRelease, devicePixel, Qt::LeftButton, {}); }

    AboutWindow* about = nullptr;
};

// A press at a device pixel worked out for the screen's scale.
struct CornerPress {
    const char* name;
    QPoint (*devicePixel)(double scale);
    bool closes;
};

int up(double value) { return static_cast<int>(std::ceil(value)); }
int down(double value) { return static_cast<int>(std::floor(value)); }
int nearest(double value) { return static_cast<int>(std::lround(value)); }

class HighDpiCloseZone : public HighDpiAbout, public testing::WithParamInterface<CornerPress> {};

// The close zone is X >= 2700 and Y <= 200 twips, 180 and 13 1/3 pixels:
// on a scaled screen its edges fall inside device pixels or between them,
// and a device pixel on either side decides.
TEST_P(HighDpiCloseZone, LeftPressClosesOnlyInsideTheZoneInTwips) {
    const QPoint at = GetParam().devicePixel(kScale);
    press(at);
    release(at);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AboutWindow::instance() == nullptr, GetParam().closes) << at.x() << "," << at.y();
}

INSTANTIATE_TEST_SUITE_P(
    Table, HighDpiCloseZone,
    testing::Values(
        // The first device column at 2700 twips or more, and the one before.
        CornerPress{"LeftEdge", [](double s) { return QPoint(up(180 * s), nearest(5 * s)); }, true},
        CornerPress{"JustLeft", [](double s) { return QPoint(up(180 * s) - 1, nearest(5 * s)); }, false},
        // The last device row at 200 twips or less, and the one after.
        CornerPress{"BottomEdge", [](double s) { return QPoint(nearest(190 * s), down(40 * s / 3)); }, true},
        CornerPress{"JustBelow", [](double s) { return QPoint(nearest(190 * s), down(40 * s / 3) + 1); },
                    false},
        CornerPress{"TopRightPixel", [](double s) { return QPoint(up(200 * s) - 1, 0); }, true},
        CornerPress{"CloseMark", [](double s) { return QPoint(nearest(196 * s), nearest(3 * s)); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighDpiAbout, DragMovesByThePointersTravelInTwips) {
    const QPoint start = about->pos();
    press({100, 100});
    // 21 and 14 device pixels on: 10.5 and 7 pixels on a screen scaled by
    // two, 157.5 and 105 twips.
    dragTo({121, 114});
    release({121, 114});
    // The new edges in whole pixels, a half going to the even neighbour.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    const int expectedLeft = static_cast<int>(std::nearbyint(start.x() + 21 / kScale));
    const int expectedTop = static_cast<int>(std::nearbyint(start.y() + 14 / kScale));
    EXPECT_EQ(about->pos(), QPoint(expectedLeft, expectedTop));
    EXPECT_EQ(about->drag().aboutLeft(), expectedLeft * 15);
    EXPECT_EQ(AboutWindow::instance(), about);
}

// The About text never shows a text cursor, however the screen is scaled: at a
// fractional scale a zero-wide cursor still covers a device pixel, so the
// box with the focus must look as the box without it.
TEST_F(HighDpiAbout, TextShowsNoCaretWhenItHasTheFocus) {
    QTextEdit* textBox = about->textBox();
    about->setFocus(Qt::OtherFocusReason);
    textBox->clearFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(textBox->hasFocus());
    const QImage unfocused = textBox->grab().toImage();

    textBox->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(textBox->hasFocus());
    // The cursor stands at the start of the text, and the first line
    // begins at the start too; every place is compared.
    EXPECT_TRUE(textBox->grab().toImage() == unfocused) << "a text cursor shows at scale " << kScale;
}

} // namespace
} // namespace tallimo::test

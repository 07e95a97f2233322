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
#include <cmath>

#include "ui/form_about.h"
#include "widget_test_support.h"

// The windows on a screen scaled by two (the build runs this file with
// QT_SCALE_FACTOR=2): every pixel of the layout becomes two, nothing is cut
// off, and the About window still measures its mouse in twips.
namespace tallimo::test {
namespace {

constexpr int kScale = 2;

TEST(HighDpi, TheScreenIsScaledByTwo) {
    auto form = makeForm1();
    ASSERT_NO_FATAL_FAILURE(showActive(*form));
    EXPECT_DOUBLE_EQ(form->windowHandle()->devicePixelRatio(), kScale);
}

// What a widget shows, in device pixels.
QImage shown(QWidget* widget) {
    const QPixmap pixmap = widget->grab();
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), kScale) << widget->objectName().toStdString();
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(HighDpi, MainWindowIsTwiceItsSize) {
    auto form = makeForm1();
    ASSERT_NO_FATAL_FAILURE(showActive(*form));
    // The layout keeps its units; the screen doubles them.
    EXPECT_EQ(form->widgets().client->size(), QSize(473, 451));
    EXPECT_EQ(shown(form->widgets().client).size(), QSize(946, 902));
    EXPECT_EQ(shown(form.get()).size(), form->size() * kScale);
}

TEST(HighDpi, AboutWindowIsTwiceItsSize) {
    FormAbout* about = FormAbout::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_EQ(about->size(), QSize(200, 320));
    EXPECT_EQ(shown(about).size(), QSize(400, 640));
    about->close();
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
    auto form = makeForm1();
    ASSERT_NO_FATAL_FAILURE(showActive(*form));
    const auto labels = form->findChildren<QLabel*>();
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
    EXPECT_GE(checked, 19); // Label1 to Label18 and Label21
}

TEST(HighDpi, BoxesOffTaxAndStatisticsShowWhole) {
    auto form = makeForm1();
    ASSERT_NO_FATAL_FAILURE(showActive(*form));
    for (const QLineEdit* box : form->widgets().boxes) {
        if (box != nullptr) {
            EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width())
                << box->objectName().toStdString();
        }
    }
    const QCheckBox* offTax = form->widgets().Check1;
    EXPECT_LE(offTax->sizeHint().width(), offTax->width());

    const QTextEdit* statistics = form->widgets().TextWorkStat;
    for (QTextBlock block = statistics->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    EXPECT_LE(statistics->document()->size().height(), statistics->viewport()->height());
}

class HighDpiAbout : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        about = FormAbout::showAbout();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    }
    void TearDown() override {
        if (FormAbout* open = FormAbout::instance()) {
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

    FormAbout* about = nullptr;
};

struct CornerPress {
    const char* name;
    QPoint devicePixel;
    bool closes;
};

class HighDpiCloseZone : public HighDpiAbout, public testing::WithParamInterface<CornerPress> {};

// The close zone is X >= 2700 and Y <= 200 twips: on the doubled screen
// its edges fall between device pixels 359 and 360 and between 26 and 27.
TEST_P(HighDpiCloseZone, LeftPressClosesOnlyInsideTheZoneInTwips) {
    press(GetParam().devicePixel);
    release(GetParam().devicePixel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FormAbout::instance() == nullptr, GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HighDpiCloseZone,
    testing::Values(CornerPress{"LeftEdge", {360, 10}, true},       // 2700 twips
                    CornerPress{"HalfAPixelLeft", {359, 10}, false}, // 2692.5 twips
                    CornerPress{"BottomEdge", {380, 26}, true},      // 195 twips
                    CornerPress{"HalfAPixelBelow", {380, 27}, false}, // 202.5 twips
                    CornerPress{"TopRightPixel", {399, 0}, true},
                    CornerPress{"CloseMark", {392, 6}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighDpiAbout, DragMovesByThePointersTravelInTwips) {
    const QPoint start = about->pos();
    press({100, 100});  // 50, 50 logical pixels
    dragTo({121, 114}); // 10.5 and 7 logical pixels on: 157.5 and 105 twips
    release({121, 114});
    // The new left edge in whole pixels, a half going to the even neighbour.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    const int expectedLeft = static_cast<int>(std::nearbyint(start.x() + 10.5));
    EXPECT_EQ(about->pos(), QPoint(expectedLeft, start.y() + 7));
    EXPECT_EQ(about->drag().aboutLeft(), expectedLeft * 15);
    EXPECT_EQ(FormAbout::instance(), about);
}

} // namespace
} // namespace tallimo::test

/*
 * Checks the main window's colours after start-up. The fixture shows the window, waits until it is
 * exposed and grabs it once into an image. Each background case finds a control by object name,
 * picks a point from a corner rule, maps that point into window coordinates and compares the pixel
 * there as "r,g,b" text. Text colours are read from each control's palette instead, except the
 * after-tax figure, whose own grab is searched for a single pure red pixel.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

#include "ui/main_window/main_window_colours.h"
#include "widget_test_support.h"

// The colours the window shows after start-up, read from the painted window
// at a point of each control that no text covers. The system colours among
// them are those of the classic light scheme, whatever the desktop's: 3D
// shadow RGB(128, 128, 128), window background white, text black.
namespace tallimo::test {
namespace {

// Where to sample a control: a few pixels in from a bottom corner, or at half height near the
// right edge, away from text and borders.
enum class Corner { BottomLeft, BottomRight, MiddleRight };

struct BackCase {
    const char* control;
    Corner sample;
    QColor expected;
};

const QColor fixed210(210, 210, 210);
const QColor fixed230(230, 230, 230);
const QColor darkRed(55, 0, 0);
const QColor shadow(128, 128, 128);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

const BackCase kBackgrounds[] = {
    {"Frame2", Corner::BottomRight, fixed210},   {"Frame3", Corner::BottomRight, fixed210},
    {"Frame4", Corner::BottomRight, fixed210},   {"Frame5", Corner::BottomRight, fixed210},
    {"Label1", Corner::BottomLeft, fixed210},    {"Label13", Corner::BottomRight, fixed210},
    {"Label18", Corner::BottomRight, fixed210},  {"Check1", Corner::BottomRight, fixed210},
    {"Label21", Corner::BottomLeft, fixed230},   {"TextBT", Corner::MiddleRight, fixed210},
    {"TextAT", Corner::MiddleRight, darkRed},    {"vPayS0", Corner::MiddleRight, shadow},
    {"vPayS2", Corner::MiddleRight, shadow},     {"TextWorkStat", Corner::BottomLeft, shadow},
};

// Colours as 8-bit "r,g,b" texts, as the screen shows them.
std::string rgb(const QColor& colour) {
    // Compared as text so that a failure prints readable numbers; only red, green and blue take
    // part, so alpha is ignored.
    return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
           std::to_string(colour.blue());
}

// Offsets are from the control's own top-left. For a 100 x 20 control, BottomRight gives (95, 15),
// MiddleRight (96, 10) and BottomLeft (2, 18). The return after the switch is reached only for a
// value outside the enum.
QPoint samplePoint(const QWidget& control, Corner corner) {
    switch (corner) {
    case Corner::BottomLeft: return {2, control.height() - 2};
    case Corner::BottomRight: return {control.width() - 5, control.height() - 5};
    case Corner::MiddleRight: return {control.width() - 4, control.height() / 2};
    }
    return {};
}

class MainWindowColours : public ::testing::Test {
protected:
    void SetUp() override {
        mainWindow = makeMainWindow();
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        // One grab, taken once the window is exposed; every later sample reads this image, so
        // nothing painted after SetUp is seen.
        painted = mainWindow->grab().toImage();
    }

    QWidget* control(const char* name) const {
        auto* widget = mainWindow->findChild<QWidget*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, so the lookup can return a value: a missing name fails the
        // test but still returns null.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QColor paintedAt(const QWidget& widget, QPoint point) const {
        // mapTo turns the control-local point into mainWindow coordinates, the frame of the
        // grabbed image.
        return painted.pixelColor(widget.mapTo(mainWindow.get(), point));
    }

    std::unique_ptr<MainWindow> mainWindow;
    QImage painted;
};

TEST_F(MainWindowColours, BackgroundsAsPainted) {
    for (const BackCase& c : kBackgrounds) {
        const QWidget* widget = control(c.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(rgb(paintedAt(*widget, samplePoint(*widget, c.sample))), rgb(c.expected))
            << c.control;
    }
    // The backdrop shows between the groups.
    const QWidget* workingTimes = control("Frame2");
    // Three pixels right of Frame2's right edge, at y 200 in Frame2's coordinates, lies between
    // the groups, so the pixel is the window's backdrop.
    EXPECT_EQ(rgb(paintedAt(*workingTimes, {workingTimes->width() + 3, 200})), "230,230,230");
}

TEST_F(MainWindowColours, TextColours) {
    auto textOf = [&](const char* name, QPalette::ColorRole role) {
        return control(name)->palette().color(role);
    };
    EXPECT_EQ(textOf("Label13", QPalette::WindowText), shadow);
    EXPECT_EQ(textOf("Label18", QPalette::WindowText), shadow);
    EXPECT_EQ(textOf("Label21", QPalette::WindowText), QColor(180, 180, 180));
    EXPECT_EQ(textOf("Label7", QPalette::WindowText), black);
    EXPECT_EQ(textOf("Check1", QPalette::WindowText), black);
    EXPECT_EQ(textOf("Frame3", QPalette::WindowText), black);
    EXPECT_EQ(textOf("vPayS1", QPalette::Text), white);
    EXPECT_EQ(textOf("TextWorkStat", QPalette::Text), white);
    EXPECT_EQ(textOf("TextBT", QPalette::Text), black);
    EXPECT_EQ(textOf("wPay0", QPalette::Base), white);
    EXPECT_EQ(textOf("wPay0", QPalette::Text), black);

    // The after-tax salary is painted in pure red.
    const QImage afterTax = control("TextAT")->grab().toImage();
    // Stops at the first exact pure red pixel; edge pixels of the text may be blended, so one
    // match is enough.
    bool red = false;
    for (int y = 0; y < afterTax.height() && !red; ++y) {
        for (int x = 0; x < afterTax.width() && !red; ++x) {
            red = afterTax.pixelColor(x, y) == QColor(255, 0, 0);
        }
    }
    EXPECT_TRUE(red);
}

} // namespace
} // namespace tallimo::test

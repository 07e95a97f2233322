#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "widget_test_support.h"

// The main window looks the same on every desktop: whatever style and
// palette the desktop gives the program, the client area shows the same
// pixels, and no figure is cut off. Menus keep the desktop's look but drop
// down in the window's font.
namespace tallimo::test {
namespace {

// A dark desktop as Fusion users set it up: light text on dark grey.
QPalette darkPalette() {
    QPalette dark;
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, {53, 53, 53}},       {QPalette::WindowText, {238, 238, 238}},
        {QPalette::Base, {35, 35, 35}},         {QPalette::AlternateBase, {66, 66, 66}},
        {QPalette::Text, {238, 238, 238}},      {QPalette::Button, {53, 53, 53}},
        {QPalette::ButtonText, {238, 238, 238}}, {QPalette::BrightText, {255, 80, 80}},
        {QPalette::Light, {90, 90, 90}},        {QPalette::Midlight, {70, 70, 70}},
        {QPalette::Mid, {45, 45, 45}},          {QPalette::Dark, {25, 25, 25}},
        {QPalette::Shadow, {10, 10, 10}},       {QPalette::Highlight, {42, 130, 218}},
        {QPalette::HighlightedText, {0, 0, 0}}, {QPalette::ToolTipBase, {53, 53, 53}},
        {QPalette::ToolTipText, {238, 238, 238}}, {QPalette::PlaceholderText, {127, 127, 127}},
        {QPalette::Link, {42, 130, 218}},       {QPalette::LinkVisited, {130, 90, 218}},
    };
    for (const auto& entry : roles) {
        dark.setColor(entry.role, entry.colour);
    }
    return dark;
}

// A desktop: the style, palette and font it gives every application.
struct Desktop {
    std::string name;
    QString style;
    std::function<QPalette(const QStyle&)> palette;
    bool gnomeFont; // the font a GNOME desktop gives every application
};

QPalette standardPalette(const QStyle& style) { return style.standardPalette(); }
QPalette darkOf(const QStyle&) { return darkPalette(); }

// Every style installed on the machine, with its own palette and with a
// dark one.
std::vector<Desktop> desktops() {
    std::vector<Desktop> all = {
        {"FusionLight", QStringLiteral("Fusion"), standardPalette, false},
        {"FusionDark", QStringLiteral("Fusion"), darkOf, false},
        {"FusionDarkGnomeFont", QStringLiteral("Fusion"), darkOf, true},
    };
    for (const QString& key : QStyleFactory::keys()) {
        all.push_back({"Style_" + key.toStdString(), key, standardPalette, false});
        all.push_back({"Style_" + key.toStdString() + "_DarkPaletteGnomeFont", key, darkOf, true});
    }
    return all;
}

// Puts the application under a desktop's look for one test and back after.
class DesktopLook {
public:
    explicit DesktopLook(const Desktop& desktop)
        : style_(QApplication::style()->name()),
          palette_(QApplication::palette()),
          font_(QApplication::font()),
          menuFont_(QApplication::font("QMenu")) {
        QApplication::setStyle(desktop.style);
        QApplication::setPalette(desktop.palette(*QApplication::style()));
        const QFont font = desktop.gnomeFont ? QFont(QStringLiteral("DejaVu Sans"), 9) : font_;
        QApplication::setFont(font);
        // Some platform themes name a font of their own for menus.
        QApplication::setFont(font, "QMenu");
    }
    ~DesktopLook() {
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
        QApplication::setFont(menuFont_, "QMenu");
    }
    DesktopLook(const DesktopLook&) = delete;
    DesktopLook& operator=(const DesktopLook&) = delete;

private:
    QString style_;
    QPalette palette_;
    QFont font_;
    QFont menuFont_;
};

// The client area as shown, without the caret, which blinks.
QImage clientArea(MainWindow& mainWindow) {
    mainWindow.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    if (QWidget* focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    QApplication::processEvents();
    return mainWindow.widgets().client->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The controls whose pixels differ between two pictures of the window.
std::string differences(const QImage& expected, const QImage& actual, const QWidget& client) {
    if (expected.size() != actual.size()) {
        return "sizes differ";
    }
    std::set<std::string> controls;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                ++count;
                const QWidget* at = client.childAt(x, y);
                controls.insert(at != nullptr ? at->objectName().toStdString() : "client");
            }
        }
    }
    if (count == 0) {
        return {};
    }
    std::string text = std::to_string(count) + " pixels differ in";
    for (const std::string& name : controls) {
        text += " " + name;
    }
    return text;
}

class MainWindowLook : public ::testing::TestWithParam<Desktop> {
protected:
    // The window as the test program's own, plain desktop shows it.
    static void SetUpTestSuite() {
        auto mainWindow = makeMainWindow();
        reference_ = new QImage(clientArea(*mainWindow));
    }
    static void TearDownTestSuite() {
        delete reference_;
        reference_ = nullptr;
    }

    static QImage* reference_;
};

QImage* MainWindowLook::reference_ = nullptr;

TEST_P(MainWindowLook, ClientAreaShowsTheSamePixels) {
    const DesktopLook look(GetParam());
    auto mainWindow = makeMainWindow();
    const QImage shown = clientArea(*mainWindow);
    ASSERT_EQ(shown.size(), QSize(473, 451));
    EXPECT_EQ(differences(*reference_, shown, *mainWindow->widgets().client), "");
}

// The room a single-line box leaves for its text, as its style measures it.
QRect textRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    room = room.marginsRemoved(box.textMargins());
    // A line edit keeps two pixels on each side and one above and below
    // free of text.
    return room.adjusted(2, 1, -2, -1);
}

TEST_P(MainWindowLook, EveryFigureFitsItsBox) {
    const DesktopLook look(GetParam());
    auto mainWindow = makeMainWindow();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    const MainWindowWidgets& w = mainWindow->widgets();
    int checked = 0;
    for (const QLineEdit* box : w.boxes) {
        if (box == nullptr) {
            continue;
        }
        const QRect room = textRoom(*box);
        const QFontMetrics metrics(box->font());
        EXPECT_LE(metrics.horizontalAdvance(box->text()), room.width())
            << box->objectName().toStdString() << ": " << box->text().toStdString();
        EXPECT_LE(metrics.height(), room.height() + 2) << box->objectName().toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 18);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MainWindowLook, ::testing::ValuesIn(desktops()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Menus and dialogs are the desktop's: the File menu keeps the desktop's
// style and colours, but lists its commands in the window's font.
TEST(MainWindowMenus, DropDownInTheWindowsFontWithTheDesktopsLook) {
    const DesktopLook look({"WindowsDarkGnomeFont", QStringLiteral("Windows"), darkOf, true});
    auto mainWindow = makeMainWindow();
    QMenu* file = mainWindow->menu().file;
    for (const QWidget* menu : {static_cast<const QWidget*>(mainWindow->menuBar()),
                                static_cast<const QWidget*>(file)}) {
        const std::string name = menu->metaObject()->className();
        EXPECT_EQ(menu->font().family(), QStringLiteral("Tahoma")) << name;
        EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), 8.25) << name;
        EXPECT_EQ(menu->font().weight(), QFont::Normal) << name;
        EXPECT_EQ(QFontInfo(menu->font()).family(), QStringLiteral("Tahoma")) << name;
    }
    EXPECT_EQ(file->style(), QApplication::style());
    EXPECT_EQ(file->palette().color(QPalette::Window), QColor(53, 53, 53));
}

} // namespace
} // namespace tallimo::test

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>

#include <cmath>
#include <vector>

#include "recording_device.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"
#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/curve_layout.h"
#include "ui/chart/curve_view.h"
#include "ui/chart/split_view.h"
#include "ui/print/printed_page.h"
#include "widget_test_support.h"

// The Pay Chart window: its two pictures read back from what the painter
// drew, the marker by keys with what a screen reader is told, the desktop's
// palette and scale, the window following the main window, and the pages.
namespace tallimo::test {
namespace {

// Bands of 0 %, 20 % from 10,000 and 40 % from 40,000, a pension taken
// before tax up to 50,000 and an insurance after tax from 12,000.
TaxTables exampleTables() {
    return {{{0, 0}, {10000, 20}, {40000, 40}},
            {{u"Pension", 5, 0, 50000, true}, {u"Insurance", 8, 12000, std::nullopt, false}}};
}

void setUpSituation(Calculator& calculator, bool offTax = true) {
    calculator.assign(Field::PayPerYear, u"45000");
    calculator.assign(Field::SavingPerWeek, u"20");
    calculator.setOffTax(offTax);
    calculator.setTaxTables(exampleTables());
}

struct Situation {
    Situation() {
        calculator.startUp();
        setUpSituation(calculator);
    }
    Calculator calculator{RegionalSymbols{u".", u","}};
};

TEST(ChartPicturesTest, BarPartsAreProportionalToTheirAmounts) {
    Situation situation;
    const ChartFigures figures = ChartFigures::of(situation.calculator);
    RecordingDevice device(800, 500);
    {
        QPainter painter(&device);
        ChartPainter(painter, ChartColours::paper()).paintSplit(figures, QRectF(0, 0, 800, 500));
    }
    // The bar's parts are the solid rectangles of the bar's height, after
    // the background.
    std::vector<QRectF> bar;
    double height = 0;
    for (std::size_t i = 1; i < device.engine.rects.size(); ++i) {
        if (device.engine.rects[i].brush.style() == Qt::SolidPattern)
            height = std::max(height, device.engine.rects[i].rect.height());
    }
    for (std::size_t i = 1; i < device.engine.rects.size(); ++i) {
        const RecordingEngine::Rect& r = device.engine.rects[i];
        if (r.brush.style() == Qt::SolidPattern && r.rect.height() == height)
            bar.push_back(r.rect);
    }
    const StateValues& s = situation.calculator.state();
    const Deductions& d = situation.calculator.deductions();
    std::vector<double> amounts;
    for (const double tax : d.bandTax) {
        if (tax > 0)
            amounts.push_back(tax);
    }
    for (const double amount : d.contributionAmounts)
        amounts.push_back(amount);
    amounts.push_back(s.savePerYear);
    amounts.push_back(s.payPerYear - d.total - s.savePerYear);
    ASSERT_EQ(bar.size(), amounts.size());
    const double scale = (bar.back().right() - bar.front().left()) / s.payPerYear;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_NEAR(bar[i].width(), amounts[i] * scale, 1.0) << "part " << i;
        if (i > 0) {
            EXPECT_NEAR(bar[i].left(), bar[i - 1].right(), 0.01) << "part " << i << " does not follow on";
        }
    }
}

// Every part is named with its amount: inside the bar or in the list under
// it, once. The first band takes nothing and cannot be drawn.
TEST(ChartPicturesTest, EveryPartIsLabelledOnce) {
    Situation situation;
    situation.calculator.assign(Field::SavingPerWeek, u"0.5");
    const ChartFigures figures = ChartFigures::of(situation.calculator);
    RecordingDevice device(800, 500);
    {
        QPainter painter(&device);
        ChartPainter(painter, ChartColours::paper()).paintSplit(figures, QRectF(0, 0, 800, 500));
    }
    const QStringList& texts = device.engine.texts;
    for (const QString name : {"Tax, band 1", "Tax, band 2", "Tax, band 3", "Pension", "Insurance", "Saving", "Left"}) {
        EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^%1(: |$)").arg(QRegularExpression::escape(name))))
                      .size(),
                  1)
            << name.toStdString() << " in " << texts.join(QLatin1Char('|')).toStdString();
    }
    // The saving of 26 a year is too narrow for its label: listed with its amount.
    EXPECT_TRUE(texts.contains(QStringLiteral("Saving: 26.00 (0.1 %)"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tax, band 1: 0.00 (0.0 %)")));
}

struct Vertex {
    double pay;
    double amount;
};

// The after-tax line as drawn, each corner turned back into a pay and an
// amount by the picture's scales.
std::vector<Vertex> drawnAfterTax(const ChartFigures& figures, const QRectF& area) {
    RecordingDevice device(static_cast<int>(area.width()), static_cast<int>(area.height()));
    QFont font;
    {
        QPainter painter(&device);
        font = painter.font();
        ChartPainter(painter, ChartColours::paper()).paintCurve(figures, area);
    }
    const CurveLayout layout = CurveLayout::make(figures, figures.curve.corners(0, figures.upTo), area,
                                                 QFontMetricsF(font, &device));
    std::vector<Vertex> vertices;
    for (const RecordingEngine::Path& path : device.engine.paths) {
        if (path.pen.color() != ChartColours::paper().afterTaxLine() || path.pen.widthF() != 3)
            continue;
        for (int i = 0; i < path.path.elementCount(); ++i) {
            const QPointF point = path.path.elementAt(i);
            vertices.push_back({layout.payAt(point.x()), layout.low + (layout.plot.bottom() - point.y()) /
                                                                          layout.plot.height() *
                                                                          (layout.high - layout.low)});
        }
    }
    return vertices;
}

TEST(ChartPicturesTest, CurveTurnsExactlyAtTheEdges) {
    Situation situation;
    Calculator& calculator = situation.calculator;
    // Without contributions the bands' edges are the bands' starts moved up
    // by the saving of 1,040 a year, which Off Tax takes off first.
    calculator.setTaxTables({{{0, 0}, {10000, 20}, {40000, 40}}, {}});
    const ChartFigures figures = ChartFigures::of(calculator);
    ASSERT_DOUBLE_EQ(calculator.state().savePerYear, 1040);
    for (const QRectF area : {QRectF(0, 0, 800, 500), QRectF(0, 0, 3000, 2000)}) {
        const std::vector<Vertex> drawn = drawnAfterTax(figures, area);
        const std::vector<double> pays = {0, 1040, 11040, 41040, figures.upTo};
        ASSERT_EQ(drawn.size(), pays.size());
        for (std::size_t i = 0; i < pays.size(); ++i)
            EXPECT_NEAR(drawn[i].pay, pays[i], figures.upTo / area.width() / 100) << "corner " << i;
        // What 1 more of pay brings between the corners: all of it, all of
        // it, 80 % and 60 %.
        const std::vector<double> slopes = {1, 1, 0.8, 0.6};
        for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
            EXPECT_NEAR((drawn[i + 1].amount - drawn[i].amount) / (drawn[i + 1].pay - drawn[i].pay), slopes[i], 0.01)
                << "piece " << i;
    }
    // A flat rate is one straight line.
    calculator.setTaxTables({});
    EXPECT_EQ(drawnAfterTax(ChartFigures::of(calculator), QRectF(0, 0, 800, 500)).size(), 2u);
}

TEST(ChartPicturesTest, TwiceTodaysPayAtLeast) {
    Situation situation;
    const ChartFigures figures = ChartFigures::of(situation.calculator);
    EXPECT_GE(figures.upTo, 2 * situation.calculator.state().payPerYear);
    EXPECT_LE(figures.upTo, 2.5 * situation.calculator.state().payPerYear);
}

QPalette darkPalette() {
    QPalette palette(QColor(0xee, 0xee, 0xee), QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return palette;
}

// The contrast ratio of two colours as the rules for readable web text count
// it; 4.5 is enough for text.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a dark desktop at 1.5x and 2x: the pictures stand on the desktop's dark
// ground, their lines fall on whole device pixels wherever the picture
// starts (the axis is one or two pixels of the text's colour with no blur
// beside it), and the labels inside the bar are light on dark parts or
// dark on light ones.
TEST(ChartPicturesTest, DarkDesktopAtScaledScreens) {
    Situation situation;
    const ChartFigures figures = ChartFigures::of(situation.calculator);
    const QPalette palette = darkPalette();
    const ChartColours colours = ChartColours::of(palette);
    for (const double ratio : {1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "at " << ratio);
        QImage image(static_cast<int>(801 * ratio), static_cast<int>(501 * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        const QRectF area(0.3, 0.3, 800, 500);
        QFont font;
        {
            QPainter painter(&image);
            font = painter.font();
            ChartPainter(painter, colours).paintCurve(figures, area);
        }
        EXPECT_EQ(image.pixelColor(3, 3), palette.color(QPalette::Base));
        font.setStyleStrategy(QFont::PreferNoShaping);
        const CurveLayout layout =
            CurveLayout::make(figures, figures.curve.corners(0, figures.upTo), area, QFontMetricsF(font, &image));
        // A row between two of the amount's grid lines, across the axis.
        const int row =
            static_cast<int>((layout.y(layout.amountTicks[0]) + layout.y(layout.amountTicks[1])) / 2 * ratio);
        const int axis = static_cast<int>(layout.plot.left() * ratio);
        int drawn = 0;
        for (int x = axis - 3; x <= axis + 3; ++x) {
            if (image.pixelColor(x, row) != colours.background) {
                EXPECT_EQ(image.pixelColor(x, row), colours.text) << "at " << x << " of " << axis;
                ++drawn;
            }
        }
        EXPECT_EQ(drawn, static_cast<int>(ratio));
    }

    for (const PayPart& part : figures.split.parts) {
        const ChartColours::PartLook look = colours.part(part.kind, 0, 1);
        EXPECT_GE(contrast(colours.labelOn(look.fill), look.fill), 4.5)
            << part.name.toStdString();
    }
}

class ChartWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        mainWindow->calculator().setTaxTables(exampleTables());
        retype(mainWindow->widgets().box(Field::PayPerYear), QStringLiteral("45000"));
        // The menu's shortcut opens the window.
        QTest::keyClick(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
        chart = mainWindow->findChild<ChartWindow*>();
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return chart->isActiveWindow(); }));
    }

    QString description(QWidget* widget) const {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    ChartWindow* chart = nullptr;
};

// The marker's figures are the picture's description, which a screen reader
// reads out as it changes (tests/desktop/atspi_test.py hears it).
TEST_F(ChartWindowTest, MarkerMovesByKeysWithItsText) {
    CurveView* curve = chart->curveView();
    ASSERT_TRUE(curve->hasFocus());
    const double today = mainWindow->calculator().state().payPerYear;
    EXPECT_EQ(curve->marker(), today);
    const auto expectMarkerAt = [&](double pay, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(curve->marker(), pay);
        // A screen reader finds the marker as a slider's value.
        QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(curve)->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toDouble(), pay);
        const QString shown = QStringLiteral("Pay per year: %1\n").arg(QLocale(QLocale::English).toString(pay, 'f', 2));
        EXPECT_TRUE(chart->markerText()->text().startsWith(shown)) << chart->markerText()->text().toStdString();
        EXPECT_TRUE(description(curve).contains(chart->markerText()->text())) << description(curve).toStdString();
    };
    const double start = std::round(today / 100) * 100;
    QTest::keyClick(curve, Qt::Key_Right);
    expectMarkerAt(start + 100, "Right");
    QTest::keyClick(curve, Qt::Key_PageUp);
    expectMarkerAt(std::round((start + 100) / 1000) * 1000 + 1000, "Page Up");
    QTest::keyClick(curve, Qt::Key_Left);
    expectMarkerAt(std::round((start + 100) / 1000) * 1000 + 900, "Left");
    QTest::keyClick(curve, Qt::Key_PageDown);
    expectMarkerAt(std::round((start + 100) / 1000) * 1000, "Page Down");
    QTest::keyClick(curve, Qt::Key_Home);
    expectMarkerAt(0, "Home");
    QTest::keyClick(curve, Qt::Key_Left);
    expectMarkerAt(0, "Left at 0");
}

TEST_F(ChartWindowTest, MarkerTextNamesTheFiguresAtThatPay) {
    CurveView* curve = chart->curveView();
    curve->setMarker(30000);
    // 30,000 less the pension of 1,500 leaves 28,500 taxable: 20 % of 18,500
    // is 3,700; the insurance takes 8 % of 18,000, 1,440. From here on each
    // 100 more brings 5 of pension, 8 of insurance and 20 % of the 95 left.
    EXPECT_EQ(chart->markerText()->text(), QStringLiteral("Pay per year: 30,000.00\nAfter tax: 23,360.00\n"
                                                          "Deductions: 6,640.00\nMarginal rate: 32.0 %"));
}

TEST_F(ChartWindowTest, PicturesHaveNamesAndTextForScreenReaders) {
    EXPECT_EQ(chart->accessibleName(), QStringLiteral("Pay Chart"));
    EXPECT_EQ(chart->splitView()->accessibleName(), QStringLiteral("Where the pay goes"));
    EXPECT_EQ(chart->curveView()->accessibleName(), QStringLiteral("What more pay brings"));
    const QString split = description(chart->splitView());
    EXPECT_TRUE(split.contains(QStringLiteral("Pension: ")));
    EXPECT_TRUE(split.contains(QStringLiteral("Tax, band 3: ")));
    const QString curve = description(chart->curveView());
    EXPECT_TRUE(curve.contains(QStringLiteral("Band 2 at 10,526.32: marginal rate 24.0 %"))) << curve.toStdString();
    EXPECT_TRUE(curve.contains(QStringLiteral("Insurance starts at 12,000.00"))) << curve.toStdString();
}

TEST_F(ChartWindowTest, FollowsEveryKeystrokeInTheMainWindow) {
    const QString before = description(chart->splitView());
    QLineEdit* box = mainWindow->widgets().box(Field::PayPerYear);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_0);
    EXPECT_DOUBLE_EQ(chart->figures().today, mainWindow->calculator().state().payPerYear);
    EXPECT_NE(description(chart->splitView()), before);
    EXPECT_GE(chart->figures().upTo, 2 * mainWindow->calculator().state().payPerYear);
}

TEST_F(ChartWindowTest, FollowsThePalette) {
    chart->setPalette(darkPalette());
    const QImage split = chart->splitView()->grab().toImage();
    EXPECT_EQ(split.pixelColor(3, split.height() - 3), darkPalette().color(QPalette::Base));
    const QImage curve = chart->curveView()->grab().toImage();
    EXPECT_EQ(curve.pixelColor(3, 3), darkPalette().color(QPalette::Base));
}

// The pages hold the pictures' words as text: drawn, not pasted as images.
TEST_F(ChartWindowTest, PagesHoldThePicturesLabels) {
    TempFolder folder;
    const QString chartPdf = QString::fromStdString(folder.path("chart.pdf").string());
    ASSERT_FALSE(PrintedPage::writePdf(*chart->page(), chartPdf));
    const QString mainPdf = QString::fromStdString(folder.path("main.pdf").string());
    ASSERT_FALSE(PrintedPage::writePdf(*mainWindow->page(), mainPdf));
    for (const QString& pdf : {chartPdf, mainPdf}) {
        const QString text = pdfText(pdf);
        for (const char* label : {"Where the pay goes", "What more pay brings", "Pension", "Tax, band 3",
                                  "After tax", "Deductions", "Marginal rate", "Today", "Pay per year"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << " not in " << pdf.toStdString() << ":\n"
                                                                 << text.toStdString();
    }
}

} // namespace
} // namespace tallimo::test

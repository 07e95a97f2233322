#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "ui/etched_frame.h"
#include "widget_test_support.h"

// The window is laid out for Tahoma: with a wider face captions are clipped
// and statistics lines wrap. These tests measure the start-up texts.
namespace tallimo::test {
namespace {

TEST(MainWindowFit, EveryLabelCaptionFitsItsLabel) {
    auto mainWindow = makeMainWindow();
    const auto labels = mainWindow->findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 19); // every caption, the tax amount and the notice
    for (const QLabel* label : labels) {
        if (!label->pixmap().isNull()) {
            continue; // the banner
        }
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split('\n');
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), label->width())
                << label->objectName().toStdString() << ": " << line.toStdString();
        }
        EXPECT_LE(metrics.height() * lines.size(), label->height() + 1)
            << label->objectName().toStdString();
    }
}

TEST(MainWindowFit, FrameCaptionsAndOffTaxFit) {
    auto mainWindow = makeMainWindow();
    for (const EtchedFrame* frame : mainWindow->widgets().groups) {
        EXPECT_LT(frame->titleRect().right(), frame->width()) << frame->title().toStdString();
    }
    const QCheckBox* offTax = mainWindow->widgets().offTaxBox;
    EXPECT_LE(offTax->sizeHint().width(), offTax->width());
    EXPECT_LE(offTax->sizeHint().height(), offTax->height());
}

TEST(MainWindowFit, SalaryFiguresFitTheirBoxes) {
    auto mainWindow = makeMainWindow();
    for (Field field : {Field::BeforeTax, Field::AfterTax}) {
        const QLineEdit* box = mainWindow->widgets().box(field);
        EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width());
        EXPECT_LE(QFontMetrics(box->font()).height(), box->height());
    }
}

// Every statistics line stays on one line, right-aligned against the box's
// right edge, and all of them show without scrolling.
TEST(MainWindowFit, StatisticsLinesNeitherWrapNorHide) {
    auto mainWindow = makeMainWindow();
    mainWindow->show();
    const QTextEdit* statistics = mainWindow->widgets().statisticsBox;
    const QTextDocument* document = statistics->document();
    const int width = statistics->viewport()->width();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        ASSERT_EQ(layout->lineCount(), 1) << block.text().toStdString();
        if (block.text().isEmpty()) {
            continue;
        }
        ++lines;
        const QRectF line = layout->lineAt(0).naturalTextRect();
        EXPECT_NEAR(line.right(), width, 1.0) << block.text().toStdString();
    }
    EXPECT_EQ(lines, 12);
    EXPECT_LE(document->size().height(), statistics->viewport()->height());
}

} // namespace
} // namespace tallimo::test

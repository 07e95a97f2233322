#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "program_language.h"
#include "ui/widgets/etched_frame.h"
#include "ui/widgets/object_names.h"
#include "widget_test_support.h"

// The window is laid out for Tahoma: with a wider face captions are clipped
// and statistics lines wrap. These tests measure the start-up texts, in
// each language the program speaks.
namespace tallimo::test {
namespace {

class MainWindowFit : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { ASSERT_TRUE(language_.loaded()); }

private:
    ProgramLanguage language_{GetParam()};
};

TEST_P(MainWindowFit, EveryLabelCaptionFitsItsLabel) {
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
        // The captions stand at the label's top: an accent over a capital
        // of the first line must not rise above it. (The maker's notice is
        // no caption; its small type keeps its look.)
        if (label->objectName() != QLatin1String(ObjectNames::kNotice)) {
            EXPECT_GE(label->contentsMargins().top() + metrics.ascent() +
                          metrics.tightBoundingRect(lines.front()).top(),
                      0)
                << label->objectName().toStdString() << ": " << lines.front().toStdString();
        }
        EXPECT_LE(label->contentsMargins().top() + metrics.height() * lines.size(), label->height() + 1)
            << label->objectName().toStdString();
    }
}

TEST_P(MainWindowFit, FrameCaptionsAndOffTaxFit) {
    auto mainWindow = makeMainWindow();
    for (const EtchedFrame* frame : mainWindow->widgets().groups) {
        EXPECT_LT(frame->titleRect().right(), frame->width()) << frame->title().toStdString();
        // Nothing of a caption may rise above the frame's top edge, as an
        // accent over a capital would.
        const QFontMetrics metrics(frame->titleFont());
        EXPECT_GE(
            frame->titleRect().top() + metrics.ascent() + metrics.tightBoundingRect(frame->title()).top(), 0)
            << frame->title().toStdString();
    }
    const QCheckBox* offTax = mainWindow->widgets().offTaxBox;
    EXPECT_LE(offTax->sizeHint().width(), offTax->width());
    EXPECT_LE(offTax->sizeHint().height(), offTax->height());
}

TEST_P(MainWindowFit, SalaryFiguresFitTheirBoxes) {
    auto mainWindow = makeMainWindow();
    for (Field field : {Field::BeforeTax, Field::AfterTax}) {
        const QLineEdit* box = mainWindow->widgets().box(field);
        EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width());
        EXPECT_LE(QFontMetrics(box->font()).height(), box->height());
    }
}

// Every statistics line stays on one line, right-aligned against the box's
// right edge, and all of them show without scrolling.
TEST_P(MainWindowFit, StatisticsLinesNeitherWrapNorHide) {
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

// Every command of the menu bar shows whole within the window's width.
TEST_P(MainWindowFit, MenuBarCommandsFitTheWindow) {
    auto mainWindow = makeMainWindow();
    mainWindow->show();
    const QMenuBar* bar = mainWindow->menuBar();
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
        EXPECT_LE(place.right(), bar->width()) << action->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return languageName(info.param); });

} // namespace
} // namespace tallimo::test

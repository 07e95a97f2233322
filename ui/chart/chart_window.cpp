/*
 * Builds the Pay Chart window around one ChartFigures snapshot taken from the calculator. The
 * split and curve views are built from figures_, and the curve's markerMoved signal refreshes the
 * marker label. followMainWindow retakes the snapshot and asks each view and the label to show it
 * anew. Print and Export as PDF each build a fresh page from figures_ and today's date on every
 * click. Ctrl+P and Escape act through actions that live on the window.
 */
#include "ui/chart/chart_window.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "model/calculator.h"
#include "ui/chart/chart_page.h"
#include "ui/chart/chart_texts.h"
#include "ui/chart/chart_tr.h"
#include "ui/chart/curve_view.h"
#include "ui/chart/split_view.h"
#include "ui/print/page_output.h"

namespace tallimo {
namespace {

// A bold heading whose buddy is the picture, which ties the heading to it as its label.
QLabel* pictureHeading(const QString& text, QWidget* picture) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setBuddy(picture);
    return label;
}

// The action is parented to the window, which owns it. WidgetWithChildrenShortcut makes its keys
// work only while focus is inside this window.
QAction* windowShortcut(QWidget* window, const QString& name, const QKeySequence& keys) {
    auto* action = new QAction(name, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(action);
    return action;
}

} // namespace

ChartWindow::ChartWindow(const Calculator& calculator, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator), figures_(ChartFigures::of(calculator)) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(ChartTexts::windowTitle());
    setAccessibleName(ChartTexts::windowTitle());

    split_ = new SplitView(figures_);
    curve_ = new CurveView(figures_);
    markerText_ = new QLabel;
    markerText_->setObjectName(QStringLiteral("markerText"));
    markerText_->setAccessibleName(ChartTr::tr("At the marker"));
    markerText_->setTextFormat(Qt::PlainText);
    markerText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    markerText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Every marker change in the curve rewrites the label; the label's first text comes from the
    // showMarker call at the end of the constructor.
    connect(curve_, &CurveView::markerMoved, this, &ChartWindow::showMarker);

    exportButton_ = new QPushButton(ChartTr::tr("Export as PDF…"));
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    // The page is built on each click, so it carries the current figures and date; the returned
    // document lives until the call ends.
    connect(exportButton_, &QPushButton::clicked, this, [this] { PageOutput::exportPdf(this, *page()); });
    printButton_ = new QPushButton(ChartTr::tr("Print…"));
    printButton_->setObjectName(QStringLiteral("printButton"));
    connect(printButton_, &QPushButton::clicked, this, [this] { PageOutput::print(this, *page()); });
    auto* closeButton = new QPushButton(ChartTr::tr("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Ctrl+P clicks the print button, so the shortcut and the button take the same path.
    connect(windowShortcut(this, ChartTr::tr("Print…"), QKeySequence(Qt::CTRL | Qt::Key_P)), &QAction::triggered,
            printButton_, &QPushButton::click);
    connect(windowShortcut(this, ChartTr::tr("Close"), QKeySequence(Qt::Key_Escape)), &QAction::triggered, this,
            &QWidget::close);

    auto* markerColumn = new QVBoxLayout;
    markerColumn->addWidget(pictureHeading(ChartTr::tr("At the marker"), markerText_));
    markerColumn->addWidget(markerText_);
    auto* hint = new QLabel(ChartTr::tr("Move the marker with the mouse or the arrow keys; Page Up and Page Down "
                                        "move it by 1,000."));
    hint->setWordWrap(true);
    markerColumn->addWidget(hint);
    markerColumn->addStretch();
    auto* curveRow = new QHBoxLayout;
    // The stretch of 1 gives the curve all spare width, leaving the marker column at its own
    // width.
    curveRow->addWidget(curve_, 1);
    curveRow->addLayout(markerColumn);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pictureHeading(ChartTexts::splitName(), split_));
    layout->addWidget(split_);
    layout->addWidget(pictureHeading(ChartTexts::curveName(), curve_));
    // Only the curve row takes spare height; the split picture and the buttons keep their sizes.
    layout->addLayout(curveRow, 1);
    layout->addLayout(buttons);
    // The hint's maximum and the marker text's minimum are both 32 average characters, so the
    // wrapped hint stays as wide as the figures above it.
    hint->setMaximumWidth(markerText_->fontMetrics().averageCharWidth() * 32);
    markerText_->setMinimumWidth(markerText_->fontMetrics().averageCharWidth() * 32);

    // Tab moves from the split, to the curve, to Export, to Print and then to Close.
    setTabOrder(split_, curve_);
    setTabOrder(curve_, exportButton_);
    setTabOrder(exportButton_, printButton_);
    setTabOrder(printButton_, closeButton);
    // Focus starts on the curve, so the arrow keys move the marker at once.
    curve_->setFocus(Qt::OtherFocusReason);
    showMarker();
}

ChartWindow::~ChartWindow() = default;

// The snapshot must be retaken before the views are told to show it. showMarker comes after
// curve_->showFigures, which may clamp the marker to a new upTo.
void ChartWindow::followMainWindow() {
    figures_ = ChartFigures::of(calculator_);
    split_->showFigures();
    curve_->showFigures();
    showMarker();
}

// Reads the curve's figures at its marker and formats them with the snapshot's symbols.
void ChartWindow::showMarker() { markerText_->setText(ChartTexts::markerText(curve_->atMarker(), figures_.symbols)); }

std::unique_ptr<QTextDocument> ChartWindow::page() const { return ChartPage::document(figures_, QDate::currentDate()); }

} // namespace tallimo

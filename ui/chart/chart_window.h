#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "ui/chart/chart_figures.h"

class QLabel;
class QPushButton;
class QTextDocument;

namespace tallimo {

class Calculator;
class CurveView;
class SplitView;

// Pay Chart: where the pay goes and what more pay brings, drawn from the
// main window's figures and redrawn with each of their changes. The marker's
// figures stand beside the second picture. Print (Ctrl+P) and Export as PDF
// put both pictures on a page. It follows the desktop's palette.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChartWindow(const Calculator& calculator, QWidget* parent = nullptr);
    ~ChartWindow() override;

    SplitView* splitView() const { return split_; }
    CurveView* curveView() const { return curve_; }
    QLabel* markerText() const { return markerText_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    const ChartFigures& figures() const { return figures_; }

    // The page that Print prints and Export as PDF writes.
    std::unique_ptr<QTextDocument> page() const;

public slots:
    // Shows the figures anew: the main window's have changed.
    void followMainWindow();

private:
    void showMarker();

    const Calculator& calculator_;
    ChartFigures figures_;
    SplitView* split_ = nullptr;
    CurveView* curve_ = nullptr;
    QLabel* markerText_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
};

} // namespace tallimo

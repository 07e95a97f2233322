/*
 * Draws where the pay goes by handing the shared figures to ChartPainter, and keeps the widget's
 * accessible description and tooltip in step with those figures. Its height follows its width,
 * measured through the same painter, so the layout gives the bar and its labels the room they
 * need.
 */
#include "ui/chart/split_view.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>

#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_texts.h"

namespace tallimo {

SplitView::SplitView(const ChartFigures& figures, QWidget* parent) : QWidget(parent), figures_(figures) {
    setObjectName(QStringLiteral("split"));
    setAccessibleName(ChartTexts::splitName());
    // The text of the picture is read from the keyboard too.
    setFocusPolicy(Qt::TabFocus);
    // As wide as the layout allows; the layout then asks heightForWidth for the height.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    showFigures();
}

void SplitView::showFigures() {
    const QString description = ChartTexts::splitDescription(figures_);
    // Only a changed description is set and announced, so redrawing the same figures does not make
    // a screen reader repeat itself.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        setToolTip(description);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // The parts may need a different height now, so the layout is told to ask again.
    updateGeometry();
    update();
}

QSize SplitView::sizeHint() const {
    // About 80 average characters wide.
    const int width = fontMetrics().averageCharWidth() * 80;
    return {width, heightForWidth(width)};
}

int SplitView::heightForWidth(int width) const {
    // Measured with a copy of the font that prefers no shaping; the result is rounded up and 2
    // pixels are added, so 41.3 becomes 44.
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    return static_cast<int>(std::ceil(ChartPainter::splitHeight(figures_, width, QFontMetricsF(unshaped, this)))) + 2;
}

void SplitView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ChartPainter(painter, ChartColours::of(palette())).paintSplit(figures_, rect());
    // The dotted frame marks keyboard focus and is inset one pixel so its right and bottom edges
    // fall inside the widget.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace tallimo

/*
 * Shows the second picture as a widget you can interact with. It holds the marker's pay, paints
 * through ChartPainter and moves the marker by keys, press and drag. Every move goes through
 * setMarker, which clamps the pay, tells assistive tools, rewrites the description, repaints and
 * emits markerMoved. showFigures brings the marker and the description up to date after the
 * figures change.
 */
#include "ui/chart/curve_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/chart/chart_figures.h"
#include "ui/chart/curve_accessible.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_texts.h"
#include "ui/chart/curve_layout.h"

namespace tallimo {

CurveView::CurveView(const ChartFigures& figures, QWidget* parent) : QWidget(parent), figures_(figures) {
    // Before the first change that a screen reader is told of, which asks
    // for the view's interface.
    CurveAccessible::install();
    setObjectName(QStringLiteral("curve"));
    setAccessibleName(ChartTexts::curveName());
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showFigures();
}

void CurveView::showFigures() {
    // The marker starts at today's pay.
    if (!markerPlaced_)
        marker_ = std::max(0.0, figures_.today);
    // New figures may lower upTo below a marker the user has already placed, so the marker is
    // clamped here too.
    marker_ = std::clamp(marker_, 0.0, figures_.upTo);
    describe();
    update();
}

void CurveView::setMarker(double pay) {
    // The flag is set even when the value is unchanged, so later figures no longer pull the marker
    // back to today's pay.
    markerPlaced_ = true;
    pay = std::clamp(pay, 0.0, figures_.upTo);
    // An unchanged clamped pay, such as Right pressed at upTo, sends no events and emits nothing.
    if (pay == marker_)
        return;
    marker_ = pay;
    // Assistive tools hear of the new value before the description changes.
    QAccessibleValueChangeEvent moved(this, marker_);
    QAccessible::updateAccessibility(&moved);
    describe();
    update();
    emit markerMoved();
}

double CurveView::upTo() const { return figures_.upTo; }

PayFigures CurveView::atMarker() const { return figures_.curve.at(marker_); }

void CurveView::describe() {
    const QString description = ChartTexts::curveDescription(figures_, atMarker());
    // An unchanged description sends no event, so a screen reader does not read the same text
    // again.
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    // A screen reader reads out the changed description of the picture in
    // focus: the figures at the marker's new place.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QSize CurveView::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // The preferred size is 80 average characters by 22 lines, and the minimum below is 40 by 14.
    return {metrics.averageCharWidth() * 80, metrics.height() * 22};
}

QSize CurveView::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * 40, metrics.height() * 14};
}

void CurveView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ChartPainter(painter, ChartColours::of(palette())).paintCurve(figures_, rect(), marker_);
    // The dotted focus frame is drawn one pixel in from the right and bottom, so all four sides
    // fall inside the widget.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CurveView::keyPressEvent(QKeyEvent* event) {
    // The steps land on whole hundreds, as they do on the pay's scale.
    const auto stepped = [this](double step, int direction) {
        // For a step of 100, a marker at 1230 moves up to 1300 and down to 1200. A marker already
        // at 1200 moves a full step either way.
        const double from = std::round(marker_ / step) * step;
        return from == marker_ || (from - marker_) * direction <= 0 ? from + direction * step : from;
    };
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: setMarker(stepped(kStep, 1)); break;
    case Qt::Key_Left:
    case Qt::Key_Down: setMarker(stepped(kStep, -1)); break;
    case Qt::Key_PageUp: setMarker(stepped(kPageStep, 1)); break;
    case Qt::Key_PageDown: setMarker(stepped(kPageStep, -1)); break;
    // Home and End jump to the two ends of the range.
    case Qt::Key_Home: setMarker(0); break;
    case Qt::Key_End: setMarker(figures_.upTo); break;
    // Other keys, such as Tab, go to QWidget and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void CurveView::moveMarkerTo(double x) {
    // The layout is rebuilt from the current size and font for each press or drag, because its
    // margins depend on the widths of the labels.
    const CurveLayout layout = CurveLayout::make(figures_, figures_.curve.corners(0, figures_.upTo), QRectF(rect()),
                                                 QFontMetricsF(font(), this));
    // The pay is rounded to a whole unit before it becomes the marker.
    setMarker(std::round(layout.payAt(x)));
}

void CurveView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        moveMarkerTo(event->position().x());
    // The press is passed on to QWidget after the marker moves.
    QWidget::mousePressEvent(event);
}

void CurveView::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the left button held keeps moving the marker.
    if (event->buttons() & Qt::LeftButton)
        moveMarkerTo(event->position().x());
}

} // namespace tallimo

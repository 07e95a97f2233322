#pragma once

#include <QWidget>

#include "model/pay_curve.h"

namespace tallimo {

struct ChartFigures;

// The second picture on screen: what more pay brings, with a marker along
// the pay that the mouse and the arrow keys move (100 a step, 1,000 with
// Page Up and Page Down). Its description tells a screen reader what the
// picture shows and the figures at the marker; a move is announced.
class CurveView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kStep = 100;
    static constexpr double kPageStep = 1000;

    explicit CurveView(const ChartFigures& figures, QWidget* parent = nullptr);

    // The figures have changed: the marker stays at its pay, within the
    // picture's new reach.
    void showFigures();

    double marker() const { return marker_; }
    // The highest pay the marker reaches: the picture's end.
    double upTo() const;
    void setMarker(double pay);
    PayFigures atMarker() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void markerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void describe();
    void moveMarkerTo(double x);

    const ChartFigures& figures_;
    double marker_ = 0;
    bool markerPlaced_ = false;
};

} // namespace tallimo

#pragma once

#include <QFontMetricsF>
#include <QRectF>

#include <vector>

#include "model/pay_curve.h"

namespace tallimo {

struct ChartFigures;

// Where the second picture puts things: the plot of the after-tax pay and
// the deductions, the strip of the marginal rate under it, and how a pay,
// an amount and a rate map to a place in them.
struct CurveLayout {
    QRectF plot;
    QRectF rates;
    double upTo = 1;
    double low = 0;  // the amount at the plot's bottom
    double high = 1; // at its top
    double rateTop = 50;
    std::vector<double> amountTicks;
    std::vector<double> payTicks;

    static CurveLayout make(const ChartFigures& figures, const std::vector<PayFigures>& corners, const QRectF& area,
                            const QFontMetricsF& metrics);

    double x(double pay) const { return plot.left() + pay / upTo * plot.width(); }
    double y(double amount) const { return plot.bottom() - (amount - low) / (high - low) * plot.height(); }
    double yRate(double rate) const { return rates.bottom() - rate / rateTop * rates.height(); }
    // The pay at a place across the plot, within 0 and upTo.
    double payAt(double x) const;
};

} // namespace tallimo

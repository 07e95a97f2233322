/*
 * Computes where the second picture puts its parts. make scans the corner figures for the amount
 * range and the highest marginal rate, and rounds the range out to whole axis steps. It then
 * measures the tick labels to reserve margins and splits the area into the plot and the rate strip
 * below it. x, y and yRate map values into those rectangles, and payAt maps back.
 */
#include "ui/chart/curve_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_scale.h"
#include "ui/chart/chart_texts.h"

namespace tallimo {

CurveLayout CurveLayout::make(const ChartFigures& figures, const std::vector<PayFigures>& corners,
                              const QRectF& area, const QFontMetricsF& metrics) {
    CurveLayout layout;
    // A zero or negative upTo becomes 1, so x and payAt never divide by zero.
    layout.upTo = figures.upTo > 0 ? figures.upTo : 1;
    // The range starts at 0, so zero always lies on the amount axis.
    double low = 0;
    double high = 0;
    double topRate = 0;
    for (const PayFigures& corner : corners) {
        low = std::min({low, corner.afterTax, corner.deductions});
        high = std::max({high, corner.afterTax, corner.deductions});
        topRate = std::max(topRate, corner.marginalRate);
    }
    // A flat or empty range is widened by 1, so y never divides by zero.
    if (!(high > low))
        high = low + 1;
    // For a low of 0 and a high of 34000, the step is roundUp(6800), which is 10000. The top
    // becomes 40000, with ticks at every 10000.
    const double by = ChartScale::step(low, high, 5);
    layout.low = std::floor(low / by) * by;
    layout.high = std::ceil(high / by) * by;
    layout.amountTicks = ChartScale::ticks(layout.low, layout.high, 5);
    layout.payTicks = ChartScale::ticks(0, layout.upTo, 5);
    // The rate scale is rounded up to tens and kept between 50 and 100: 42 gives 50, and 67 gives
    // 70.
    layout.rateTop = std::min(100.0, std::max(50.0, std::ceil(topRate / 10) * 10));

    const double line = metrics.height();
    double labelWidth = 0;
    for (const double tick : layout.amountTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ChartTexts::wholeAmount(tick, figures.symbols)));
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ChartTexts::percent(layout.rateTop, figures.symbols)));
    const double lastPayLabel = metrics.horizontalAdvance(ChartTexts::wholeAmount(layout.upTo, figures.symbols));
    // The left margin fits the widest amount or rate label, plus half a line.
    const double left = area.left() + labelWidth + line * 0.5;
    // The right margin leaves room for half the last pay label, which is centred on the plot's
    // right edge.
    const double right = area.right() - std::max(line * 0.5, lastPayLabel / 2 + 2);
    const double top = area.top() + line * 1.4;
    // Under the plot: the pay's scale, its name and the lines' key.
    const double bottom = area.bottom() - line * 3.6;
    const double height = std::max(1.0, bottom - top);
    // The rate strip takes at least 2.5 lines, or 22 % of the height if that is more.
    const double strip = std::max(line * 2.5, height * 0.22);
    const double gap = line * 0.8;
    layout.rates = QRectF(QPointF(left, bottom - strip), QPointF(right, bottom));
    // The plot's bottom is kept at least 1 below its top, even in a tiny area.
    layout.plot = QRectF(QPointF(left, top), QPointF(right, std::max(top + 1, bottom - strip - gap)));
    return layout;
}

double CurveLayout::payAt(double x) const {
    // With no width there is no place to map from, so the pay is 0.
    if (!(plot.width() > 0))
        return 0;
    return std::clamp((x - plot.left()) / plot.width() * upTo, 0.0, upTo);
}

} // namespace tallimo

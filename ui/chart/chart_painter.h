#pragma once

#include <QFontMetricsF>
#include <QRectF>

#include <optional>

#include "ui/chart/chart_colours.h"

class QPainter;

namespace tallimo {

struct ChartFigures;

// Draws the two pictures with a QPainter, in vectors: the same strokes for
// a window, an image and a printed page. Lines and edges fall on whole
// device pixels, so that they are sharp at every scale of the screen.
class ChartPainter {
public:
    ChartPainter(QPainter& painter, const ChartColours& colours);

    // Where the pay goes: one bar of the pay per year split into its parts,
    // each labelled inside when its label fits and listed under the bar
    // otherwise; parts outside the pay after the bar.
    void paintSplit(const ChartFigures& figures, const QRectF& area);
    // The height paintSplit needs at a width, its list included.
    static double splitHeight(const ChartFigures& figures, double width, const QFontMetricsF& metrics);

    // What more pay brings: the after-tax pay and the deductions from 0 to
    // figures.upTo through every edge, the marginal rate as steps under
    // them, the edges and today's pay marked; and the marker, if any.
    void paintCurve(const ChartFigures& figures, const QRectF& area, std::optional<double> marker = std::nullopt);

private:
    double snap(double v) const;
    double lineAt(double v) const;
    void verticalLine(double x, double top, double bottom);
    void horizontalLine(double y, double left, double right);

    QPainter& painter_;
    const ChartColours& colours_;
    double ratio_;
    double hairline_;
};

} // namespace tallimo

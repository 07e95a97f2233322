/*
 * Draws the two pay pictures with a QPainter: a bar splitting one year's pay into its parts, and
 * the after-tax pay, deductions and marginal rate over a range of pay. planSplit lays out the bar
 * and its list; splitHeight and paintSplit both call it, so the height measured before drawing
 * follows the same rules as the drawing. The curve's geometry comes from CurveLayout. The
 * constructor fixes the device pixel ratio and the hairline width, which snap and lineAt use to
 * put straight edges on whole device pixels; each paint saves the painter's state and restores it
 * at its end.
 */
#include "ui/chart/chart_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_texts.h"
#include "ui/chart/chart_tr.h"
#include "ui/chart/curve_layout.h"

namespace tallimo {
namespace {

// Where each part of the bar goes, and which parts are listed under it.
struct SplitPlan {
    // A part drawn in the bar; labelInside is false when its name or share is too wide for it, and
    // the part is then listed as well.
    struct Placed {
        std::size_t part;
        QRectF rect;
        bool labelInside;
    };
    // A part shown in the list under the bar, either because it has no room in the bar or because
    // its label did not fit.
    struct Listed {
        std::size_t part;
        QPointF at; // the swatch's top left
    };
    // The baseline start of the pay caption above the bar.
    QPointF caption;
    std::vector<Placed> placed;
    std::vector<Listed> listed;
    // The lowest y the plan uses, which splitHeight returns as the picture's height.
    double bottom = 0;
};

SplitPlan planSplit(const ChartFigures& figures, const QRectF& area, const QFontMetricsF& metrics) {
    const PaySplit& split = figures.split;
    const double line = metrics.height();
    SplitPlan plan;
    plan.caption = QPointF(area.left() + 2, area.top() + metrics.ascent() + 2);
    // The bar starts 1.4 lines down, under the caption, is 2.6 lines tall and stands 2 units in
    // from each side.
    const QRectF bar(area.left() + 2, area.top() + line * 1.4, std::max(0.0, area.width() - 4), line * 2.6);
    double inside = 0;
    double outside = 0;
    // Only positive amounts count; parts marked outsidePay are summed apart from those within the
    // pay.
    for (const PayPart& part : split.parts) {
        if (part.amount > 0)
            (part.outsidePay ? outside : inside) += part.amount;
    }
    // The bar spans at least the pay plus what lies outside it: pay 1000, inside parts 800 and
    // outside 200 give a whole of 1200, and the outside parts start after 1000 units and the gap,
    // leaving 200 units of the bar empty before it.
    const double whole = std::max(inside, split.pay) + outside;
    const double gap = outside > 0 ? line * 0.6 : 0;
    const double scale = whole > 0 ? (bar.width() - gap) / whole : 0;
    double x = bar.left();
    double outsideX = bar.left() + std::max(inside, split.pay) * scale + gap;
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < split.parts.size(); ++i) {
        const PayPart& part = split.parts[i];
        // Parts with no positive amount, or every part when there is nothing to scale, go to the
        // list only.
        if (!(part.amount > 0) || scale == 0) {
            listed.push_back(i);
            continue;
        }
        // Inside parts grow from the bar's left and outside parts from after the gap, each cursor
        // advanced by the part's width.
        double& from = part.outsidePay ? outsideX : x;
        const QRectF rect(from, bar.top(), part.amount * scale, bar.height());
        from += rect.width();
        const double labelWidth =
            std::max(metrics.horizontalAdvance(part.name),
                     metrics.horizontalAdvance(ChartTexts::shareText(part, split.pay, figures.symbols)));
        // The label needs the wider of the name and the share text plus half a line of room;
        // without it the part is listed too.
        const bool fits = labelWidth + line * 0.5 <= rect.width();
        plan.placed.push_back({i, rect, fits});
        if (!fits)
            listed.push_back(i);
    }
    // The listed parts stay in the parts' own order.
    std::sort(listed.begin(), listed.end());
    // The list flows under the bar as words do, a part after another.
    double at = bar.left();
    double y = bar.bottom() + line * 0.6;
    for (const std::size_t i : listed) {
        // An entry is a one-line slot for the swatch, 0.4 line of space, its text and one line of
        // space after it.
        const double width = line + line * 0.4 +
                             metrics.horizontalAdvance(ChartTexts::partText(split.parts[i], split.pay, figures.symbols)) +
                             line;
        // An entry that would cross the bar's right edge starts a new row 1.3 lines lower, unless
        // it already starts its row, so a too-wide entry still gets a row of its own.
        if (at > bar.left() && at + width > bar.right()) {
            at = bar.left();
            y += line * 1.3;
        }
        plan.listed.push_back({i, QPointF(at, y)});
        at += width;
    }
    // Without a list the picture ends just under the bar; otherwise one row below the last row of
    // the list.
    plan.bottom = listed.empty() ? bar.bottom() + 2 : y + line * 1.3;
    return plan;
}

// The parts of each kind, for the lightness steps within a kind.
std::vector<ChartColours::PartLook> looksOf(const ChartColours& colours, const PaySplit& split) {
    std::vector<ChartColours::PartLook> looks;
    for (std::size_t i = 0; i < split.parts.size(); ++i) {
        const PayPart::Kind kind = split.parts[i].kind;
        int index = 0;
        int count = 0;
        // index counts the earlier parts of the same kind and count all of them, so the third of
        // four taxes gets index 2 of 4.
        for (std::size_t j = 0; j < split.parts.size(); ++j) {
            if (split.parts[j].kind == kind) {
                index += j < i ? 1 : 0;
                ++count;
            }
        }
        looks.push_back(colours.part(kind, index, count));
    }
    return looks;
}

} // namespace

ChartPainter::ChartPainter(QPainter& painter, const ChartColours& colours)
    : painter_(painter), colours_(colours) {
    // Without a device the ratio is taken as 1.
    ratio_ = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    // Labels of figures and names need no ligatures or other shaping: left
    // out, a picture's many labels draw several times faster, and a PDF's
    // text reads back letter for letter.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    // A line a whole number of device pixels wide: one at 1x and 1.5x, two
    // at 2x.
    hairline_ = std::max(1.0, std::floor(ratio_)) / ratio_;
}

// Rounds to the nearest device pixel: at ratio 1.5, 10.2 is 15.3 device pixels, rounded to 15, and
// back to 10.
double ChartPainter::snap(double v) const { return std::round(v * ratio_) / ratio_; }

// Centres a line on its pixels: an odd device width sits in a pixel's middle, an even one on its
// edge. At ratio 1, 10.2 becomes 10.5; at ratio 2 the width is 2 and 10.2 becomes 10.
double ChartPainter::lineAt(double v) const {
    const double width = hairline_ * ratio_;
    const double offset = static_cast<int>(width) % 2 == 1 ? 0.5 : 0;
    return (std::round(v * ratio_ - offset) + offset) / ratio_;
}

// Vertical lines take lineAt across and snap along, so their ends stay on pixel edges.
void ChartPainter::verticalLine(double x, double top, double bottom) {
    painter_.drawLine(QPointF(lineAt(x), snap(top)), QPointF(lineAt(x), snap(bottom)));
}

void ChartPainter::horizontalLine(double y, double left, double right) {
    painter_.drawLine(QPointF(snap(left), lineAt(y)), QPointF(snap(right), lineAt(y)));
}

// Plans against a zero-height area at the origin, so bottom is the height the bar and list need at
// that width.
double ChartPainter::splitHeight(const ChartFigures& figures, double width, const QFontMetricsF& metrics) {
    return planSplit(figures, QRectF(0, 0, width, 0), metrics).bottom;
}

void ChartPainter::paintSplit(const ChartFigures& figures, const QRectF& area) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const SplitPlan plan = planSplit(figures, area, metrics);
    const PaySplit& split = figures.split;
    const std::vector<ChartColours::PartLook> looks = looksOf(colours_, split);
    const double line = metrics.height();
    painter_.save();
    // Every edge falls on the device's pixels: nothing to smooth, and the
    // patterns fill much faster without.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(area, colours_.background);
    painter_.setPen(colours_.text);
    painter_.drawText(plan.caption, ChartTr::tr("Pay per year: %1").arg(ChartTexts::amount(split.pay, figures.symbols)));

    // The plain fill goes down first and the pattern over it, so the pattern's gaps show the fill
    // rather than the background.
    const auto fillPart = [&](const QRectF& rect, const ChartColours::PartLook& look) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(look.fill);
        painter_.drawRect(rect);
        if (look.pattern != Qt::NoBrush) {
            painter_.setBrush(QBrush(look.patternColour, look.pattern));
            painter_.drawRect(rect);
        }
    };
    for (const SplitPlan::Placed& placed : plan.placed) {
        const PayPart& part = split.parts[placed.part];
        // Each corner is snapped on its own, so neighbouring parts share an edge with no gap or
        // overlap.
        const QRectF rect(QPointF(snap(placed.rect.left()), snap(placed.rect.top())),
                          QPointF(snap(placed.rect.right()), snap(placed.rect.bottom())));
        fillPart(rect, looks[placed.part]);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(colours_.text, hairline_, part.outsidePay ? Qt::DashLine : Qt::SolidLine));
        // The border is inset by half its width so it lies wholly inside the snapped rectangle;
        // parts outside the pay get a dashed one.
        painter_.drawRect(rect.adjusted(hairline_ / 2, hairline_ / 2, -hairline_ / 2, -hairline_ / 2));
        if (placed.labelInside) {
            // A label on a pattern would be hard to read: it stands on a
            // band of the plain fill.
            const QString amount = ChartTexts::shareText(part, split.pay, figures.symbols);
            // The band is two lines tall, centred on the part, and kept just inside its border.
            const QRectF band(rect.left() + hairline_, rect.center().y() - line, rect.width() - 2 * hairline_,
                              2 * line);
            painter_.fillRect(band, looks[placed.part].fill);
            // Whichever of text and background colour stands out more on this part's fill.
            painter_.setPen(colours_.labelOn(looks[placed.part].fill));
            painter_.drawText(QRectF(band.left(), band.top(), band.width(), line), Qt::AlignCenter, part.name);
            painter_.drawText(QRectF(band.left(), band.top() + line, band.width(), line), Qt::AlignCenter, amount);
        }
    }
    for (const SplitPlan::Listed& listed : plan.listed) {
        const PayPart& part = split.parts[listed.part];
        // The swatch is 0.8 line square and 0.1 line below the entry's top; the text starts 1.4
        // lines right, within the width planSplit gave the entry.
        const QRectF swatch(snap(listed.at.x()), snap(listed.at.y() + line * 0.1), snap(line * 0.8), snap(line * 0.8));
        fillPart(swatch, looks[listed.part]);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(colours_.text, hairline_));
        painter_.drawRect(swatch);
        painter_.drawText(QPointF(listed.at.x() + line * 1.4, listed.at.y() + metrics.ascent()),
                          ChartTexts::partText(part, split.pay, figures.symbols));
    }
    painter_.restore();
}

void ChartPainter::paintCurve(const ChartFigures& figures, const QRectF& area, std::optional<double> marker) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // The curve's corners between pay 0 and upTo, which the three paths below join with straight
    // lines.
    const std::vector<PayFigures> corners = figures.curve.corners(0, figures.upTo);
    const CurveLayout layout = CurveLayout::make(figures, corners, area, metrics);
    const QRectF& plot = layout.plot;
    const QRectF& rates = layout.rates;
    const double line = metrics.height();
    painter_.save();
    // The scales and the edges are straight lines on the device's pixels;
    // only the figures' lines and the marker are smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(area, colours_.background);

    // The scales: amounts at the left, the rate's at the left of its strip,
    // the pay under both.
    painter_.setPen(QPen(colours_.grid, hairline_));
    for (const double tick : layout.amountTicks)
        horizontalLine(layout.y(tick), plot.left(), plot.right());
    // Pay ticks run through the plot and on down to the bottom of the rate strip.
    for (const double tick : layout.payTicks)
        verticalLine(layout.x(tick), plot.top(), rates.bottom());
    painter_.setPen(colours_.text);
    for (const double tick : layout.amountTicks) {
        const QString label = ChartTexts::wholeAmount(tick, figures.symbols);
        // Amount labels end a quarter line left of the plot, their middle lifted onto the tick by
        // half the ascent.
        painter_.drawText(QPointF(plot.left() - line * 0.25 - metrics.horizontalAdvance(label),
                                  layout.y(tick) + metrics.ascent() / 2 - 1),
                          label);
    }
    // The rate scale is labelled only at 0 and at its top.
    for (const double rate : {0.0, layout.rateTop}) {
        const QString label = ChartTexts::percent(rate, figures.symbols);
        painter_.drawText(QPointF(rates.left() - line * 0.25 - metrics.horizontalAdvance(label),
                                  layout.yRate(rate) + metrics.ascent() / 2 - 1),
                          label);
    }
    for (const double tick : layout.payTicks) {
        const QString label = ChartTexts::wholeAmount(tick, figures.symbols);
        painter_.drawText(QPointF(layout.x(tick) - metrics.horizontalAdvance(label) / 2,
                                  rates.bottom() + line * 0.2 + metrics.ascent()),
                          label);
    }
    const QString axis = ChartTr::tr("Pay per year");
    painter_.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(axis) / 2,
                              rates.bottom() + line * 1.3 + metrics.ascent()),
                      axis);

    // Every edge, a line through both darker than the scale's.
    painter_.setPen(QPen(colours_.edge, hairline_));
    for (const PayEdge& edge : figures.curve.edges()) {
        // The loop stops at the first edge beyond upTo, so edges listed after it are not drawn.
        if (edge.pay > layout.upTo)
            break;
        verticalLine(layout.x(edge.pay), plot.top(), rates.bottom());
    }

    // The axes over the edges that start at 0.
    painter_.setPen(QPen(colours_.text, hairline_));
    horizontalLine(layout.y(0), plot.left(), plot.right());
    horizontalLine(rates.bottom(), rates.left(), rates.right());
    verticalLine(plot.left(), plot.top(), plot.bottom());
    verticalLine(rates.left(), rates.top(), rates.bottom());

    // Today's pay: a solid line, named over the plot.
    if (figures.today >= 0 && figures.today <= layout.upTo) {
        const double x = layout.x(figures.today);
        painter_.setPen(QPen(colours_.text, 2 * hairline_));
        verticalLine(x, plot.top() - line * 0.2, rates.bottom());
        const QString today = ChartTr::tr("Today");
        painter_.drawText(QPointF(std::clamp(x - metrics.horizontalAdvance(today) / 2, area.left(),
                                             area.right() - metrics.horizontalAdvance(today)),
                                  plot.top() - line * 0.4),
                          today);
    }

    // Each edge named along its line, on the background, where there is
    // room beside the last name.
    double lastName = -1e9;
    for (const PayEdge& edge : figures.curve.edges()) {
        if (edge.pay > layout.upTo)
            break;
        const double x = layout.x(edge.pay);
        // A name closer than one line to the last drawn one is skipped, so names never overlap;
        // lastName starts far left so the first name always draws.
        if (x - lastName < line)
            continue;
        lastName = x;
        const QString name = figures.edgeName(edge);
        painter_.save();
        // The origin moves right of the line by 0.15 line plus the descent, and a quarter turn
        // clockwise makes the text run downwards with its descent toward the line.
        painter_.translate(lineAt(x) + line * 0.15 + metrics.descent(), plot.top() + line * 0.2);
        painter_.rotate(90);
        // The background patch hides the grid behind the name.
        painter_.fillRect(QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(name), metrics.height()),
                          colours_.background);
        painter_.setPen(colours_.text);
        painter_.drawText(QPointF(0, 0), name);
        painter_.restore();
    }

    // The figures: straight from corner to corner, which is what they are.
    QPainterPath afterTax;
    QPainterPath deductions;
    QPainterPath steps;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF a(layout.x(corners[i].pay), layout.y(corners[i].afterTax));
        const QPointF d(layout.x(corners[i].pay), layout.y(corners[i].deductions));
        const double rate = layout.yRate(corners[i].marginalRate);
        if (i == 0) {
            afterTax.moveTo(a);
            deductions.moveTo(d);
            // The rate path starts at the first corner's rate; each later corner adds a flat run
            // at the previous rate, then a rise or fall to its own, so the rate shows as steps.
            steps.moveTo(a.x(), rate);
        } else {
            afterTax.lineTo(a);
            deductions.lineTo(d);
            // The rate up to this corner is the one of the corner before.
            steps.lineTo(a.x(), steps.currentPosition().y());
            // The last corner gets no change of rate, so the step line ends flat there.
            if (i + 1 < corners.size())
                steps.lineTo(a.x(), rate);
        }
    }
    // Smoothing is switched on only now, for the three paths and the marker.
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setBrush(Qt::NoBrush);
    QPen dashed(colours_.deductionsLine(), 2 * hairline_, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // The dash pattern counts in pen widths: 4 on, 2 off.
    dashed.setDashPattern({4, 2});
    painter_.setPen(dashed);
    painter_.drawPath(deductions);
    // Drawn after the deductions, so the after-tax line lies on top where they cross.
    painter_.setPen(QPen(colours_.afterTaxLine(), 3 * hairline_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_.drawPath(afterTax);
    painter_.setPen(QPen(colours_.afterTaxLine(), 2 * hairline_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_.drawPath(steps);

    // What the lines are, in a row under the pay's name.
    struct Key {
        QPen pen;
        QString name;
    };
    // Each key's pen matches the path it names, dashes included.
    const Key keys[] = {{QPen(colours_.afterTaxLine(), 3 * hairline_), ChartTr::tr("After tax")},
                        {dashed, ChartTr::tr("Deductions")},
                        {QPen(colours_.afterTaxLine(), 2 * hairline_), ChartTr::tr("Marginal rate")}};
    double keysWidth = 0;
    for (const Key& key : keys)
        keysWidth += line * 2.5 + metrics.horizontalAdvance(key.name);
    // The row is centred under the plot but never starts left of the area.
    double keyX = std::max(area.left(), plot.center().x() - keysWidth / 2);
    const double keyY = rates.bottom() + line * 2.4 + metrics.ascent();
    for (const Key& key : keys) {
        painter_.setPen(key.pen);
        // Each sample line sits a third of the ascent above the baseline, near the middle of the
        // letters.
        const double y = snap(keyY - metrics.ascent() / 3);
        painter_.drawLine(QPointF(keyX, y), QPointF(keyX + line * 1.6, y));
        painter_.setPen(colours_.text);
        painter_.drawText(QPointF(keyX + line * 2, keyY), key.name);
        keyX += line * 2.5 + metrics.horizontalAdvance(key.name);
    }

    if (marker) {
        // The marker takes the curve's figures at that pay and rings the after-tax, deductions and
        // rate values on its line.
        const PayFigures at = figures.curve.at(*marker);
        const double x = layout.x(at.pay);
        painter_.setPen(QPen(colours_.accent, hairline_));
        verticalLine(x, plot.top(), rates.bottom());
        painter_.setPen(QPen(colours_.text, hairline_));
        painter_.setBrush(colours_.background);
        const double r = line * 0.3;
        painter_.drawEllipse(QPointF(x, layout.y(at.afterTax)), r, r);
        painter_.drawEllipse(QPointF(x, layout.y(at.deductions)), r, r);
        painter_.drawEllipse(QPointF(x, layout.yRate(at.marginalRate)), r, r);
    }
    painter_.restore();
}

} // namespace tallimo

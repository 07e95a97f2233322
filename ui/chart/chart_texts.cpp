/*
 * Builds the chart's visible and spoken strings. Amounts, percents and part shares are formatted
 * with the regional symbols and placed into translatable templates. They are then joined a line at
 * a time into the marker panel's text and the screen-reader descriptions of both pictures, so the
 * screen, the page and the reader all get the same wording.
 */
#include "ui/chart/chart_texts.h"

#include <QStringList>

#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_tr.h"

namespace tallimo {

QString ChartTexts::windowTitle() { return ChartTr::tr("Pay Chart"); }
QString ChartTexts::splitName() { return ChartTr::tr("Where the pay goes"); }
QString ChartTexts::curveName() { return ChartTr::tr("What more pay brings"); }

QString ChartTexts::amount(double value, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, symbols));
}

// The pattern groups thousands and shows no decimals, for axis labels and the upper bound of the
// range.
QString ChartTexts::wholeAmount(double value, const RegionalSymbols& symbols) {
    return QString::fromStdU16String(FormatPattern(value, u"#,###,##0", symbols));
}

QString ChartTexts::percent(double value, const RegionalSymbols& symbols) {
    return ChartTr::tr("%1 %").arg(QString::fromStdU16String(FormatPattern(value, u"0.0", symbols)));
}

QString ChartTexts::shareText(const PayPart& part, double pay, const RegionalSymbols& symbols) {
    // A zero, negative or NaN pay would make the share meaningless or divide by zero, so only the
    // amount is shown.
    if (!(pay > 0))
        return amount(part.amount, symbols);
    // The share is the part over the pay: a part of 1200 of a pay of 30000 gives 4.0 %.
    return ChartTr::tr("%1 (%2)").arg(amount(part.amount, symbols), percent(part.amount / pay * 100, symbols));
}

QString ChartTexts::partText(const PayPart& part, double pay, const RegionalSymbols& symbols) {
    return ChartTr::tr("%1: %2").arg(part.name, shareText(part, pay, symbols));
}

QString ChartTexts::markerText(const PayFigures& at, const RegionalSymbols& symbols) {
    // One figure per line, in a fixed order: pay, after tax, deductions and marginal rate.
    return QStringList{ChartTr::tr("Pay per year: %1").arg(amount(at.pay, symbols)),
                       ChartTr::tr("After tax: %1").arg(amount(at.afterTax, symbols)),
                       ChartTr::tr("Deductions: %1").arg(amount(at.deductions, symbols)),
                       ChartTr::tr("Marginal rate: %1").arg(percent(at.marginalRate, symbols))}
        .join(QLatin1Char('\n'));
}

QString ChartTexts::splitDescription(const ChartFigures& figures) {
    // The first line gives the whole pay, and each part follows on its own line with its share of
    // that pay.
    QStringList lines{ChartTr::tr("Pay per year: %1").arg(amount(figures.split.pay, figures.symbols))};
    for (const PayPart& part : figures.split.parts)
        lines << partText(part, figures.split.pay, figures.symbols);
    return lines.join(QLatin1Char('\n'));
}

QString ChartTexts::curveDescription(const ChartFigures& figures, const PayFigures& marker) {
    QStringList lines{ChartTr::tr("After-tax pay and deductions for a pay per year from 0 to %1; today %2.")
                          .arg(wholeAmount(figures.upTo, figures.symbols), amount(figures.today, figures.symbols))};
    for (const PayEdge& edge : figures.curve.edges()) {
        // The loop stops at the first edge above upTo, so any edges listed after it are skipped as
        // well.
        if (edge.pay > figures.upTo)
            break;
        lines << ChartTr::tr("%1 at %2: marginal rate %3")
                     .arg(figures.edgeName(edge), amount(edge.pay, figures.symbols),
                          percent(figures.curve.at(edge.pay).marginalRate, figures.symbols));
    }
    // A heading line comes first, then the marker's four lines from markerText.
    lines << ChartTr::tr("At the marker:") << markerText(marker, figures.symbols);
    return lines.join(QLatin1Char('\n'));
}

} // namespace tallimo

/*
 * Copies what both pictures need from the calculator into one value: the pay split and curve,
 * today's pay, the regional symbols and the names of the tax tables' rows. It also picks the pay
 * at which the second picture stops. edgeName then labels an edge from those stored names alone,
 * needing no calculator.
 */
#include "ui/chart/chart_figures.h"

#include <algorithm>
#include <cmath>

#include "model/calculator.h"
#include "ui/chart/chart_scale.h"
#include "ui/chart/chart_tr.h"

namespace tallimo {

ChartFigures ChartFigures::of(const Calculator& calculator) {
    ChartFigures figures;
    figures.split = PaySplit::of(calculator);
    figures.curve = PayCurve::of(calculator);
    figures.today = calculator.state().payPerYear;
    figures.symbols = calculator.symbols();
    double reach = 2 * figures.today;
    // The negated test also catches NaN: a pay of 0, below 0 or NaN falls back to 10000, or 1.25
    // times the highest edge's pay when larger, so an edge at 30000 gives 37500.
    if (!(reach > 0)) {
        // Without a pay the picture still shows what the first pay brings,
        // up past the last edge.
        reach = 10000;
        for (const PayEdge& edge : figures.curve.edges())
            reach = std::max(reach, edge.pay * 1.25);
    }
    const double by = ChartScale::step(0, reach, 10);
    // Rounds reach up to a whole number of steps: with a step of 5000, a reach of 37500 gives
    // 40000.
    figures.upTo = std::ceil(reach / by) * by;
    const TaxTables& tables = calculator.taxTables();
    for (std::size_t i = 0; i < tables.bands.size(); ++i)
        figures.bandNames.push_back(ChartTr::tr("Band %1").arg(i + 1));
    for (std::size_t i = 0; i < tables.contributions.size(); ++i) {
        QString name = QString::fromStdU16String(tables.contributions[i].name).trimmed();
        // A blank or all-space name falls back to a numbered one, counted from 1.
        figures.contributionNames.push_back(name.isEmpty() ? ChartTr::tr("Contribution %1").arg(i + 1) : name);
    }
    return figures;
}

QString ChartFigures::edgeName(const PayEdge& edge) const {
    // Band edges take the row's name as is; contribution edges add whether the contribution starts
    // or ends there. An index past the stored names leaves the name empty.
    if (edge.owner == PayEdge::Owner::Band)
        return edge.index < bandNames.size() ? bandNames[edge.index] : QString();
    const QString name = edge.index < contributionNames.size() ? contributionNames[edge.index] : QString();
    return edge.ceiling ? ChartTr::tr("%1 ends").arg(name) : ChartTr::tr("%1 starts").arg(name);
}

} // namespace tallimo

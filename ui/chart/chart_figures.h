#pragma once

#include <QString>

#include "model/number_text.h"
#include "model/pay_curve.h"
#include "ui/chart/pay_split.h"

namespace tallimo {

class Calculator;

// What both pictures show of one situation, taken from the calculator at
// once, so that a page keeps its figures after the calculator has moved on.
struct ChartFigures {
    PaySplit split;
    PayCurve curve{{}, 0, 0, false};
    // Today's pay per year, and the pay up to which the second picture goes:
    // at least twice today's, rounded up to a step of its scale.
    double today = 0;
    double upTo = 0;
    RegionalSymbols symbols;
    // The names of the tables' rows, for the edges.
    std::vector<QString> bandNames;
    std::vector<QString> contributionNames;

    static ChartFigures of(const Calculator& calculator);

    // What an edge is called on the picture and in its text: "Band 2",
    // "Pension starts", "Pension ends".
    QString edgeName(const PayEdge& edge) const;
};

} // namespace tallimo

#pragma once

#include <QString>

#include "model/number_text.h"

namespace tallimo {

struct ChartFigures;
struct PayFigures;
struct PayPart;

// The words and numbers of the pictures, in the regional format: the same
// for the screen, the page and what a screen reader reads.
class ChartTexts {
public:
    static QString windowTitle();
    static QString splitName();
    static QString curveName();

    // An amount with two decimals; an axis label in whole units; a percent
    // with one decimal.
    static QString amount(double value, const RegionalSymbols& symbols);
    static QString wholeAmount(double value, const RegionalSymbols& symbols);
    static QString percent(double value, const RegionalSymbols& symbols);

    // "Pension: 1,200.00 (4.0 %)": a part with its share of the pay.
    static QString partText(const PayPart& part, double pay, const RegionalSymbols& symbols);
    static QString shareText(const PayPart& part, double pay, const RegionalSymbols& symbols);

    // The figures at one pay, a line each.
    static QString markerText(const PayFigures& at, const RegionalSymbols& symbols);

    // What each picture shows, as text, for a screen reader.
    static QString splitDescription(const ChartFigures& figures);
    static QString curveDescription(const ChartFigures& figures, const PayFigures& marker);
};

} // namespace tallimo

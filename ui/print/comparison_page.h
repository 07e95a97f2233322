#pragma once

#include <QString>

#include "model/needed_pay.h"
#include "model/number_text.h"

class QDate;

namespace tallimo {

class ComparisonTable;

// The printed page of a comparison: the heading, the amount wanted where
// one is, the line that names the first column as the base, then the table
// as the Compare window shows it, each situation's name over its column
// (over every page's part of it) and each figure with its difference to the
// first in percent.
namespace ComparisonPage {

// wanted: the sentence of wantedLine, or empty.
QString html(const ComparisonTable& table, const QDate& date, const QString& wanted = {});
QString title();
// The amount wanted of a target, as a sentence.
QString wantedLine(PayTarget target, double amount, const RegionalSymbols& symbols);

} // namespace ComparisonPage

} // namespace tallimo

#pragma once

#include <QString>

class QDate;

namespace tallimo {

class ComparisonTable;

// The printed page of a comparison: the heading, then the table as the
// Compare window shows it, each situation's name over its column and the
// differences to the first in percent.
namespace ComparisonPage {

QString html(const ComparisonTable& table, const QDate& date);
QString title();

} // namespace ComparisonPage

} // namespace tallimo

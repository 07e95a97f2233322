#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/calculator.h"

namespace tallimo {

// The tables of tax bands and contributions as the reports list them: the
// headings the Tax and Contributions window gives its columns, then a row of
// cells for each band or contribution, numbers in the situation's regional
// format. Empty where the situation has no such table.
namespace TaxTableTexts {

// The window's titles over the two tables.
QString bandsHeading();
QString contributionsHeading();
QList<QStringList> bands(const Calculator& calculator);
QList<QStringList> contributions(const Calculator& calculator);

} // namespace TaxTableTexts

} // namespace tallimo

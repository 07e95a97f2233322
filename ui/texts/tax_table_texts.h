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

// The extra payments, each with its amount and what it leaves after tax.
QString extrasHeading();
QList<QStringList> extras(const Calculator& calculator);
// What the payments per year, the extra payments and the employer's
// contributions make of the pay, a caption and a figure a row: the total
// pay, one regular payment after tax, the average month after tax and
// the employer's cost. Empty for twelve payments with nothing on top and
// no employer's contribution, where they would say nothing new.
// The payments per year with only the decimals they have ("14", "13.5").
QString paymentsPerYear(const Calculator& calculator);
QString payTermsHeading();
QList<QStringList> payTermsFigures(const Calculator& calculator);

} // namespace TaxTableTexts

} // namespace tallimo

#pragma once

#include <QString>

#include <string>

class QDate;

namespace tallimo {

class Calculator;

// The printed page of one calculation: the heading, then the window's four
// groups with every box as the window shows it, the inputs (working time,
// pay as typed, saving, Off Tax, the tax rate) among them, in the regional
// number format the window uses.
namespace CalculationPage {

// The page as HTML; file is the path of the settings file the figures
// come from, empty when none, and the page names it as the title does.
QString html(const Calculator& calculator, const std::u16string& file, const QDate& date);
// The page's title, which a PDF carries as well.
QString title();

} // namespace CalculationPage

} // namespace tallimo

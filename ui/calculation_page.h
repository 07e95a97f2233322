#pragma once

#include <QString>

class QDate;

namespace tallimo {

class Calculator;

// The printed page of one calculation: the heading, then the window's four
// groups with every box as the window shows it, the inputs (working time,
// pay as typed, saving, Off Tax, the tax rate) among them, in the regional
// number format the window uses.
class CalculationPage {
public:
    // The page as HTML; fileName is the settings file's name, empty when
    // the figures come from no file.
    static QString html(const Calculator& calculator, const QString& fileName, const QDate& date);
    // The page's title, which a PDF carries as well.
    static QString title();
};

} // namespace tallimo

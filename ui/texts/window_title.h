#pragma once

#include <QString>

#include "model/calculator.h"

namespace tallimo {

// The main window's title: "TLM1.3 - " and what the calculator names in it
// (the maker's notice, or the settings file last opened or saved), with a
// "*" for each time a recalculation has marked it since. The window shows
// it and the report prints it.
inline QString windowTitle(const Calculator& calculator) {
    return QStringLiteral("TLM1.3 - ") + QString::fromStdU16String(calculator.titleName()) +
           QString(calculator.titleMarks(), QLatin1Char('*'));
}

} // namespace tallimo

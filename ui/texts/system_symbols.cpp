/*
 * Reads the system locale's decimal point and group separator into RegionalSymbols, with the
 * decimal point first.
 */
#include "ui/texts/system_symbols.h"

#include <QLocale>

namespace tallimo {

RegionalSymbols systemSymbols() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdU16String(), locale.groupSeparator().toStdU16String()};
}

} // namespace tallimo

#pragma once

#include <string>

#include "model/calculator.h"

namespace tallimo {

// Puts a calculator in a state whose settings file is about a megabyte and
// differs for each version, so that a save takes a while and the versions
// can be told apart byte for byte.
inline void MakeLargeVersion(Calculator& calculator, int version) {
    calculator.assign(Field::HoursPerDay,
                      std::u16string(1, static_cast<char16_t>(u'1' + version % 9)));
    calculator.assign(Field::TaxRate,
                      u"30" + std::u16string(150'000 + static_cast<std::size_t>(version), u' '));
}

} // namespace tallimo

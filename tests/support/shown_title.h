#pragma once

#include <string>

#include "model/calculator.h"

namespace tallimo {

// The title the window shows for a calculator's title name and marks, as the
// tests of the model and of the file commands state it.
inline std::u16string shownTitle(const Calculator& calculator) {
    return u"TLM1.3 - " + calculator.titleName() +
           std::u16string(static_cast<std::size_t>(calculator.titleMarks()), u'*');
}

} // namespace tallimo

#pragma once

#include "model/number_text.h"

namespace tallimo {

// The user's decimal and grouping symbols from the system locale, as the
// window and the report format the statistics and salary figures.
RegionalSymbols systemSymbols();

} // namespace tallimo

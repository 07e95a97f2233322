#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/number_text.h"

namespace tallimo {

// A number in the user's regional format as the tax tables show it: the
// shortest digits that read back as the same value, the regional decimal
// symbol, the integer digits grouped in threes with the grouping symbol.
std::u16string RegionalNumberText(double value, const RegionalSymbols& symbols);

// Reads a whole text as RegionalNumberText writes it: an optional "-" (or "+"),
// digits with grouping symbols among them (each followed by three digits)
// and at most one decimal symbol.
// Blanks around it are dropped; where the grouping symbol is a space of any
// kind, a blank is taken for it too. Nothing for an empty text or anything
// else, and for a number beyond the range of a double.
std::optional<double> ReadRegionalNumber(std::u16string_view text, const RegionalSymbols& symbols);

} // namespace tallimo

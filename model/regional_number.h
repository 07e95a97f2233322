#pragma once

#include <optional>
#include <string_view>

#include "model/number_text.h"

namespace tallimo {

// Reads an amount written as the user's regional format writes figures:
// the regional decimal symbol, and optionally the grouping symbol between
// groups of three integer digits ("3.000,50" under German settings). Blanks
// around the amount and a leading sign are allowed. Any other text, a
// misplaced grouping symbol among them, reads as nothing rather than as 0,
// so that a typing error is not taken for an amount.
std::optional<double> ReadRegionalAmount(std::u16string_view text, const RegionalSymbols& symbols);

} // namespace tallimo

#pragma once

#include <cstdint>
#include <optional>

namespace tallimo {

// The 8-bit character set of settings files is Windows-1252. Every code from
// 0 to 255 stands for a character; the five codes that Windows-1252 leaves
// undefined (129, 141, 143, 144, 157) stand for the control characters with
// the same number, as the Windows code page itself treats them.
char16_t Windows1252CharOf(std::uint8_t code);

// The code of a character. A character the set lacks is written as "?" (63),
// except the blanks that regional settings use for grouping digits (figure
// space, thin space, narrow no-break space), which become the no-break space
// (160) so that a formatted figure keeps its gaps.
std::uint8_t Windows1252CodeOf(char16_t character);

// The code of a character the set holds; nothing for any other.
std::optional<std::uint8_t> Windows1252ExactCodeOf(char16_t character);

} // namespace tallimo

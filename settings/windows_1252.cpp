/*
 * Converts between one-byte codes of settings files and UTF-16 characters. Codes 128 to 159 go
 * through a 32-entry table, and every other code maps to the character with the same number. The
 * reverse direction takes same-numbered characters directly and otherwise searches the table, so a
 * code read and then written back gives the same code.
 */
#include "settings/windows_1252.h"

#include <array>

namespace tallimo {
namespace {

// Codes 128 to 159, the only ones that differ from Latin-1. The undefined
// five keep their own number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr std::uint8_t kFirstHighCode = 128;
constexpr std::uint8_t kQuestionMark = 63;
constexpr std::uint8_t kNoBreakSpace = 160;

bool isGroupingBlank(char16_t c) {
    return c == u'\u2007' || c == u'\u2009' || c == u'\u202F';
}

} // namespace

char16_t Windows1252CharOf(std::uint8_t code) {
    // The index is the code minus 128, so code 130 reads entry 2, and the table's size stops the
    // range at 159.
    if (code >= kFirstHighCode && code < kFirstHighCode + kHighControlRange.size()) {
        return kHighControlRange[code - kFirstHighCode];
    }
    return static_cast<char16_t>(code);
}

std::optional<std::uint8_t> Windows1252ExactCodeOf(char16_t character) {
    const bool sameAsLatin1 =
        character < kFirstHighCode ||
        (character >= kFirstHighCode + kHighControlRange.size() && character <= 0xFF);
    if (sameAsLatin1) {
        return static_cast<std::uint8_t>(character);
    }
    // A linear search over the 32 entries. A character found at index i gives code 128 + i, so
    // entry 2 gives 130.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == character) {
            return static_cast<std::uint8_t>(kFirstHighCode + i);
        }
    }
    return std::nullopt;
}

std::uint8_t Windows1252CodeOf(char16_t character) {
    if (const std::optional<std::uint8_t> code = Windows1252ExactCodeOf(character))
        return *code;
    return isGroupingBlank(character) ? kNoBreakSpace : kQuestionMark;
}

} // namespace tallimo

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tallimo {

// What must hold for the number texts on any input. The bytes are read three
// ways: as a text of 16-bit characters and as a text of 8-bit characters,
// each read with ValueOf and compared with a reading by the standard library
// of the same number; and in groups of eight as the bits of doubles. Every
// value met is written with FigureText, rounded with RoundTo and formatted with
// both patterns and both sets of regional symbols, and the results are
// checked for their form and for agreement with the value. Returns what
// broke, or nothing.
std::optional<std::string> CheckNumberTexts(std::span<const std::uint8_t> bytes);

} // namespace tallimo

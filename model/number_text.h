#pragma once

#include <string>
#include <string_view>

namespace tallimo {

// The user's regional number symbols. Only FormatPattern uses them; the pay
// and saving boxes and the settings file always use ".".
struct RegionalSymbols {
    std::u16string decimal = u".";
    std::u16string grouping = u",";
};

// The two display patterns of the statistics text and the salary figures.
inline constexpr std::u16string_view kPatternZeros = u"0000.00";
inline constexpr std::u16string_view kPatternGrouped = u"#,###,##0.00";

// Reads the number with which a text begins. Blanks, tabs and line feeds are
// skipped wherever they stand; "." is the decimal point; an exponent needs a
// digit after its "E". A text that holds no number reads 0; a number beyond
// the range of a double reads as infinity. Linear in the text's length.
double ValueOf(std::u16string_view text);

// Writes a pay or saving figure: at most 15 significant digits, "." as the
// point, no "0" before the point below 1, "-" for a negative value, exponent
// form from 1E15 up and below 0.0001. A non-finite value gives "Overflow".
std::u16string FigureText(double value);

// Rounds to n decimal places, a half-way value to the even neighbour. It
// works on the value's decimal text of 15 significant digits, as a person
// reading the figure sees it: that text decides a half-way value, and digits
// past the fifteenth significant one count as zeros at every magnitude.
// Non-finite values come back as they are.
double RoundTo(double x, int n);

// Writes x with a pattern such as "0000.00" or "#,###,##0.00": the zeros
// before the point give the least number of integer digits, a "," groups the
// integer digits in threes, the zeros after the point the number of decimals.
// It works on the 15-digit text as RoundTo does, so digits past the
// fifteenth significant one show as zeros. Half-way values go away from zero; a value that
// rounds to zero has no "-". A non-finite value gives "Overflow".
std::u16string FormatPattern(double x, std::u16string_view pattern,
                             const RegionalSymbols& symbols);

// Writes a count of hours, days or weeks with grouping and only the
// decimals it has, at most two (25, 37.5): "25.00 days" would read as money.
std::u16string CountText(double figure, const RegionalSymbols& symbols);

} // namespace tallimo

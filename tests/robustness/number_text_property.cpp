/*
 * Checks ValueOf, FigureText, RoundTo and FormatPattern against expectations rebuilt with the
 * standard library's to_chars and from_chars, on texts and doubles made from arbitrary bytes.
 * CheckNumberTexts reads the bytes as 16-bit units, as one unit per byte, and as up to eight raw
 * doubles. For each text it compares ValueOf with a reading of the number at the text's start,
 * then runs every check on the value read. Each check returns a message for the first rule it
 * finds broken, or nothing. Expected roundings and read-backs go through the value's 15
 * significant digits, so that text, not the binary value, decides half-way cases.
 */
#include "number_text_property.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/number_text.h"
#include "support/printable.h"

namespace tallimo {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Decimal symbol first, group symbol second; the comma-point pair must give the same texts with
// '.' and ',' swapped.
const RegionalSymbols kPointComma{u".", u","};
const RegionalSymbols kCommaPoint{u",", u"."};

// Plain to_chars gives the shortest text that reads back as exactly x, so messages show the value
// that failed.
std::string describe(double x) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The decimal text that ValueOf is to read from a text: its blanks, tabs and
// line feeds left out, the longest start that forms a number, an exponent
// letter only with a digit after it.
struct NumberStart {
    bool negative = false;
    std::string mantissa; // digits with at most one point
    std::string exponent; // empty, or a sign and digits
};

// Blanks are dropped anywhere, not only at the ends, so "1 2.5" reads as 12.5. A second point ends
// the mantissa, and an 'e' with no digit after it, as in "3e+", leaves the exponent empty and the
// number as 3.
NumberStart numberStartOf(std::u16string_view text) {
    std::u16string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char16_t c) { return c != u' ' && c != u'\t' && c != u'\n'; });
    NumberStart start;
    std::size_t i = 0;
    if (i < kept.size() && (kept[i] == u'+' || kept[i] == u'-')) {
        start.negative = kept[i++] == u'-';
    }
    bool point = false;
    for (; i < kept.size() && (isDigit(kept[i]) || (kept[i] == u'.' && !point)); ++i) {
        point = point || kept[i] == u'.';
        start.mantissa += static_cast<char>(kept[i]);
    }
    if (i < kept.size() && (kept[i] == u'e' || kept[i] == u'E')) {
        std::size_t j = i + 1;
        std::string exponent = "+";
        if (j < kept.size() && (kept[j] == u'+' || kept[j] == u'-')) {
            // A written sign replaces the default '+'.
            exponent[0] = static_cast<char>(kept[j++]);
        }
        for (; j < kept.size() && isDigit(kept[j]); ++j) {
            exponent += static_cast<char>(kept[j]);
        }
        // A sign with no digits after it is no exponent.
        if (exponent.size() > 1) {
            start.exponent = exponent;
        }
    }
    return start;
}

// The power of ten of the first non-zero digit, roughly, to tell a number
// too large for a double from one too small.
long magnitudeOf(const NumberStart& start) {
    // For "0.005e-400" the point is at 1 and the first non-zero digit at 4, so the magnitude is
    // -3; adding -400 gives -403, which is too small and reads as zero.
    const std::size_t point = std::min(start.mantissa.find('.'), start.mantissa.size());
    const std::size_t first = start.mantissa.find_first_of("123456789");
    long magnitude = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point);
    long exponent = 0;
    for (const char c : std::string_view(start.exponent).substr(start.exponent.empty() ? 0 : 1)) {
        // The cap keeps a long run of exponent digits from overflowing long.
        exponent = std::min(exponent * 10 + (c - '0'), 100'000'000L);
    }
    return magnitude + (start.exponent.starts_with('-') ? -exponent : exponent);
}

// ValueOf as the standard library reads the same number.
double expectedValueOf(std::u16string_view text) {
    const NumberStart start = numberStartOf(text);
    // No digit at all, as in "", "-" or ".", reads as zero, and the sign is not applied, so this
    // gives +0.
    if (start.mantissa.find_first_of("0123456789") == std::string::npos) {
        return 0;
    }
    const std::string number = start.mantissa + (start.exponent.empty() ? "" : "e" + start.exponent);
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    // On out_of_range from_chars leaves value as it was, so the direction comes from the
    // magnitude. The && ensures magnitudeOf only runs when a non-zero digit exists.
    if (read.ec == std::errc::result_out_of_range) {
        value = start.mantissa.find_first_of("123456789") != std::string::npos && magnitudeOf(start) > 0
                    ? kInfinity
                    : 0.0;
    }
    // The sign is applied after the read because the mantissa string holds none.
    return start.negative ? -value : value;
}

// Zero and negative zero compare equal here, and any two NaNs match.
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::optional<std::string> checkValueOf(std::u16string_view text) {
    const double got = ValueOf(text);
    const double expected = expectedValueOf(text);
    if (!sameNumber(got, expected)) {
        return "ValueOf(" + Printable(text.substr(0, 200)) + ") is " + describe(got) + ", not " +
               describe(expected);
    }
    return std::nullopt;
}

// The value's 15 significant digits as the double nearest to them. The 15-digit
// text of a value within that rounding of the largest double lies beyond it
// and reads as infinity.
double fifteenDigitValueOf(double x) {
    char buf[40];
    // Precision 14 in scientific form gives one digit before the point and fourteen after, 15 in
    // all. For the largest double this is "1.79769313486232e+308", which lies above it and reads
    // out of range.
    const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    double value = 0;
    if (std::from_chars(buf, end, value).ec == std::errc::result_out_of_range) {
        value = kInfinity;
    }
    return std::signbit(x) ? -value : value;
}

std::optional<std::string> checkFigureTextForm(double x, std::u16string_view text) {
    const std::size_t letter = text.find(u'E');
    std::u16string_view mantissa = text.substr(0, letter);
    // The text has a minus sign exactly when x is negative.
    if (x < 0 ? !mantissa.starts_with(u'-') : mantissa.starts_with(u'-')) {
        return "the sign is wrong";
    }
    if (mantissa.starts_with(u'-')) {
        mantissa.remove_prefix(1);
    }
    // A mantissa that starts with "0." breaks the form, as does any character other than a digit
    // or point.
    if (mantissa.empty() || mantissa.starts_with(u"0.") ||
        !std::all_of(mantissa.begin(), mantissa.end(), [](char16_t c) { return isDigit(c) || c == u'.'; })) {
        return "the digits are not in form";
    }
    if (mantissa.find(u'.') != std::u16string_view::npos &&
        (mantissa.ends_with(u'0') || mantissa.ends_with(u'.'))) {
        return "a trailing zero or point is left";
    }
    // Leading zeros and the point are not counted. In "1.23456789012345678" there are eighteen
    // digits from the 1 on, so it fails.
    const std::size_t firstSignificant = mantissa.find_first_not_of(u"0.");
    if (firstSignificant != std::u16string_view::npos &&
        std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(firstSignificant), mantissa.end(),
                      isDigit) > 15) {
        return "more than 15 significant digits";
    }
    if (letter != std::u16string_view::npos) {
        const std::u16string_view exponent = text.substr(letter + 1);
        // After the E there must be a sign and at least two digits, as in "+05" or "-123".
        if (exponent.size() < 3 || (exponent[0] != u'+' && exponent[0] != u'-') ||
            !std::all_of(exponent.begin() + 1, exponent.end(), isDigit)) {
            return "the exponent is not in form";
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkFigureText(double x) {
    const std::u16string text = FigureText(x);
    // NaN and both infinities must all read Overflow.
    if (!std::isfinite(x)) {
        return text == u"Overflow" ? std::nullopt
                                   : std::optional<std::string>("FigureText of " + describe(x) +
                                                                " is " + Printable(text));
    }
    if (x == 0) {
        return text == u"0"
                   ? std::nullopt
                   : std::optional<std::string>("FigureText of zero is " + Printable(text));
    }
    if (auto broken = checkFigureTextForm(x, text)) {
        return "FigureText(" + describe(x) + ") = " + Printable(text) + ": " + *broken;
    }
    // The text must read back as x's 15 significant digits rather than as x itself.
    const double back = ValueOf(text);
    if (!sameNumber(back, fifteenDigitValueOf(x))) {
        return "FigureText(" + describe(x) + ") = " + Printable(text) + " reads back as " +
               describe(back);
    }
    return std::nullopt;
}

enum class Tie { ToEven, AwayFromZero };

// x rounded to n decimals on its 15-digit text: that text decides the
// half-way case, and where it ends before the rounding place it is taken as
// it stands.
double expectedRounding(double x, int n, Tie tie) {
    if (x == 0) {
        return 0;
    }
    char buf[400];
    const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    // The 15 significant digits, with the point skipped: buf[0], then buf[2] to buf[15]. buf[16]
    // holds the 'e'.
    std::string digits{buf[0]};
    digits.append(buf + 2, buf + 16);
    int exponent = 0;
    // from_chars takes no '+' sign, so it is stepped over; a '-' is read together with the digits.
    std::from_chars(buf[17] == '+' ? buf + 18 : buf + 17, end, exponent);
    // keep counts the significant digits left of the rounding place. For 123.456 to 2 places the
    // exponent is 2, so keep is 5, kept is "012345", and the next digit '6' rounds it up to
    // 12346e-2.
    const int keep = exponent + 1 + n;
    std::string decimal;
    // All 15 digits lie left of the rounding place, so the text is used as it stands.
    if (keep >= 15) {
        decimal = digits + "e" + std::to_string(exponent - 14);
    } else if (keep >= 0) {
        // The leading "0" takes a carry out of the first digit. For 9.996 to 2 places, "0999"
        // becomes "1000", which reads as 1000e-2.
        std::string kept = "0" + digits.substr(0, static_cast<std::size_t>(keep));
        const char next = digits[static_cast<std::size_t>(keep)];
        const bool exactHalf = next == '5' && digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) == std::string::npos;
        // The 15-digit text decides ties. 2.675 is stored just below 2.675, but its text
        // "267500000000000" makes an exact half; "0267" ends in an odd 7, so both tie rules give
        // 2.68.
        const bool up = next > '5' || (next == '5' && !exactHalf) ||
                        (exactHalf && (tie == Tie::AwayFromZero || (kept.back() - '0') % 2 == 1));
        // Adds one at the last digit, turning each 9 into 0 and stopping at the first digit that
        // does not wrap.
        for (std::size_t i = kept.size(); up && i-- > 0;) {
            kept[i] = kept[i] == '9' ? '0' : static_cast<char>(kept[i] + 1);
            if (kept[i] != '0') {
                break;
            }
        }
        decimal = kept + "e" + std::to_string(exponent + 1 - keep);
    } else {
        // With keep below zero, |x| is under a tenth of a rounding unit and so rounds to zero.
        // With keep at 0, as for 0.006 to 2 places, the branch above rounds it up to 0.01.
        return 0;
    }
    double value = 0;
    // Any read that fails is taken as infinity.
    if (std::from_chars(decimal.data(), decimal.data() + decimal.size(), value).ec != std::errc{}) {
        value = kInfinity;
    }
    // A value rounded to zero keeps no sign.
    return x < 0 && value != 0 ? -value : value;
}

std::optional<std::string> checkRoundTo(double x, int n) {
    const double rounded = RoundTo(x, n);
    if (!std::isfinite(x)) {
        return sameNumber(rounded, x) ? std::nullopt
                                      : std::optional<std::string>("RoundTo changed " + describe(x));
    }
    if (n < 0 || n > 30) {
        return std::nullopt; // out of the range of places; it must only not fail
    }
    // RoundTo must break exact halves to even; FormatPattern below breaks them away from zero.
    const double expected = expectedRounding(x, n, Tie::ToEven);
    if (!sameNumber(rounded, expected)) {
        return "RoundTo(" + describe(x) + ", " + std::to_string(n) + ") is " + describe(rounded) +
               ", not " + describe(expected);
    }
    return std::nullopt;
}

// The "0000.00" text, with "." as the decimal symbol, written with the
// fewest integer digits that the grouped pattern allows.
std::u16string withoutPadding(std::u16string text) {
    const std::size_t digits = text.starts_with(u'-') ? 1 : 0;
    // The erase stops at the first non-zero character or one before the point, whichever comes
    // first. So "0012.34" becomes "12.34" and "-0000.50" becomes "-0.50".
    const std::size_t firstKept = std::min(text.find_first_not_of(u'0', digits), text.find(u'.') - 1);
    return text.erase(digits, firstKept - digits);
}

std::u16string swapSymbols(std::u16string text) {
    for (char16_t& c : text) {
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    }
    return text;
}

std::optional<std::string> checkGrouping(std::u16string_view grouped) {
    std::u16string_view integer = grouped.substr(grouped.starts_with(u'-') ? 1 : 0);
    integer = integer.substr(0, integer.find(u'.'));
    // Walks back from the end of the integer part, and every fourth character from the right must
    // be the comma, as in "1,234,567". The digits themselves are checked by the comparison with
    // the zeros text.
    for (std::size_t end = integer.size(); end > 3; end -= 4) {
        if (integer[end - 4] != u',') {
            return "the digits are not grouped in threes";
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkFormatPattern(double x) {
    const std::u16string zeros = FormatPattern(x, kPatternZeros, kPointComma);
    const std::u16string grouped = FormatPattern(x, kPatternGrouped, kPointComma);
    const std::string what = "FormatPattern(" + describe(x) + ") ";
    if (!std::isfinite(x)) {
        return zeros == u"Overflow" && grouped == u"Overflow" ? std::nullopt
                                                              : std::optional<std::string>(what + "of a value beyond range");
    }
    const std::size_t point = zeros.find(u'.');
    const std::size_t sign = zeros.starts_with(u'-') ? 1 : 0;
    // The zeros text needs at least four integer digits and exactly two decimals, and every
    // character except the sign and the point must be a digit.
    if (point == std::u16string::npos || point < sign + 4 || zeros.size() != point + 3 ||
        std::count_if(zeros.begin(), zeros.end(), isDigit) != static_cast<std::ptrdiff_t>(zeros.size() - 1 - sign)) {
        return what + "gives " + Printable(zeros);
    }
    const double shown = ValueOf(zeros);
    // A '-' shown on a value that rounds to zero also fails.
    if (!sameNumber(shown, expectedRounding(x, 2, Tie::AwayFromZero)) || (sign == 1 && shown == 0)) {
        return what + "gives " + Printable(zeros) + ", not the value rounded to cents";
    }
    std::u16string ungrouped = grouped;
    std::erase(ungrouped, u',');
    // The grouped text without its commas must equal the zeros text with its padding dropped.
    if (ungrouped != withoutPadding(zeros)) {
        return what + "gives " + Printable(grouped) + " grouped and " + Printable(zeros) + " with zeros";
    }
    if (auto broken = checkGrouping(grouped)) {
        return what + Printable(grouped) + ": " + *broken;
    }
    // Swapping the regional symbols must swap them in both outputs and change nothing else.
    if (FormatPattern(x, kPatternGrouped, kCommaPoint) != swapSymbols(grouped) ||
        FormatPattern(x, kPatternZeros, kCommaPoint) != swapSymbols(zeros)) {
        return what + "does not follow the regional symbols";
    }
    return std::nullopt;
}

std::optional<std::string> checkValue(double x, int places) {
    // All five checks run first; the first broken one, in this order, is returned.
    for (auto broken : {checkFigureText(x), checkRoundTo(x, 0), checkRoundTo(x, 2),
                        checkRoundTo(x, places), checkFormatPattern(x)}) {
        if (broken) {
            return broken;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckNumberTexts(std::span<const std::uint8_t> bytes) {
    // Pairs of bytes become 16-bit units in the machine's byte order; an odd last byte is left out
    // of this text.
    std::u16string wide(bytes.size() / 2, u'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
    // One unit per byte, so this text holds only characters 0 to 255.
    const std::u16string narrow(bytes.begin(), bytes.end());
    for (const std::u16string& text : {wide, narrow}) {
        if (auto broken = checkValueOf(text)) {
            return broken;
        }
        // Places run from -4 to 35 with the text's length, so RoundTo also meets places outside 0
        // to 30.
        const int places = text.empty() ? 2 : static_cast<int>(text.size() % 40) - 4;
        if (auto broken = checkValue(ValueOf(text), places)) {
            return broken;
        }
        // Any text as a pattern must not fail, whatever it asks for.
        const std::u16string_view pattern = std::u16string_view(text).substr(0, 40);
        FormatPattern(ValueOf(text), pattern, kPointComma);
        // Up to three units serve as the decimal symbol and up to two as the group symbol, so
        // empty and multi-unit symbols are tried too.
        const std::size_t split = std::min<std::size_t>(pattern.size(), 3);
        FormatPattern(ValueOf(text), pattern,
                      RegionalSymbols{std::u16string(pattern.substr(0, split)), std::u16string(pattern.substr(split, 2))});
    }
    // Raw bit patterns reach NaNs, infinities and subnormals that no text reads as. The top five
    // bits pick places from -2 to 29.
    for (std::size_t at = 0; at + 8 <= bytes.size() && at < 64; at += 8) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, bytes.data() + at, 8);
        if (auto broken = checkValue(std::bit_cast<double>(bits), static_cast<int>(bits >> 59) - 2)) {
            return broken;
        }
    }
    return std::nullopt;
}

} // namespace tallimo

/*
 * Turns doubles into text with the regional decimal and grouping symbols, and reads such text
 * back. Writing takes the shortest fixed digits from to_chars and inserts the symbols. Reading
 * walks the text once and checks where each grouping symbol falls. It then rebuilds a plain form
 * of "-", digits and "." and hands that to from_chars.
 */
#include "model/regional_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tallimo {
namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\u00a0' || c == u'\u202f'; }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

std::u16string RegionalNumberText(double value, const RegionalSymbols& symbols) {
    // Non-finite values go to FigureText, since their to_chars form holds no digits to group.
    if (!std::isfinite(value))
        return FigureText(value);
    // Large enough for the longest fixed form of a double, which is the smallest subnormal with
    // its 324 decimals.
    char digits[400];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    std::string_view text(digits, static_cast<std::size_t>(end - digits));
    std::u16string out;
    if (!text.empty() && text.front() == '-') {
        out += u'-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? text.size() : point;
    for (std::size_t i = 0; i < integerDigits; ++i) {
        // A grouping symbol goes before each digit that has a multiple of three digits after it,
        // so "1234567" gets one before the "2" and one before the "5".
        if (i > 0 && (integerDigits - i) % 3 == 0)
            out += symbols.grouping;
        out += static_cast<char16_t>(text[i]);
    }
    if (point != std::string_view::npos) {
        out += symbols.decimal;
        for (std::size_t i = point + 1; i < text.size(); ++i)
            out += static_cast<char16_t>(text[i]);
    }
    return out;
}

std::optional<double> ReadRegionalNumber(std::u16string_view text, const RegionalSymbols& symbols) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    const bool spaceGroups = symbols.grouping.size() == 1 && isSpace(symbols.grouping.front());
    // The number in the form from_chars reads: "-", digits, ".".
    std::string plain;
    bool point = false;
    bool digit = false;
    // The digits since the start or the last grouping symbol. The first
    // group holds one to three digits and every later one three, so that
    // "12.5" or "12570.500" under a format that groups with "." is no number.
    int groupDigits = 0;
    bool grouped = false;
    const auto groupWhole = [&] { return !grouped || groupDigits == 3; };
    const auto startsGroup = [&](std::u16string_view rest) -> std::size_t {
        if (!symbols.grouping.empty() && rest.starts_with(symbols.grouping))
            return symbols.grouping.size();
        return spaceGroups && isSpace(rest.front()) ? 1 : 0;
    };
    // A "+" is accepted but dropped, because from_chars takes no plus sign.
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        if (text.front() == u'-')
            plain += '-';
        text.remove_prefix(1);
    }
    while (!text.empty()) {
        if (isDigit(text.front())) {
            plain += static_cast<char>(text.front());
            digit = true;
            ++groupDigits;
            text.remove_prefix(1);
        } else if (!point && !symbols.decimal.empty() && text.starts_with(symbols.decimal)) {
            if (!groupWhole())
                return std::nullopt;
            plain += '.';
            point = true;
            text.remove_prefix(symbols.decimal.size());
        } else if (const std::size_t length = point ? 0 : startsGroup(text); length > 0) {
            // With "." grouping and "," decimal, "1.234.567" passes, while a leading symbol (no
            // digits before it) or "1234.567" (four digits before it) fails.
            const bool groupFits = grouped ? groupDigits == 3 : groupDigits >= 1 && groupDigits <= 3;
            if (!groupFits)
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            text.remove_prefix(length);
        } else {
            return std::nullopt;
        }
    }
    // Refuses a text without digits, such as "-", and one ending in a grouping symbol, such as
    // "1.234.".
    if (!digit || (!point && !groupWhole()))
        return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                               std::chars_format::fixed);
    // The rebuilt text must be read whole, with no range error, to a finite value.
    if (error != std::errc() || stop != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tallimo

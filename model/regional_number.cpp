#include "model/regional_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tallimo {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F'; }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Whether text at its start holds the grouping symbol. Regional formats that
// group with a space are typed with any of the spaces.
std::size_t groupingLengthAt(std::u16string_view text, std::u16string_view grouping) {
    if (grouping.empty()) {
        return 0;
    }
    if (grouping.size() == 1 && isBlank(grouping.front())) {
        return !text.empty() && isBlank(text.front()) ? 1 : 0;
    }
    return text.starts_with(grouping) ? grouping.size() : 0;
}

} // namespace

std::optional<double> ReadRegionalAmount(std::u16string_view text, const RegionalSymbols& symbols) {
    text = trimmed(text);
    std::string number;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        if (text.front() == u'-') {
            number += '-';
        }
        text.remove_prefix(1);
    }
    // The integer digits, in groups of three after the first where grouped.
    std::size_t groupDigits = 0;
    std::size_t integerDigits = 0;
    bool grouped = false;
    while (!text.empty()) {
        if (isDigit(text.front())) {
            number += static_cast<char>(text.front());
            ++groupDigits;
            ++integerDigits;
            text.remove_prefix(1);
            continue;
        }
        const std::size_t grouping = groupingLengthAt(text, symbols.grouping);
        if (grouping == 0 || text.starts_with(symbols.decimal)) {
            break;
        }
        if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3)) {
            return std::nullopt;
        }
        grouped = true;
        groupDigits = 0;
        text.remove_prefix(grouping);
    }
    if (grouped && groupDigits != 3) {
        return std::nullopt;
    }
    std::size_t decimals = 0;
    if (!symbols.decimal.empty() && text.starts_with(symbols.decimal)) {
        text.remove_prefix(symbols.decimal.size());
        number += '.';
        while (!text.empty() && isDigit(text.front())) {
            number += static_cast<char>(text.front());
            ++decimals;
            text.remove_prefix(1);
        }
    }
    if (!text.empty() || integerDigits + decimals == 0) {
        return std::nullopt;
    }
    if (integerDigits == 0) {
        number.insert(number.size() - decimals - 1, 1, '0');
    } else if (decimals == 0 && number.ends_with('.')) {
        number.pop_back();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tallimo

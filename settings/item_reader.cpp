/*
 * Splits a settings file's bytes into items and turns items into numbers. next() scans forward to
 * the next comma or LF, drops a CR just before that LF, trims blanks and tabs, and moves position_
 * past the separator. The two number readers each take exactly one item through next(), so an item
 * that fails to parse is still used up. position_ only grows, so each byte is read once.
 */
#include "settings/item_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tallimo {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view item) {
    while (!item.empty() && isBlank(item.front())) {
        item.remove_prefix(1);
    }
    while (!item.empty() && isBlank(item.back())) {
        item.remove_suffix(1);
    }
    return item;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A sign, then one or more decimal digits and nothing else.
std::optional<std::int64_t> wholeNumberOf(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Saturates instead of overflowing: once magnitude passes (max - digit) / 10 it is pinned
        // at max, and the test keeps it there for every later digit. So "99999999999999999999"
        // gives INT64_MAX.
        magnitude = magnitude > (kLargest - digit) / 10 ? kLargest : magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

// Digits with at most one "." among or around them, after an optional "-".
bool isPlainDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digit = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed, so "", "-", "." and "-." are refused, while ".5" and "5." pass
    // on to from_chars.
    return digit;
}

} // namespace

std::optional<std::string_view> ItemReader::next() {
    // A trailing separator yields no empty item: for "a,", the first call returns "a" and sets
    // position_ to 2, the size, so the next call returns nothing.
    if (position_ >= bytes_.size()) {
        return std::nullopt;
    }
    const std::size_t start = position_;
    // Items are a few bytes long, so a plain scan beats a general search.
    std::size_t stop = start;
    while (stop < bytes_.size() && bytes_[stop] != ',' && bytes_[stop] != '\n') {
        ++stop;
    }
    if (stop == bytes_.size()) {
        position_ = bytes_.size();
        return trimmed(bytes_.substr(start));
    }
    position_ = stop + 1;
    std::size_t end = stop;
    // Only a CR directly before LF is dropped: "7\r\n" gives "7". A CR before a comma stays, and
    // trimmed() keeps it because it is not a blank.
    if (bytes_[stop] == '\n' && end > start && bytes_[end - 1] == '\r') {
        --end;
    }
    return trimmed(bytes_.substr(start, end - start));
}

std::optional<std::int64_t> ItemReader::nextWholeNumber() {
    const std::optional<std::string_view> item = next();
    if (!item) {
        return std::nullopt;
    }
    return wholeNumberOf(*item);
}

std::optional<double> ItemReader::nextDecimalNumber() {
    const std::optional<std::string_view> item = next();
    if (!item || !isPlainDecimal(*item)) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = item->data() + item->size();
    const auto [stop, error] = std::from_chars(item->data(), end, value, std::chars_format::fixed);
    // from_chars may stop early or fail on a value out of range. Both cases are refused, so the
    // whole item must be the number.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tallimo

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tallimo {

// Splits the bytes of a settings file into items. An item ends at CR LF, at a
// lone LF, at a comma or at the end of the bytes; the blanks and tabs around
// it are not part of it. A CR that is not followed by LF belongs to the item.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

    // The next item, or nothing when the bytes have ended.
    std::optional<std::string_view> next();

    // The next item as a whole decimal number with an optional sign. Numbers
    // beyond the 64-bit range come back as the nearest end of that range.
    // Nothing when the bytes have ended or the item is not a whole number.
    std::optional<std::int64_t> nextWholeNumber();

    // The next item as a finite decimal number in the program's own form:
    // an optional "-", digits and at most one "." (no grouping, no exponent).
    // Nothing when the bytes have ended or the item is no such number.
    std::optional<double> nextDecimalNumber();

    // How many bytes are left to read.
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace tallimo

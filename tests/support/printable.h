#pragma once

#include <string>
#include <string_view>

namespace tallimo {

// A 16-bit text for a failure message: ASCII as it is, everything else
// (control characters included) as \u{xxxx}.
inline std::string Printable(std::u16string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            continue;
        }
        out += "\\u{";
        for (int shift = 12; shift >= 0; shift -= 4) {
            out += kHex[(c >> shift) & 0xF];
        }
        out += '}';
    }
    return out + "\"";
}

} // namespace tallimo

#include "settings/local_path.h"

namespace tallimo::LocalPath {
namespace {

constexpr char16_t kKeptByteBase = 0xDC00;
constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0.
// Overlong forms, surrogates and values past U+10FFFF are not well-formed.
std::size_t sequenceLength(std::string_view bytes, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || bytes.size() < length) {
        return 0;
    }
    code = lead & (0xFF >> (length + 1)); // the bits after the lead's length bits
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The least code of each length: below it, a shorter form was possible.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    return code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0 : length;
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    // The lead byte: as many high bits set as the sequence has bytes.
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    out += static_cast<char>(((0xFF00 >> (following + 1)) & 0xFF) | (code >> (6 * following)));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    }
}

bool isKeptByte(char16_t unit) { return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF; }

// Walks UTF-16 text: a surrogate pair gives one code, a lone surrogate gives
// itself (marked by being in the surrogate range).
template <typename Visit>
void forEachCode(std::u16string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            visit(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            visit(static_cast<char32_t>(unit));
        }
    }
}

} // namespace

std::u16string FromBytes(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = sequenceLength(bytes, code);
        if (length == 0) {
            out += static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
        } else {
            appendUtf16(out, code);
            bytes.remove_prefix(length);
        }
    }
    return out;
}

std::string ToBytes(std::u16string_view path) {
    std::string out;
    out.reserve(path.size());
    forEachCode(path, [&out](char32_t code) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            if (isKeptByte(static_cast<char16_t>(code))) {
                out += static_cast<char>(code - kKeptByteBase);
            } else {
                appendUtf8(out, kReplacement);
            }
        } else {
            appendUtf8(out, code);
        }
    });
    return out;
}

std::u16string Readable(std::u16string_view path) {
    std::u16string out;
    out.reserve(path.size());
    forEachCode(path, [&out](char32_t code) {
        appendUtf16(out, code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    });
    return out;
}

std::u16string FileNameOf(std::u16string_view path) {
    return std::u16string(path.substr(path.rfind(u'/') + 1)); // npos + 1 is 0
}

} // namespace tallimo::LocalPath

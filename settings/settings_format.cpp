#include "settings/settings_format.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "settings/file_store.h"
#include "settings/item_reader.h"
#include "settings/windows_1252.h"

namespace tallimo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The longest number line: blank, 20 digits, blank, CR LF.
constexpr std::size_t kLongestNumberLine = 24;
// The longest line a character can take: blank, three digits, blank, CR LF.
constexpr std::size_t kLongestCodeLine = 7;

// The largest file the writer makes: every field at the longest text, every
// character on the longest code line.
constexpr std::size_t kLargestSettingsFile =
    kSettingsHeader.size() + kSettingsVersion.size() + 2 * kLineEnd.size() +
    kFieldCount * (kLongestNumberLine + kFieldTextLimit * kLongestCodeLine) + kLongestNumberLine;
static_assert(kLargestSettingsFile <= kSettingsFileLimit,
              "a file that the program writes must be one that it reads");

void appendTextLine(std::string& out, std::string_view text) {
    out += text;
    out += kLineEnd;
}

void appendNumberLine(std::string& out, std::uint64_t value) {
    char line[kLongestNumberLine];
    char* end = line;
    *end++ = ' ';
    end = std::to_chars(end, line + sizeof line, value).ptr;
    *end++ = ' ';
    *end++ = '\r';
    *end++ = '\n';
    out.append(line, end);
}

// The file keeps Off Tax as a number line, 1 checked and 0 clear; the reader
// takes no other number.
std::uint64_t offTaxLineValue(bool checked) { return checked ? 1 : 0; }

std::optional<bool> offTaxFromLineValue(std::int64_t value) {
    if (value != 0 && value != 1) {
        return std::nullopt;
    }
    return value == 1;
}

void appendFieldRecord(std::string& out, std::u16string_view text) {
    appendNumberLine(out, text.size());
    for (const char16_t c : text) {
        appendNumberLine(out, Windows1252CodeOf(c));
    }
}

template <typename TextOf>
std::string encode(TextOf textOf, bool offTax) {
    std::size_t characters = 0;
    for (const Field field : kAllFields) {
        characters += textOf(field).size();
    }
    std::string out;
    out.reserve(kSettingsHeader.size() + kSettingsVersion.size() + 2 * kLineEnd.size() +
                characters * kLongestCodeLine + (kFieldCount + 1) * kLongestNumberLine);
    appendTextLine(out, kSettingsHeader);
    appendTextLine(out, kSettingsVersion);
    for (const Field field : kRecordOrder) {
        appendFieldRecord(out, textOf(field));
    }
    appendNumberLine(out, offTaxLineValue(offTax));
    return out;
}

std::optional<std::u16string> readFieldText(ItemReader& reader) {
    const std::optional<std::int64_t> count = reader.nextWholeNumber();
    if (!count) {
        return std::nullopt;
    }
    std::u16string text;
    if (*count <= 0) {
        return text;
    }
    // Every code takes at least one byte, so a count beyond what is left can
    // only end early; refusing it here spares a huge allocation.
    if (static_cast<std::uint64_t>(*count) > reader.remaining() ||
        static_cast<std::uint64_t>(*count) > kFieldTextLimit) {
        return std::nullopt;
    }
    text.reserve(static_cast<std::size_t>(*count));
    for (std::int64_t i = 0; i < *count; ++i) {
        const std::optional<std::int64_t> code = reader.nextWholeNumber();
        if (!code || *code < 0 || *code > 255) {
            return std::nullopt;
        }
        text += Windows1252CharOf(static_cast<std::uint8_t>(*code));
    }
    return text;
}

} // namespace

SettingsRecord RecordOf(const Calculator& calculator) {
    SettingsRecord record;
    for (const Field field : kAllFields) {
        record.texts[indexOf(field)] = calculator.text(field);
    }
    record.offTax = calculator.offTax();
    return record;
}

std::string EncodeSettings(const SettingsRecord& record) {
    return encode([&](Field field) -> std::u16string_view { return record.texts[indexOf(field)]; },
                  record.offTax);
}

std::string WriteSettings(const Calculator& calculator) {
    return encode([&](Field field) -> std::u16string_view { return calculator.text(field); },
                  calculator.offTax());
}

ReadResult ReadSettings(std::string_view bytes) {
    ReadResult result;
    ItemReader reader(bytes);
    for (const std::string_view expected : {kSettingsHeader, kSettingsVersion}) {
        const std::optional<std::string_view> line = reader.next();
        if (!line) {
            return result;
        }
        if (*line != expected) {
            result.outcome = ReadOutcome::WrongVersion;
            return result;
        }
    }
    SettingsRecord record;
    for (const Field field : kRecordOrder) {
        std::optional<std::u16string> text = readFieldText(reader);
        if (!text) {
            return result;
        }
        record.texts[indexOf(field)] = std::move(*text);
    }
    const std::optional<std::int64_t> offTaxValue = reader.nextWholeNumber();
    const std::optional<bool> offTax = offTaxValue ? offTaxFromLineValue(*offTaxValue) : std::nullopt;
    if (!offTax) {
        return result;
    }
    record.offTax = *offTax;
    result.outcome = ReadOutcome::Loaded;
    result.record = std::move(record);
    return result;
}

void ApplySettings(Calculator& calculator, const SettingsRecord& record) {
    std::array<FieldText, kFieldCount> texts;
    for (std::size_t i = 0; i < kRecordOrder.size(); ++i) {
        const Field field = kRecordOrder[i];
        texts[i] = {field, record.texts[indexOf(field)]};
    }
    calculator.applyLoaded(texts, record.offTax);
}

} // namespace tallimo

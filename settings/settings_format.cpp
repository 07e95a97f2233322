#include "settings/settings_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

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

constexpr char32_t kFirstCodeBeyondTheSet = 256;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The codes of a name in the tables: the 8-bit code of each character the
// set holds, as in a field record, and the code point itself (256 or more)
// of any other, a character beyond U+FFFF on one line. A name with a
// character of neither kind was refused when it was typed (NameCanBeStored);
// should one come here all the same, it is written as "?".
std::vector<std::uint32_t> nameCodesOf(std::u16string_view name) {
    std::vector<std::uint32_t> codes;
    codes.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        if (const std::optional<std::uint8_t> code = Windows1252ExactCodeOf(c)) {
            codes.push_back(*code);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 &&
                   name[i + 1] <= 0xDFFF) {
            codes.push_back(0x10000 + ((c - 0xD800u) << 10) + (name[i + 1] - 0xDC00u));
            ++i;
        } else if (c >= kFirstCodeBeyondTheSet && !isSurrogate(c)) {
            codes.push_back(c);
        } else {
            codes.push_back(Windows1252CodeOf(c));
        }
    }
    return codes;
}

void appendNameRecord(std::string& out, std::u16string_view name) {
    const std::vector<std::uint32_t> codes = nameCodesOf(name);
    appendNumberLine(out, codes.size());
    for (const std::uint32_t code : codes)
        appendNumberLine(out, code);
}

// A decimal number line: "-" or a blank, the shortest digits that read back
// as the same number, with "." as the decimal point whatever the locale.
void appendDecimalLine(std::string& out, double value) {
    // A double's fixed digits run to some 330 characters at most.
    char line[400];
    char* end = line;
    if (!std::signbit(value))
        *end++ = ' ';
    end = std::to_chars(end, line + sizeof line - 3, value, std::chars_format::fixed).ptr;
    *end++ = ' ';
    *end++ = '\r';
    *end++ = '\n';
    out.append(line, end);
}

void appendTaxTables(std::string& out, const TaxTables& tables) {
    if (tables.empty())
        return;
    appendTextLine(out, kTaxTablesMarker);
    appendNumberLine(out, tables.bands.size());
    for (const TaxBand& band : tables.bands) {
        appendDecimalLine(out, band.from);
        appendDecimalLine(out, band.rate);
    }
    appendNumberLine(out, tables.contributions.size());
    for (const Contribution& c : tables.contributions) {
        appendDecimalLine(out, c.rate);
        appendDecimalLine(out, c.from);
        if (c.upTo)
            appendDecimalLine(out, *c.upTo);
        else
            appendTextLine(out, " - ");
        appendNumberLine(out, c.beforeTax ? 1 : 0);
        appendNameRecord(out, c.name);
    }
}

bool anyEmployerRow(const TaxTables& tables) {
    for (const Contribution& c : tables.contributions)
        if (c.employer)
            return true;
    return false;
}

void appendPayTerms(std::string& out, const PayTerms& terms, const TaxTables& tables) {
    if (terms.usual() && !anyEmployerRow(tables))
        return;
    appendTextLine(out, kPayTermsMarker);
    appendDecimalLine(out, terms.paymentsPerYear);
    appendNumberLine(out, terms.extras.size());
    for (const ExtraPayment& extra : terms.extras) {
        appendDecimalLine(out, extra.value);
        appendNumberLine(out, extra.percent ? 1 : 0);
        appendFieldRecord(out, extra.name);
    }
    appendNumberLine(out, tables.contributions.size());
    for (const Contribution& c : tables.contributions)
        appendNumberLine(out, c.employer ? 1 : 0);
}

template <typename TextOf>
std::string encode(TextOf textOf, bool offTax, const TaxTables& tables, const PayTerms& terms) {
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
    appendTaxTables(out, tables);
    appendPayTerms(out, terms, tables);
    return out;
}

// The characters a code line of a record stands for: a field's codes are
// 8-bit; a name's may also be a code point of 256 or more.
enum class Codes { EightBit, AnyCodePoint };

bool appendCharacterOf(std::u16string& text, std::int64_t code, Codes codes) {
    if (code >= 0 && code < static_cast<std::int64_t>(kFirstCodeBeyondTheSet)) {
        text += Windows1252CharOf(static_cast<std::uint8_t>(code));
        return true;
    }
    if (codes == Codes::EightBit || code < 0 || code > static_cast<std::int64_t>(kLastCodePoint) ||
        isSurrogate(static_cast<char32_t>(code)))
        return false;
    if (code < 0x10000) {
        text += static_cast<char16_t>(code);
    } else {
        const auto beyond = static_cast<std::uint32_t>(code - 0x10000);
        text += static_cast<char16_t>(0xD800 + (beyond >> 10));
        text += static_cast<char16_t>(0xDC00 + (beyond & 0x3FF));
    }
    return true;
}

std::optional<std::u16string> readFieldText(ItemReader& reader, Codes codes = Codes::EightBit,
                                            std::size_t limit = kFieldTextLimit) {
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
        static_cast<std::uint64_t>(*count) > limit) {
        return std::nullopt;
    }
    text.reserve(static_cast<std::size_t>(*count));
    for (std::int64_t i = 0; i < *count; ++i) {
        const std::optional<std::int64_t> code = reader.nextWholeNumber();
        if (!code || !appendCharacterOf(text, *code, codes)) {
            return std::nullopt;
        }
    }
    return text;
}

// A count of rows: every row takes bytes, so a count beyond what is left can
// only end early, and one beyond the limit is refused before any row is read.
std::optional<std::size_t> readRowCount(ItemReader& reader) {
    const std::optional<std::int64_t> count = reader.nextWholeNumber();
    if (!count || *count < 0 || static_cast<std::uint64_t>(*count) > reader.remaining() ||
        static_cast<std::uint64_t>(*count) > kMaxTableRows)
        return std::nullopt;
    return static_cast<std::size_t>(*count);
}

std::optional<Contribution> readContribution(ItemReader& reader) {
    Contribution c;
    const std::optional<double> rate = reader.nextDecimalNumber();
    const std::optional<double> from = reader.nextDecimalNumber();
    if (!rate || !from)
        return std::nullopt;
    c.rate = *rate;
    c.from = *from;
    const std::optional<std::string_view> upTo = reader.next();
    if (!upTo)
        return std::nullopt;
    if (*upTo != "-") {
        ItemReader number(*upTo);
        c.upTo = number.nextDecimalNumber();
        if (!c.upTo)
            return std::nullopt;
    }
    const std::optional<std::int64_t> beforeTax = reader.nextWholeNumber();
    if (!beforeTax || (*beforeTax != 0 && *beforeTax != 1))
        return std::nullopt;
    c.beforeTax = *beforeTax == 1;
    // A name past the limit is refused before its codes are read.
    std::optional<std::u16string> name = readFieldText(reader, Codes::AnyCodePoint, kMaxNameLength);
    if (!name)
        return std::nullopt;
    c.name = std::move(*name);
    return c;
}

// The tables behind the marker; nothing when they are damaged or refused.
std::optional<TaxTables> readTaxTables(ItemReader& reader) {
    TaxTables tables;
    const std::optional<std::size_t> bands = readRowCount(reader);
    if (!bands)
        return std::nullopt;
    for (std::size_t i = 0; i < *bands; ++i) {
        const std::optional<double> from = reader.nextDecimalNumber();
        const std::optional<double> rate = reader.nextDecimalNumber();
        if (!from || !rate)
            return std::nullopt;
        tables.bands.push_back({*from, *rate});
    }
    const std::optional<std::size_t> contributions = readRowCount(reader);
    if (!contributions)
        return std::nullopt;
    for (std::size_t i = 0; i < *contributions; ++i) {
        std::optional<Contribution> c = readContribution(reader);
        if (!c)
            return std::nullopt;
        tables.contributions.push_back(std::move(*c));
    }
    return tables;
}

std::optional<bool> readFlag(ItemReader& reader) {
    const std::optional<std::int64_t> flag = reader.nextWholeNumber();
    if (!flag || (*flag != 0 && *flag != 1))
        return std::nullopt;
    return *flag == 1;
}

// The terms behind their marker, and who pays each of the tables'
// contributions; nothing when they are damaged.
std::optional<PayTerms> readPayTerms(ItemReader& reader, TaxTables& tables) {
    PayTerms terms;
    const std::optional<double> payments = reader.nextDecimalNumber();
    const std::optional<std::size_t> extras = readRowCount(reader);
    if (!payments || !extras)
        return std::nullopt;
    terms.paymentsPerYear = *payments;
    for (std::size_t i = 0; i < *extras; ++i) {
        ExtraPayment extra;
        const std::optional<double> value = reader.nextDecimalNumber();
        const std::optional<bool> percent = value ? readFlag(reader) : std::nullopt;
        std::optional<std::u16string> name = percent ? readFieldText(reader) : std::nullopt;
        if (!name)
            return std::nullopt;
        terms.extras.push_back({std::move(*name), *value, *percent});
    }
    const std::optional<std::size_t> contributions = readRowCount(reader);
    if (contributions != tables.contributions.size())
        return std::nullopt;
    for (Contribution& c : tables.contributions) {
        const std::optional<bool> employer = readFlag(reader);
        if (!employer)
            return std::nullopt;
        c.employer = *employer;
    }
    return terms;
}

} // namespace

SettingsRecord RecordOf(const Calculator& calculator) {
    SettingsRecord record;
    for (const Field field : kAllFields) {
        record.texts[indexOf(field)] = calculator.text(field);
    }
    record.offTax = calculator.offTax();
    record.taxTables = calculator.taxTables();
    record.payTerms = calculator.payTerms();
    return record;
}

std::string EncodeSettings(const SettingsRecord& record) {
    return encode([&](Field field) -> std::u16string_view { return record.texts[indexOf(field)]; },
                  record.offTax, record.taxTables, record.payTerms);
}

std::string WriteSettings(const Calculator& calculator) {
    return encode([&](Field field) -> std::u16string_view { return calculator.text(field); },
                  calculator.offTax(), calculator.taxTables(), calculator.payTerms());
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
    std::optional<std::string_view> marker = reader.next();
    if (marker == kTaxTablesMarker) {
        std::optional<TaxTables> tables = readTaxTables(reader);
        if (!tables) {
            return result;
        }
        record.taxTables = std::move(*tables);
        marker = reader.next();
    }
    if (marker == kPayTermsMarker) {
        std::optional<PayTerms> terms = readPayTerms(reader, record.taxTables);
        if (!terms || !CheckPayTerms(*terms).ok()) {
            return result;
        }
        record.payTerms = std::move(*terms);
    }
    // Checked once who pays each contribution is known: the employer's rows
    // do not count toward the hundred.
    if (!CheckTables(record.taxTables).ok()) {
        return result;
    }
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
    calculator.applyLoaded(texts, record.offTax, record.taxTables, record.payTerms);
}

} // namespace tallimo

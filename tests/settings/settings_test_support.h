#pragma once

#include <charconv>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "model/field.h"
#include "settings/settings_format.h"

namespace tallimo {

inline constexpr std::string_view kHeaderLines = "TLM.settings\r\nVersion:001003\r\n";
inline constexpr std::string_view kEmptyRecord = " 0 \r\n";

// The start-up state as WriteSettings wrote it, kept in the source tree.
inline std::string startUpFixture() {
    std::ifstream in(TALLIMO_SETTINGS_TEST_DATA "/startup.tlm", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A number line as the file holds it: blank, digits, blank, CR LF.
inline std::string numberLine(long long value) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return " " + std::string(digits, end) + " \r\n";
}

inline SettingsRecord recordWith(std::initializer_list<std::pair<Field, std::u16string>> texts,
                                 bool offTax = false) {
    SettingsRecord record;
    for (const auto& [field, text] : texts) {
        record.texts[indexOf(field)] = text;
    }
    record.offTax = offTax;
    return record;
}

inline std::string repeated(std::string_view line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += line;
    }
    return out;
}

// A file whose leading records are given and whose other fields are empty,
// ending with the Off Tax line.
inline std::string fileWithRecords(std::string_view leadingRecords, int recordCount,
                                   std::string_view checkLine = " 0 \r\n") {
    return std::string(kHeaderLines) + std::string(leadingRecords) +
           repeated(kEmptyRecord, kFieldCount - recordCount) + std::string(checkLine);
}

} // namespace tallimo

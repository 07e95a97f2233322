/*
 * Tests ReadSettings against three parameterised tables: hand-edited files that must load, files
 * refused as another version, and files refused as damaged. Each case's name becomes its test
 * name. Most cases are kSevenOnly or the start-up fixture with one piece replaced or cut off. A
 * refused file must come back with an empty record, never a partly filled one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "settings/settings_format.h"
#include "settings_test_support.h"

namespace tallimo {
namespace {

// "7" in the first field, every other field empty, Off Tax clear.
const std::string kSevenOnly = fileWithRecords(" 1 \r\n 55 \r\n", 1);

// The cases are built before any test runs, so a mistake in one stops the
// program rather than reading an unchanged file.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first occurrence is replaced, so a case must name text that first stands where it
    // is meant to change.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::logic_error("case text not found: " + std::string(from));
    }
    return text.replace(at, from.size(), to);
}


// kSevenOnly with the count line or the code line of its "7" replaced.
std::string withCount(std::string_view line) { return replaced(kSevenOnly, " 1 \r\n", line); }
std::string withCode(std::string_view line) { return replaced(kSevenOnly, " 55 \r\n", line); }

struct AcceptedCase {
    const char* name;
    std::string file;
    SettingsRecord expected;
};

// Hand-edited files that still read as a complete record.
class HandEditedSettings : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(HandEditedSettings, AreLoaded) {
    const ReadResult read = ReadSettings(GetParam().file);
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(read.record, GetParam().expected);
}

// A lone line feed also ends a line, and a comma also separates items, so a count and its codes
// can share a line. Blanks, tabs, a plus sign and leading zeros are allowed, and "-0" is code 0,
// giving the NUL in "7\0". A count of zero or less, however far below zero, leaves its field
// empty. Whatever follows the Off Tax line is not read, and codes with no Windows-1252 character
// become the control character of the same number.
INSTANTIATE_TEST_SUITE_P(
    Table, HandEditedSettings,
    ::testing::Values(
        AcceptedCase{"AsWritten", kSevenOnly, recordWith({{Field::HoursPerDay, u"7"}})},
        AcceptedCase{"LoneLineFeeds",
                     "TLM.settings\nVersion:001003\n1\n55\n" + repeated("0\n", 18) + "1\n",
                     recordWith({{Field::HoursPerDay, u"7"}}, true)},
        AcceptedCase{"CommasBetweenItems",
                     fileWithRecords("2,55,53\r\n 1, 56 \r\n", 2),
                     recordWith({{Field::HoursPerDay, u"75"}, {Field::DaysPerWeek, u"8"}})},
        AcceptedCase{"TabsBlanksSignsAndLeadingZeros",
                     fileWithRecords("\t+2 \t\r\n  0055\r\n-0\r\n", 1, "\t+1\t\r\n"),
                     recordWith({{Field::HoursPerDay, std::u16string(u"7\0", 2)}}, true)},
        AcceptedCase{"CountOfZeroOrLessIsEmpty",
                     fileWithRecords(" -3 \r\n 1 \r\n 55 \r\n -99999999999999999999999 \r\n", 3),
                     recordWith({{Field::DaysPerWeek, u"7"}})},
        AcceptedCase{"LinesAfterOffTaxAreIgnored", kSevenOnly + "garbage\r\n 999 \r\n\x01\xff",
                     recordWith({{Field::HoursPerDay, u"7"}})},
        AcceptedCase{"LastLineWithoutLineEnd", kSevenOnly.substr(0, kSevenOnly.size() - 2),
                     recordWith({{Field::HoursPerDay, u"7"}})},
        AcceptedCase{"UndefinedCodesAreControlCharacters",
                     fileWithRecords(" 2 \r\n 129 \r\n 157 \r\n", 1),
                     recordWith({{Field::HoursPerDay, u"\u0081\u009D"}})}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string file;
};

class WrongVersionSettings : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WrongVersionSettings, AreRefusedAsWrongVersion) {
    const ReadResult read = ReadSettings(GetParam().file);
    EXPECT_EQ(read.outcome, ReadOutcome::WrongVersion);
    EXPECT_EQ(read.record, SettingsRecord{});
}

// The header and "Version:" are compared case-sensitively, and the version must match exactly,
// older and newer alike being refused. A byte order mark or a blank line before the header, or a
// lone carriage return after it, makes the first line something other than the header. That counts
// as another version rather than damage.
INSTANTIATE_TEST_SUITE_P(
    Table, WrongVersionSettings,
    ::testing::Values(
        RefusedCase{"HeaderInOtherCase", replaced(kSevenOnly, "TLM.settings", "TLM.Settings")},
        RefusedCase{"VersionInOtherCase", replaced(kSevenOnly, "Version:", "VERSION:")},
        RefusedCase{"OlderVersion", replaced(kSevenOnly, "001003", "001002")},
        RefusedCase{"NewerVersion", replaced(kSevenOnly, "001003", "001004")},
        RefusedCase{"VersionMissing", replaced(kSevenOnly, "Version:001003\r\n", "")},
        RefusedCase{"ByteOrderMarkBeforeHeader", "\xEF\xBB\xBF" + kSevenOnly},
        RefusedCase{"LoneCarriageReturnsAreNoLineEnds", replaced(kSevenOnly, "settings\r\n", "settings\r")},
        RefusedCase{"OtherTextFile", "Hello,\r\nworld\r\n"},
        RefusedCase{"BlankFirstLine", "\r\n" + kSevenOnly},
        // The version is tested only after the header.
        RefusedCase{"OnlyAWrongHeader", "TLM.settings2"}),
    [](const auto& info) { return std::string(info.param.name); });

class DamagedSettings : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(DamagedSettings, AreRefusedAsDamaged) {
    const ReadResult read = ReadSettings(GetParam().file);
    EXPECT_EQ(read.outcome, ReadOutcome::Damaged);
    EXPECT_EQ(read.record, SettingsRecord{});
}

// The start-up fixture, cut at offsets counted from the end of the header lines.
const std::string kFixture = startUpFixture();

// A file that ends anywhere before its Off Tax line is damaged, even right after the header, while
// a different second line is a wrong version. A positive count too large for a number, or larger
// than the lines left, is damaged, unlike a negative one. Counts and codes must be whole decimal
// numbers, codes run from 0 to 255, and Off Tax must be exactly 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSettings,
    ::testing::Values(
        RefusedCase{"EmptyFile", ""},
        RefusedCase{"HeaderOnly", "TLM.settings\r\n"},
        RefusedCase{"NoRecords", std::string(kHeaderLines)},
        RefusedCase{"CutInsideTheFirstCount", kFixture.substr(0, kHeaderLines.size() + 2)},
        RefusedCase{"CutAfterTheFirstCount", kFixture.substr(0, kHeaderLines.size() + 5)},
        RefusedCase{"CutInTheMiddle", kFixture.substr(0, kFixture.size() / 2)},
        RefusedCase{"CutBeforeOffTax", kFixture.substr(0, kFixture.size() - 5)},
        RefusedCase{"CutInsideOffTax", kSevenOnly.substr(0, kSevenOnly.size() - 4)},
        RefusedCase{"HugeCount", withCount(" 99999999999999999999999 \r\n")},
        RefusedCase{"CountBeyondTheFile", withCount(" 1000 \r\n")},
        // The code line of "7" is then read as the next count, and the file ends early.
        RefusedCase{"NegativeCountBeforeCodes", withCount(" -1 \r\n")},
        RefusedCase{"CountWithFraction", withCount(" 1.0 \r\n")},
        RefusedCase{"CodeWithFraction", withCode(" 55.5 \r\n")},
        RefusedCase{"CodeWithExponent", withCode(" 5E1 \r\n")},
        RefusedCase{"CodeInHex", withCode(" 0x37 \r\n")},
        RefusedCase{"CodeWithInnerBlank", withCode(" 5 5 \r\n")},
        RefusedCase{"SignWithoutDigits", withCode(" - \r\n")},
        RefusedCase{"EmptyItemForACode", withCode("\r\n")},
        RefusedCase{"Code256", withCode(" 256 \r\n")},
        RefusedCase{"NegativeCode", withCode(" -1 \r\n")},
        RefusedCase{"OffTaxIsTwo", fileWithRecords("", 0, " 2 \r\n")},
        RefusedCase{"OffTaxIsMinusOne", fileWithRecords("", 0, " -1 \r\n")},
        RefusedCase{"OffTaxIsAWord", fileWithRecords("", 0, "True\r\n")},
        RefusedCase{"BinaryGarbage",
                    std::string(kHeaderLines) + std::string("\x00\x9c\xff\x13\x07\x80\x01", 7)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo

/*
 * Checks how RegionalNumberText writes a double and how ReadRegionalNumber reads one, under a
 * decimal symbol and a grouping symbol given as a RegionalSymbols pair. Writing uses the shortest
 * digits, grouped in threes, and must read back as the same value. Reading accepts the regional
 * form only: surrounding blanks, an optional sign, and groups of exactly three digits. Anything
 * else reads as std::nullopt.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/regional_number.h"

namespace tallimo {
namespace {

// The first member is the decimal symbol and the second is the grouping symbol.
const RegionalSymbols kEnglish{u".", u","};
const RegionalSymbols kGerman{u",", u"."};
// The French grouping symbol is the narrow no-break space, U+202F.
const RegionalSymbols kFrench{u",", u"\u202f"};

struct TextCase {
    double value;
    const RegionalSymbols& symbols;
    std::u16string_view text;
};

// 40.125 is written with three decimals and 0.1 as "0.1": the digits are the shortest that give
// back the double, not a fixed count.
TEST(RegionalNumberTest, WritesShortestDigitsGroupedInThrees) {
    const TextCase cases[] = {
        {12570, kEnglish, u"12,570"},   {1234567.25, kGerman, u"1.234.567,25"},
        {0.1, kEnglish, u"0.1"},        {-50270.5, kFrench, u"-50\u202f270,5"},
        {100, kEnglish, u"100"},        {40.125, kGerman, u"40,125"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(RegionalNumberText(c.value, c.symbols), c.text) << c.value;
        // What the window writes, it reads back as the same number.
        EXPECT_EQ(ReadRegionalNumber(c.text, c.symbols), c.value);
    }
}

struct ReadCase {
    std::u16string_view text;
    const RegionalSymbols& symbols;
    std::optional<double> value;
};

// Once a grouping symbol appears, every group after the first must have three digits and the first
// one to three. "12570.500" under German symbols fails on its five-digit first group. A text that
// reads only partly yields std::nullopt.
TEST(RegionalNumberTest, ReadsTheRegionalFormOnly) {
    const ReadCase cases[] = {
        {u" 12570 ", kEnglish, 12570},
        {u"12,570.5", kEnglish, 12570.5},
        {u"12.570,5", kGerman, 12570.5},
        {u"12 570,5", kFrench, 12570.5}, // a blank for the narrow space
        {u",5", kGerman, 0.5},
        {u"1.234.567", kGerman, 1234567},
        {u"12.5", kGerman, std::nullopt}, // "." groups, and a group has three digits
        {u"12,5", kEnglish, std::nullopt},
        {u"1,2345", kEnglish, std::nullopt},
        {u"12570.500", kGerman, std::nullopt}, // a first group of five digits
        {u".500", kGerman, std::nullopt},
        {u"-1.000", kGerman, -1000},
        {u"1,234,56.5", kEnglish, std::nullopt},
        {u"", kEnglish, std::nullopt},
        {u"-", kEnglish, std::nullopt},
        {u"1.2.3", kEnglish, std::nullopt},
        {u"12,570.5", kGerman, std::nullopt}, // a second decimal symbol
        {u"1e5", kEnglish, std::nullopt},
        {u"abc", kEnglish, std::nullopt},
        {u"5%", kEnglish, std::nullopt},
        {u"--5", kEnglish, std::nullopt},
        {u"1.5,3", kEnglish, std::nullopt}, // grouping after the point
    };
    for (const ReadCase& c : cases) {
        // The text is narrowed to a std::string only for the failure message.
        EXPECT_EQ(ReadRegionalNumber(c.text, c.symbols), c.value)
            << std::string(c.text.begin(), c.text.end());
    }
}

struct AmountCase {
    const RegionalSymbols* symbols;
    std::u16string_view text;
    std::optional<double> value;
};

// Grouping is optional: "3000,50" reads like "3.000,50". For French symbols a plain blank and
// U+00A0 both stand for the narrow space.
TEST(ReadRegionalNumberAmountTest, ReadsAmountsAsTheRegionalFormatWritesThem) {
    const AmountCase cases[] = {
        {&kEnglish, u"3000", 3000},        {&kEnglish, u"3,000.50", 3000.5},
        {&kEnglish, u"3000.50", 3000.5},   {&kEnglish, u" 1,234,567.8 ", 1234567.8},
        {&kEnglish, u".5", 0.5},           {&kEnglish, u"5.", 5},
        {&kEnglish, u"-2,500", -2500},     {&kEnglish, u"+7", 7},
        {&kGerman, u"3.000,50", 3000.5},   {&kGerman, u"3000,50", 3000.5},
        {&kGerman, u"3.000", 3000},        {&kGerman, u"12.345.678", 12345678},
        {&kFrench, u"3\u202f000,50", 3000.5}, {&kFrench, u"3 000,50", 3000.5},
        {&kFrench, u"3\u00A0000", 3000},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ReadRegionalNumber(c.text, *c.symbols), c.value);
    }
}

// Text that is not an amount in the regional format reads as nothing, never
// as 0 or as the number it begins with.
TEST(ReadRegionalNumberAmountTest, ReadsNothingFromTextThatIsNoAmount) {
    const AmountCase cases[] = {
        {&kEnglish, u"", {}},          {&kEnglish, u"abc", {}},      {&kEnglish, u"12abc", {}},
        {&kEnglish, u"-", {}},         {&kEnglish, u".", {}},        {&kEnglish, u"1.2.3", {}},
        {&kEnglish, u"3,00", {}},      {&kEnglish, u"3,0000", {}},   {&kEnglish, u"1234,567", {}},
        {&kEnglish, u",300", {}},      {&kEnglish, u"300,", {}},     {&kEnglish, u"1.5E3", {}},
        {&kEnglish, u"3,000.5,0", {}}, {&kEnglish, u"1e999", {}},    {&kEnglish, u"- 5", {}},
        // The point is the German grouping symbol: "3.0" is no grouping of three.
        {&kGerman, u"3.0", {}},        {&kGerman, u"3,000.50", {}},  {&kGerman, u"3.000.5", {}},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ReadRegionalNumber(c.text, *c.symbols), c.value);
    }
}

} // namespace
} // namespace tallimo

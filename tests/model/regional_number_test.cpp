#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/regional_number.h"

namespace tallimo {
namespace {

const RegionalSymbols kEnglish{u".", u","};
const RegionalSymbols kGerman{u",", u"."};
const RegionalSymbols kFrench{u",", u"\u202F"};

struct AmountCase {
    const RegionalSymbols* symbols;
    std::u16string_view text;
    std::optional<double> value;
};

TEST(ReadRegionalAmountTest, ReadsAmountsAsTheRegionalFormatWritesThem) {
    const AmountCase cases[] = {
        {&kEnglish, u"3000", 3000},        {&kEnglish, u"3,000.50", 3000.5},
        {&kEnglish, u"3000.50", 3000.5},   {&kEnglish, u" 1,234,567.8 ", 1234567.8},
        {&kEnglish, u".5", 0.5},           {&kEnglish, u"5.", 5},
        {&kEnglish, u"-2,500", -2500},     {&kEnglish, u"+7", 7},
        {&kGerman, u"3.000,50", 3000.5},   {&kGerman, u"3000,50", 3000.5},
        {&kGerman, u"3.000", 3000},        {&kGerman, u"12.345.678", 12345678},
        {&kFrench, u"3\u202F000,50", 3000.5}, {&kFrench, u"3 000,50", 3000.5},
        {&kFrench, u"3\u00A0000", 3000},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ReadRegionalAmount(c.text, *c.symbols), c.value);
    }
}

// Text that is not an amount in the regional format reads as nothing, never
// as 0 or as the number it begins with.
TEST(ReadRegionalAmountTest, ReadsNothingFromTextThatIsNoAmount) {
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
        EXPECT_EQ(ReadRegionalAmount(c.text, *c.symbols), c.value);
    }
}

} // namespace
} // namespace tallimo

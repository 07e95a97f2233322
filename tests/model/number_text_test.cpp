/*
 * Checks the number text routines. ValueOf reads the number a UTF-16 text begins with. FigureText
 * writes a double with fifteen significant digits. RoundTo rounds half to even on that
 * fifteen-digit text. FormatPattern writes a figure by a pattern with the regional decimal and
 * group symbols. Every expected value is compared exactly, not within a tolerance, and FigureText
 * and ValueOf are also checked as a pair: text written, read back and written again must not
 * change.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "model/number_text.h"

namespace tallimo {
namespace {

// Positive infinity, both as the reading expected for numbers too large for a double and as an
// input that must show as Overflow.
const double kInf = std::numeric_limits<double>::infinity();

struct ValueCase {
    std::u16string_view text;
    double value;
};

TEST(ValueOfTest, ReadsTheNumberATextBeginsWith) {
    // Blanks, tabs and line feeds inside a number are skipped ("1 2 3" gives 123, "- 5" gives -5).
    // A comma, a second point, a carriage return, a no-break space, a full-width digit or a NUL
    // ends the number. A text with no digit before the stop, such as "" or "-.", reads as 0, and
    // "72.800,00" stops at the comma with 72.8.
    const ValueCase cases[] = {
        {u"", 0},         {u"abc", 0},       {u"-", 0},          {u".", 0},
        {u"+", 0},        {u"-.", 0},        {u" 7", 7},         {u"1 2 3", 123},
        {u"12abc", 12},   {u"7,5", 7},       {u"1.2.3", 1.2},    {u".5", 0.5},
        {u"5.", 5},       {u"-2.5", -2.5},   {u"+4", 4},         {u"1.5E3", 1500},
        {u"1.5e3", 1500}, {u"2E-2", 0.02},   {u"2e+2", 200},     {u"30%", 30},
        {u"\t4\n2", 42},  {u"- 5", -5},      {u"1 E 2", 100},    {u"007", 7},
        {u"0.001", 0.001}, {u"72.800,00", 72.8}, {u"6066,67", 6066},
        // No hexadecimal or octal prefixes and no "D" exponent.
        {u"0x10", 0},     {u"&H10", 0},      {u"&O17", 0},       {u"1D3", 1},
        {u"1d3", 1},
        // An exponent letter without a digit after it ends the number.
        {u"1E", 1},       {u"1E+", 1},       {u"1e-", 1},        {u"1Ex", 1},
        {u".e5", 0},      {u"5.e2", 500},
        // Carriage returns and other characters stop the reading.
        {u"7\r\n8", 7},   {u"\u00A07", 0},   {u"\uFF17", 0},     {std::u16string_view(u"4\0" u"2", 3), 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueOf(c.text), c.value) << "text: " << std::string(c.text.begin(), c.text.end());
}

TEST(ValueOfTest, ReadsDecimalTextsToTheNearestDouble) {
    // Equality, not nearness: each text must give the very double its C++ literal gives, up to the
    // largest finite double and the smallest subnormal.
    EXPECT_EQ(ValueOf(u"0.1"), 0.1);
    EXPECT_EQ(ValueOf(u"6066.67"), 6066.67);
    EXPECT_EQ(ValueOf(u"42.86"), 42.86);
    EXPECT_EQ(ValueOf(u"1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(ValueOf(u"4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(ValueOfTest, NumbersBeyondTheRangeOfADoubleReadAsInfinityOrZero) {
    // Out-of-range results become a signed infinity or zero. A twenty-digit exponent lies beyond
    // the 64-bit integer range and must still read this way.
    EXPECT_EQ(ValueOf(u"1E400"), kInf);
    EXPECT_EQ(ValueOf(u"-1E400"), -kInf);
    EXPECT_EQ(ValueOf(u"1E99999999999999999999"), kInf);
    EXPECT_EQ(ValueOf(u"1E-400"), 0);
    EXPECT_EQ(ValueOf(u"1E-99999999999999999999"), 0);
}

TEST(ValueOfTest, LongTextsAreReadWhole) {
    // A megabyte of digits: the magnitude counts every digit, the value is
    // rounded correctly although only the leading digits are kept.
    std::u16string ones(1 << 20, u'1');
    // 2^20 ones make a number of 1,048,576 digits, far past the largest double near 1.8e308.
    EXPECT_EQ(ValueOf(ones), kInf);
    std::u16string fraction = u"0." + std::u16string(1 << 20, u'0') + u"5";
    // The 5 stands 2^20 + 1 places after the point, far below the smallest subnormal.
    EXPECT_EQ(ValueOf(fraction), 0);
    std::u16string longHalf = u"0.5" + std::u16string(1 << 20, u'0') + u"1";
    EXPECT_EQ(ValueOf(longHalf), 0.5);
    // 2^53 + 1 followed by many zeros and a final 1: rounds up, not to even.
    std::u16string justAbove = u"9007199254740993." + std::u16string(5000, u'0') + u"1";
    EXPECT_EQ(ValueOf(justAbove), 9007199254740994.0);
    std::u16string exactTie = u"9007199254740993." + std::u16string(5000, u'0');
    // Without the trailing 1 the text lies exactly halfway between 2^53 and 2^53 + 2, and the tie
    // goes to the even mantissa, 2^53.
    EXPECT_EQ(ValueOf(exactTie), 9007199254740992.0);
    std::u16string blanks(1 << 20, u' ');
    EXPECT_EQ(ValueOf(blanks + u"12"), 12);
}

TEST(ValueOfTest, TheExponentCountsInFullBesideTheDigitsPosition) {
    // A huge exponent that the digits' position takes back must not be cut
    // short before the two are added.
    const std::u16string zeros(999'990, u'0');
    // The 1 sits at 10^-999,991, and e1500000 lifts it to 10^500,009, which is infinity.
    EXPECT_EQ(ValueOf(u"0." + zeros + u"1e1500000"), kInf);
    // 10^999,990 taken down by 10^1,500,000 leaves 10^-500,010, which reads as zero.
    EXPECT_EQ(ValueOf(u"1" + zeros + u"e-1500000"), 0);
    // 10^-1,000,000 times 10^1,000,005.
    EXPECT_EQ(ValueOf(u"0." + std::u16string(999'999, u'0') + u"1e1000005"), 1e5);
    EXPECT_EQ(ValueOf(u"-1" + std::u16string(1'000'004, u'0') + u"e-1000000"), -1e4);
    EXPECT_EQ(ValueOf(u"1" + zeros + u"e-99999999999999999999"), 0);
    EXPECT_EQ(ValueOf(u"0." + zeros + u"1e99999999999999999999"), kInf);
}

TEST(ValueOfTest, AnyCharacterIsHarmless) {
    // A surrogate pair, a lone high surrogate, a NUL, U+FFFF and a control code: none of them
    // starts a number.
    std::u16string odd = u"\xD800\xDFFF\xD800";
    odd.push_back(u'\0');
    odd += u"\xFFFF\x0001";
    EXPECT_EQ(ValueOf(odd), 0);
    EXPECT_EQ(ValueOf(u"3\xD800"), 3);
}

struct FigureTextCase {
    double value;
    std::u16string_view text;
};

TEST(FigureTextTest, WritesFifteenSignificantDigitsWithASignForNegatives) {
    // There is no zero before the point (".25"), and negative zero shows as "0". A signed exponent
    // of at least two digits is used once the rounded value reaches 1E+15 or drops below .0001.
    // 999999999999999.9 rounds up to 10^15 in fifteen digits and so shows as "1E+15".
    const FigureTextCase cases[] = {
        {1400, u"1400"},
        {6066.67, u"6066.67"},
        {0, u"0"},
        {-0.0, u"0"},
        {0.25, u".25"},
        {-100, u"-100"},
        {-0.5, u"-.5"},
        {1.0 / 3, u".333333333333333"},
        {2.0 / 3, u".666666666666667"},
        {999999999999999, u"999999999999999"},
        {1e15, u"1E+15"},
        {1234567890123456, u"1.23456789012346E+15"},
        {999999999999999.9, u"1E+15"},
        {0.0001, u".0001"},
        {0.00001, u"1E-05"},
        {0.000123, u".000123"},
        {0.0000123, u"1.23E-05"},
        {-0.00001, u"-1E-05"},
        {1e100, u"1E+100"},
        {1.5e-300, u"1.5E-300"},
        {78005.2, u"78005.2"},
        {42.86, u"42.86"},
        {0.1 + 0.2, u".3"},
        {1500.1, u"1500.1"},
        {100, u"100"},
        {1e14, u"100000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FigureText(c.value), c.text) << "value: " << c.value;
}

TEST(FigureTextTest, NonFiniteValuesShowAsOverflow) {
    EXPECT_EQ(FigureText(kInf), u"Overflow");
    EXPECT_EQ(FigureText(-kInf), u"Overflow");
    EXPECT_EQ(FigureText(std::nan("")), u"Overflow");
}

TEST(FigureTextTest, ReadsBackToTheSameFifteenDigits) {
    // Whatever FigureText writes, ValueOf reads back to a value whose text is the same.
    const double values[] = {1.0 / 3, 2.0 / 7, 6066.666666666667, 1e-5 / 3, 123456.789e200,
                             -98765.4321e-200, 0.0001, 5e-324, 1.7e308};
    for (double v : values) {
        const std::u16string text = FigureText(v);
        // The values reach from the subnormal 5e-324 to 1.7e308, so the round trip is checked at
        // both ends of the range.
        EXPECT_EQ(FigureText(ValueOf(text)), text) << v;
    }
}

struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST(RoundToTest, RoundsHalfToEvenByTheFifteenDigitText) {
    // Ties are judged on the fifteen-digit text, not the binary value. 2.675 is stored just below
    // 2.675, yet its text is a tie and goes to the even 2.68. 1.005 goes to 1.00, 9.995 carries to
    // 10, and 0.005 ends at 0.
    const RoundCase cases[] = {
        {0.125, 2, 0.12},     {0.375, 2, 0.38},     {2.5, 0, 2},         {3.5, 0, 4},
        {-2.5, 0, -2},        {-3.5, 0, -4},        {0.5, 0, 0},         {1.5, 0, 2},
        {2.675, 2, 2.68},     {1.005, 2, 1.00},     {7.875, 2, 7.88},    {1.125, 2, 1.12},
        {137.083333333, 2, 137.08}, {42.857142857142854, 2, 42.86},
        {1000.4, 0, 1000},    {1000.6, 0, 1001},    {0.4, 0, 0},         {-0.004, 2, 0},
        {0.005, 2, 0},        {0.015, 2, 0.02},     {0.0051, 2, 0.01},   {9.995, 2, 10},
        {99.5, 0, 100},       {0.1 + 0.2, 2, 0.3},  {1e-20, 2, 0},       {6066.666666666667, 2, 6066.67},
        {1234567890123.4567, 2, 1234567890123.46},  {12345678901234.567, 2, 12345678901234.6},
        {1e300, 2, 1e300},    {-72800, 2, -72800},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTo(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

struct LargeFigureCase {
    double x;
    double rounded;           // RoundTo(x, 2): the 15-digit text
    std::u16string_view grouped;
};

// From 10^12 up the 15-digit text ends before the cents, and the figure is
// that text: the digits past the fifteenth significant one are zeros.
TEST(NumberTextTest, LargeFiguresRoundAndShowTheirFifteenDigitText) {
    const RegionalSymbols english{u".", u","};
    // The fifteenth significant digit of 12345678901234.567 is its tenths digit, so RoundTo keeps
    // 12345678901234.6 and the pattern pads it to .60.
    const LargeFigureCase cases[] = {
        {123456789012.34567, 123456789012.35, u"123,456,789,012.35"},
        {1234567890123.4567, 1234567890123.46, u"1,234,567,890,123.46"},
        {12345678901234.567, 12345678901234.6, u"12,345,678,901,234.60"},
        {-235843452889626.91, -235843452889627.0, u"-235,843,452,889,627.00"},
        {123456789012345.67, 123456789012346.0, u"123,456,789,012,346.00"},
        {1234567890123456.7, 1234567890123460.0, u"1,234,567,890,123,460.00"},
        {12345678901234567.0, 12345678901234600.0, u"12,345,678,901,234,600.00"},
        {-98765432109876543.0, -98765432109876500.0, u"-98,765,432,109,876,500.00"},
        {123456789012345678.0, 123456789012346000.0, u"123,456,789,012,346,000.00"},
        // A tie in the 15-digit text at the cents: even for RoundTo, away
        // from zero for FormatPattern.
        {123456789012.125, 123456789012.12, u"123,456,789,012.13"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTo(c.x, 2), c.rounded) << c.x;
        EXPECT_EQ(FormatPattern(c.x, kPatternGrouped, english), c.grouped) << c.x;
        // The "0.00" pattern must give the grouped text with its separators taken out.
        std::u16string ungrouped(c.grouped);
        std::erase(ungrouped, u',');
        EXPECT_EQ(FormatPattern(c.x, u"0.00", english), ungrouped) << c.x;
    }
    // Whole numbers keep the 15-digit text as well.
    EXPECT_EQ(RoundTo(12345678901234567.0, 0), 12345678901234600.0);
    // Asking for more decimals than the fifteen-digit text has leaves the value as it is.
    EXPECT_EQ(RoundTo(0.1, 30), 0.1);
}

TEST(RoundToTest, NonFiniteValuesComeBackUnchanged) {
    EXPECT_EQ(RoundTo(kInf, 2), kInf);
    EXPECT_EQ(RoundTo(-kInf, 0), -kInf);
    EXPECT_TRUE(std::isnan(RoundTo(std::nan(""), 2)));
}

struct PatternCase {
    double x;
    std::u16string_view zeros;
    std::u16string_view grouped;
};

TEST(FormatPatternTest, WritesBothPatternsWithPointAndComma) {
    const RegionalSymbols english{u".", u","};
    // The zeros pattern pads the whole part to four digits and never groups. Both patterns keep
    // two decimals and round ties away from zero (-0.125 gives -.13). A negative value that rounds
    // to zero loses its sign, and 999.995 carries into a fourth integer digit.
    const PatternCase cases[] = {
        {35, u"0035.00", u"35.00"},
        {137.08333333333334, u"0137.08", u"137.08"},
        {0, u"0000.00", u"0.00"},
        {0.5, u"0000.50", u"0.50"},
        {0.125, u"0000.13", u"0.13"},
        {-0.125, u"-0000.13", u"-0.13"},
        {12345.6, u"12345.60", u"12,345.60"},
        {72800, u"72800.00", u"72,800.00"},
        {1234567.891, u"1234567.89", u"1,234,567.89"},
        {-175, u"-0175.00", u"-175.00"},
        {-21840, u"-21840.00", u"-21,840.00"},
        {1.005, u"0001.01", u"1.01"},
        {2.675, u"0002.68", u"2.68"},
        {-0.004, u"0000.00", u"0.00"},
        {-0.0, u"0000.00", u"0.00"},
        {999.995, u"1000.00", u"1,000.00"},
        {123456789012.345, u"123456789012.35", u"123,456,789,012.35"},
        {1e18, u"1000000000000000000.00", u"1,000,000,000,000,000,000.00"},
        {2.4807692307692308, u"0002.48", u"2.48"},
        {10.75, u"0010.75", u"10.75"},
        {108.33333333333333, u"0108.33", u"108.33"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.x, kPatternZeros, english), c.zeros) << c.x;
        EXPECT_EQ(FormatPattern(c.x, kPatternGrouped, english), c.grouped) << c.x;
    }
}

TEST(FormatPatternTest, UsesTheRegionalSymbols) {
    // The first symbol is the decimal one and the second the group one; a narrow no-break space
    // works as a group symbol too.
    const RegionalSymbols german{u",", u"."};
    EXPECT_EQ(FormatPattern(72800, kPatternGrouped, german), u"72.800,00");
    EXPECT_EQ(FormatPattern(72800, kPatternZeros, german), u"72800,00");
    EXPECT_EQ(FormatPattern(1234567.891, kPatternGrouped, german), u"1.234.567,89");
    EXPECT_EQ(FormatPattern(-0.5, kPatternZeros, german), u"-0000,50");
    const RegionalSymbols french{u",", u"\u202F"};
    EXPECT_EQ(FormatPattern(50960, kPatternGrouped, french), u"50\u202F960,00");
    // FigureText keeps "." whatever the regional symbols.
    EXPECT_EQ(FigureText(72800), u"72800");
}

TEST(FormatPatternTest, NonFiniteValuesShowAsOverflow) {
    const RegionalSymbols english;
    EXPECT_EQ(FormatPattern(kInf, kPatternGrouped, english), u"Overflow");
    EXPECT_EQ(FormatPattern(-kInf, kPatternZeros, english), u"Overflow");
    EXPECT_EQ(FormatPattern(std::nan(""), kPatternZeros, english), u"Overflow");
    // The largest double is written out in full.
    const std::u16string max = FormatPattern(std::numeric_limits<double>::max(), kPatternZeros, english);
    // 309 integer digits, the point and two decimals: the zeros pattern prints the largest double
    // without an exponent.
    EXPECT_EQ(max.size(), 309u + 3u);
    EXPECT_EQ(max.substr(0, 6), u"179769");
}

TEST(NumberTextTest, RoundToAndFormatPatternDifferOnlyInTheirTieRule) {
    // 0.125 is exact in binary, so both routines see the same tie: RoundTo takes it to the even
    // 0.12, FormatPattern away from zero to .13.
    EXPECT_EQ(RoundTo(0.125, 2), 0.12);
    EXPECT_EQ(FormatPattern(0.125, kPatternZeros, RegionalSymbols{}), u"0000.13");
}

} // namespace
} // namespace tallimo

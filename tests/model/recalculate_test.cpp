/*
 * Checks what Recalculate writes into the statistics, after-saving, salary and title texts of a
 * started Calculator, and the figures it keeps in its state. The RecalculateTest fixture runs
 * startUp and then keeps a Calculator::UpdatingHold, so each test assigns raw texts and calls
 * recalculate itself. Each case is traced from the start-up inputs: 7 hours a day, 5 days a week,
 * 52 weeks with 47 of them worked, 40 an hour and a 30 % tax rate. Parameterised tables vary one
 * input at a time and compare only the lines they list. Further tests cover Off Tax, the title
 * mark, regional symbols and overflow.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model_test_support.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

// The statistics text, line by line; "" stands for the empty line.
std::u16string statText(std::initializer_list<std::u16string_view> lines) {
    // Each line, the last one included, ends in CRLF, so an empty entry adds a bare CRLF.
    std::u16string out;
    for (auto l : lines) {
        out += l;
        out += u"\r\n";
    }
    return out;
}

// A calculator after start-up whose pay and saving handlers and Off Tax's
// click handler are held off, so that a test can set raw input
// texts and run Recalculate on exactly them.
class RecalculateTest : public ::testing::Test {
protected:
    // startUp runs before the hold is taken, so the start-up texts are filled in by the
    // calculator's own handlers.
    RecalculateTest() {
        calc.startUp();
        hold.emplace(calc);
    }
    // Assigns the text through the calculator as if it were typed; fields whose handlers are not
    // held may recalculate at once.
    void set(Field f, std::u16string_view text) { calc.assign(f, text); }
    const std::u16string& operator[](Field f) const { return calc.text(f); }
    std::u16string statLine(int index) const {
        // The n-th line (0-based) of the statistics text.
        const std::u16string& t = calc.text(Field::Statistics);
        // Skips one CRLF pair per earlier line; the +2 steps over both characters of the pair.
        std::size_t start = 0;
        for (int i = 0; i < index; ++i)
            start = t.find(u"\r\n", start) + 2;
        // The last line also ends in CRLF, so its end is found the same way as every other line's.
        return t.substr(start, t.find(u"\r\n", start) - start);
    }
    Calculator calc;
    // Declared after calc, so the hold is destroyed before the calculator it holds.
    std::optional<Calculator::UpdatingHold> hold;
};

// 35 working hours a week is 7 × 5; the yearly 1645 is 35 × 47 net weeks and the monthly 137.08 is
// 1645 / 12. The 17 free hours a day are 24 − 7, and the 129 free days a year are 364 − 235 worked
// days.
TEST_F(RecalculateTest, StartUpInputsGiveTheWorkedExample) {
    calc.recalculate();
    EXPECT_EQ(calc.text(Field::Statistics), statText({
                  u"Working HOURS per week: 0035.00 ",
                  u"Working HOURS per month: 0137.08 ",
                  u"Working HOURS per year: 1645.00 ",
                  u"Working DAYS per month: 0019.58 ",
                  u"Working DAYS per year: 0235.00 ",
                  u"Working WEEKS per year: 0047.00 ",
                  u"",
                  u"Free HOURS per day: 0017.00 ",
                  u"Free HOURS per week: 0133.00 ",
                  u"Free DAYS per week: 0002.48 ",
                  u"Free DAYS per month: 0010.75 ",
                  u"Free DAYS per year: 0129.00 ",
                  u"Holidays per month: 0002.08 ",
              }));
    const StateValues& s = calc.state();
    // Exact equality with 151.67 and 6066.67 means the state keeps these figures already rounded
    // to cents rather than 1820 / 12 or 72800 / 12.
    const std::pair<double, double> values[] = {
        {s.hoursPerWeek, 35},     {s.hoursPerMonth, 151.67}, {s.hoursPerYear, 1820},
        {s.daysPerMonth, 21.67},  {s.daysPerYear, 260},      {s.weeksPerYear, 52},
        {s.netWeeks, 47},         {s.payPerHour, 40},        {s.payPerDay, 280},
        {s.payPerWeek, 1400},     {s.payPerMonth, 6066.67},  {s.payPerYear, 72800},
        {s.freeDaysPerYear, 129}, {s.savePerWeek, 0},        {s.savePerMonth, 0},
        {s.savePerYear, 0},
    };
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(values[i].first, values[i].second) << "state value #" << i;
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" 1400");
    EXPECT_EQ(calc.text(Field::PayPerMonthAfterSaving), u" 6066.67");
    EXPECT_EQ(calc.text(Field::PayPerYearAfterSaving), u" 72800");
    // The salary before tax is written grouped and without a leading blank; the after-tax text has
    // one. 50,960 is 72,800 less 30 %.
    EXPECT_EQ(calc.text(Field::BeforeTax), u"72,800.00");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 50,960.00");
    EXPECT_EQ(calc.taxAmountCaption(), u"(21,840.00)");
    // A plain recalculation leaves no title mark waiting.
    EXPECT_FALSE(calc.markPending());
}

// A case names one input field and its new text. Empty weekAfterSaving or beforeTax strings switch
// those checks off.
struct Variation {
    const char* name;
    Field field;
    std::u16string_view text;
    // Expected statistics lines by index (0-based, line 6 is the empty one).
    std::vector<std::pair<int, std::u16string_view>> lines;
    std::u16string_view weekAfterSaving, monthAfterSaving, yearAfterSaving, beforeTax;
};

class RecalculateVariationTest : public RecalculateTest,
                                 public ::testing::WithParamInterface<Variation> {};

// Only the listed statistics lines are compared, so a case states just the figures its input
// changes.
TEST_P(RecalculateVariationTest, GivesTheExpectedFigures) {
    const Variation& v = GetParam();
    set(v.field, v.text);
    calc.recalculate();
    for (const auto& [index, line] : v.lines)
        EXPECT_EQ(statLine(index), line) << "line " << index;
    // The three after-saving texts are checked together, keyed on the weekly one.
    if (!v.weekAfterSaving.empty()) {
        EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), v.weekAfterSaving);
        EXPECT_EQ(calc.text(Field::PayPerMonthAfterSaving), v.monthAfterSaving);
        EXPECT_EQ(calc.text(Field::PayPerYearAfterSaving), v.yearAfterSaving);
    }
    if (!v.beforeTax.empty()) {
        EXPECT_EQ(calc.text(Field::BeforeTax), v.beforeTax);
    }
}

// With 0 or 0.5 days a week the expected working weeks are 27, which is 52 less 25. With 0 weeks a
// year they are −5, which is 0 − 25 / 5, so the hours, days and monthly figures turn negative.
INSTANTIATE_TEST_SUITE_P(
    StartUpVariations, RecalculateVariationTest,
    ::testing::Values(
        Variation{"DaysPerWeekZero", Field::DaysPerWeek, u"0",
                  {{0, u"Working HOURS per week: 0000.00 "},
                   {1, u"Working HOURS per month: 0000.00 "},
                   {2, u"Working HOURS per year: 0000.00 "},
                   {3, u"Working DAYS per month: 0000.00 "},
                   {4, u"Working DAYS per year: 0000.00 "},
                   {5, u"Working WEEKS per year: 0027.00 "},
                   {8, u"Free HOURS per week: 0168.00 "},
                   {9, u"Free DAYS per week: 0007.48 "},
                   {10, u"Free DAYS per month: 0030.33 "},
                   {11, u"Free DAYS per year: 0364.00 "}},
                  u" 0", u" 0", u" 0", u"0.00"},
        Variation{"DaysPerWeekHalf", Field::DaysPerWeek, u"0.5",
                  {{1, u"Working HOURS per month: 0007.88 "},
                   {3, u"Working DAYS per month: 0001.12 "},
                   {5, u"Working WEEKS per year: 0027.00 "}},
                  {}, {}, {}, {}},
        Variation{"WeeksPerYearZero", Field::WeeksPerYear, u"0",
                  {{1, u"Working HOURS per month: -0014.58 "},
                   {2, u"Working HOURS per year: -0175.00 "},
                   {3, u"Working DAYS per month: -0002.08 "},
                   {4, u"Working DAYS per year: -0025.00 "},
                   {5, u"Working WEEKS per year: -0005.00 "},
                   {9, u"Free DAYS per week: 0000.00 "},
                   {10, u"Free DAYS per month: 0002.08 "},
                   {11, u"Free DAYS per year: 0025.00 "},
                   {12, u"Holidays per month: 0108.33 "}},
                  u" 1400", u" 0", u" 0", u"0.00"},
        Variation{"HolidayZero", Field::HolidaysPerYear, u"0",
                  {{5, u"Working WEEKS per year: 0052.00 "},
                   {11, u"Free DAYS per year: 0104.00 "},
                   {12, u"Holidays per month: 0000.00 "}},
                  {}, {}, {}, {}},
        Variation{"HolidayHalfDay", Field::HolidaysPerYear, u"0.5",
                  {{5, u"Working WEEKS per year: 0052.00 "},
                   {9, u"Free DAYS per week: 0002.01 "},
                   {12, u"Holidays per month: 0000.04 "}},
                  {}, {}, {}, {}},
        Variation{"HoursPerDay25", Field::HoursPerDay, u"25",
                  {{7, u"Free HOURS per day: -0001.00 "}}, {}, {}, {}, {}},
        Variation{"HoursPerDayNotANumber", Field::HoursPerDay, u"abc",
                  {{0, u"Working HOURS per week: 0000.00 "},
                   {1, u"Working HOURS per month: 0000.00 "},
                   {2, u"Working HOURS per year: 0000.00 "},
                   {7, u"Free HOURS per day: 0024.00 "}},
                  u" 0", u" 0", u" 0", u"0.00"},
        // A saving above the pay leaves a negative pay after saving.
        Variation{"WeeklySavingAbovePay", Field::SavingPerWeek, u"1500", {}, u" -100", u" -433.33",
                  u" -5200", u"72,800.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// No recalculate call: the test expects assigning the tax rate alone to bring the after-tax text
// and the tax caption up to date. An empty rate reads as a 0 % tax.
TEST_F(RecalculateTest, EmptyTaxRateTaxesNothing) {
    set(Field::TaxRate, u"");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 72,800.00");
    EXPECT_EQ(calc.taxAmountCaption(), u"(0.00)");
}

// Again no recalculate call, so the days-per-week assignment must update the salaries itself.
TEST_F(RecalculateTest, DaysPerWeekZeroShowsZeroSalaries) {
    set(Field::DaysPerWeek, u"0");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 0.00");
    EXPECT_EQ(calc.taxAmountCaption(), u"(0.00)");
}

// A weekly saving of 10 is 520 a year and 43.33 a month. 1390, 6023.34 and 72280 are the pay less
// those amounts, and the after-tax 50,596 is 72,280 less 30 %.
TEST_F(RecalculateTest, OffTaxTakesThisRunsYearlySavingOffTheTaxablePay) {
    set(Field::SavingPerWeek, u"10");
    set(Field::SavingPerYear, u"1000"); // a stale text: the deduction no longer reads it
    // The Off Tax click handler is held, so the flag only takes effect on the recalculate below.
    calc.setOffTax(true);
    calc.recalculate();
    const StateValues& s = calc.state();
    EXPECT_EQ(s.savePerMonth, 43.33);
    EXPECT_EQ(s.savePerYear, 520);
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" 1390");
    EXPECT_EQ(calc.text(Field::PayPerMonthAfterSaving), u" 6023.34");
    EXPECT_EQ(calc.text(Field::PayPerYearAfterSaving), u" 72280");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"72,280.00");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 50,596.00");
    EXPECT_EQ(calc.taxAmountCaption(), u"(21,684.00)");
    // The yearly pay itself stays whole.
    EXPECT_EQ(s.payPerYear, 72800);
    // A second run must not take the saving off again: the salary before tax stays 72,280 rather
    // than falling to 71,760.
    calc.recalculate();
    EXPECT_EQ(s.payPerYear, 72800);
    EXPECT_EQ(calc.text(Field::BeforeTax), u"72,280.00");
}

// The figures behind the after-saving boxes and the salaries are kept as
// numbers, each the very number its text is written from.
struct SalaryFigures {
    // Each case sets the hours a day, the weekly saving and the Off Tax flag. The remaining fields
    // are the figures the state must then hold.
    const char* name;
    std::u16string_view savingPerWeek;
    bool offTax;
    std::u16string_view hoursPerDay;
    double afterSavingPerMonth;
    double beforeTax;
    double taxAmount;
    double hoursWorked;
    // Empty when no hour is worked, because there is nothing to divide by.
    std::optional<double> afterTaxPerHourWorked;
};

class SalaryFiguresTable : public RecalculateTest, public ::testing::WithParamInterface<SalaryFigures> {};

TEST_P(SalaryFiguresTable, AreKeptAsTheNumbersTheirTextsShow) {
    const SalaryFigures& c = GetParam();
    set(Field::HoursPerDay, c.hoursPerDay);
    set(Field::SavingPerWeek, c.savingPerWeek);
    calc.setOffTax(c.offTax);
    calc.recalculate();
    const StateValues& s = calc.state();
    EXPECT_EQ(s.afterSavingPerMonth, c.afterSavingPerMonth);
    EXPECT_EQ(s.beforeTax, c.beforeTax);
    EXPECT_EQ(s.taxAmount, c.taxAmount);
    // The after-tax figures are derived from the exact before-tax and tax numbers; the monthly one
    // is not rounded again.
    EXPECT_EQ(s.afterTax, c.beforeTax - c.taxAmount);
    EXPECT_EQ(s.afterTaxPerMonth, (c.beforeTax - c.taxAmount) / 12);
    EXPECT_EQ(s.hoursWorkedPerYear, c.hoursWorked);
    EXPECT_EQ(s.afterTaxPerHourWorked, c.afterTaxPerHourWorked);
    // Each text is written from its number.
    const RegionalSymbols& symbols = calc.symbols();
    // The after-saving box uses FigureText with a leading blank, while the salary texts use the
    // grouped pattern in the calculator's regional symbols.
    EXPECT_EQ(calc.text(Field::PayPerMonthAfterSaving), u" " + FigureText(s.afterSavingPerMonth));
    EXPECT_EQ(calc.text(Field::BeforeTax), FormatPattern(s.beforeTax, kPatternGrouped, symbols));
    EXPECT_EQ(calc.text(Field::AfterTax), u" " + FormatPattern(s.afterTax, kPatternGrouped, symbols));
    EXPECT_EQ(calc.taxAmountCaption(),
              u"(" + FormatPattern(s.taxAmount, kPatternGrouped, symbols) + u")");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SalaryFiguresTable,
    ::testing::Values(
        SalaryFigures{"StartUp", u"0", false, u"7", 6066.67, 72800, 21840, 1645, 50960.0 / 1645},
        // Off Tax takes the yearly saving of 520 off the pay before tax.
        SalaryFigures{"OffTax", u"10", true, u"7", 6066.67 - 43.33, 72280, 72280.0 / 100 * 30, 1645,
                      (72280 - 72280.0 / 100 * 30) / 1645},
        // The pay after saving keeps its sign as a number.
        SalaryFigures{"SavingAbovePay", u"1500", false, u"7", 6066.67 - 6500, 72800, 21840, 1645,
                      50960.0 / 1645},
        // Without an hour worked there is no after-tax figure per hour.
        SalaryFigures{"NoHourWorked", u"0", false, u"0", 0, 0, 0, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// markTitleOnNextRecalculation arms one mark. The first recalculation appends "*" and clears the
// pending flag, and the second adds no second star.
TEST_F(RecalculateTest, PendingMarkIsAppendedOnceToTheTitle) {
    calc.setTitleName(u"pay.tlm");
    calc.markTitleOnNextRecalculation();
    calc.recalculate();
    EXPECT_EQ(shownTitle(calc), u"TLM1.3 - pay.tlm*");
    EXPECT_FALSE(calc.markPending());
    calc.recalculate();
    EXPECT_EQ(shownTitle(calc), u"TLM1.3 - pay.tlm*");
}

TEST_F(RecalculateTest, RegionalSymbolsReachTheStatisticsAndSalaries) {
    // The first symbol is the decimal one and the second the grouping one, as in "72.800,00".
    Calculator german(RegionalSymbols{u",", u"."});
    german.startUp();
    EXPECT_EQ(german.text(Field::BeforeTax), u"72.800,00");
    EXPECT_EQ(german.text(Field::AfterTax), u" 50.960,00");
    EXPECT_EQ(german.taxAmountCaption(), u"(21.840,00)");
    // The statistics lines take the regional decimal symbol as well.
    EXPECT_NE(german.text(Field::Statistics).find(u"Working HOURS per month: 0137,08 \r\n"),
              std::u16string::npos);
    // The pay boxes keep ".".
    EXPECT_EQ(german.text(Field::PayPerMonth), u"6066.67");
}

TEST_F(RecalculateTest, FiguresBeyondTheRangeOfADoubleShowAsOverflow) {
    set(Field::PayPerHour, u"1E400");
    calc.recalculate();
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" Overflow");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"Overflow");
    EXPECT_EQ(calc.taxAmountCaption(), u"(Overflow)");
    // A product that overflows although every input is finite.
    set(Field::PayPerHour, u"1E300");
    set(Field::HoursPerDay, u"1E307");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"Overflow");
    EXPECT_NE(calc.text(Field::Statistics).find(u"Working HOURS per year: Overflow "),
              std::u16string::npos);
}

} // namespace
} // namespace tallimo

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/comparison_table.h"
#include "model/needed_pay.h"
#include "support/printable.h"

namespace tallimo {
namespace {

std::vector<ComparisonRow> rowsOf(const ComparisonTable& table) {
    std::vector<ComparisonRow> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.push_back(table.row(row));
    return rows;
}

// A column's cells, each word written as a figure would stand ("<Yes>").
std::vector<std::u16string> columnOf(const ComparisonTable& table, int column) {
    std::vector<std::u16string> cells;
    for (int row = 0; row < table.rowCount(); ++row) {
        switch (table.word(row, column)) {
        case CellWord::None: cells.push_back(table.cell(row, column)); break;
        case CellWord::Yes: cells.push_back(u"<Yes>" + table.cell(row, column)); break;
        case CellWord::No: cells.push_back(u"<No>" + table.cell(row, column)); break;
        case CellWord::NotReachable: cells.push_back(u"<Not reachable>" + table.cell(row, column)); break;
        }
    }
    return cells;
}

class ComparisonTableTest : public ::testing::Test {
protected:
    ComparisonTableTest() {
        startUp.startUp();
        offer.startUp();
        offer.assign(Field::PayPerWeek, u"1500");
    }

    Calculator startUp;
    Calculator offer;
};

// Every row, with the start-up figures worked out by hand: 35 hours a week,
// 235 days after 25 days of holiday, 40 an hour, 50,960 after tax, which is
// 4,246.67 a month and 30.98 for each of the 1,645 hours worked.
TEST_F(ComparisonTableTest, ShowsEachFigureOfTheSituationInItsRow) {
    const ComparedSituation situations[] = {{u"This window", &startUp}};
    const ComparisonTable table(situations, std::nullopt);
    using R = ComparisonRow;
    EXPECT_EQ(rowsOf(table), (std::vector<ComparisonRow>{
                                 R::HoursPerWeek, R::DaysWorkedPerYear, R::HolidaysPerYear, R::PayPerHour,
                                 R::PayPerWeek, R::PayPerMonth, R::PayPerTwoWeeks, R::PayPerFourWeeks,
                                 R::PayTwiceAMonth, R::PayPerYear, R::SavePerYear, R::OffTax,
                                 R::TaxRate, R::EffectiveRate, R::MarginalRate, R::BeforeTax, R::Taxable,
                                 R::Tax, R::Contributions, R::TaxAmount, R::AfterTax, R::AfterTaxPerMonth,
                                 R::AfterTaxPerTwoWeeks, R::AfterTaxPerFourWeeks, R::AfterTaxTwiceAMonth,
                                 R::AfterTaxPerHourWorked, R::FreeDaysPerYear}));
    ASSERT_EQ(table.columnCount(), 1);
    EXPECT_EQ(table.heading(0), u"This window");
    EXPECT_EQ(columnOf(table, 0),
              (std::vector<std::u16string>{u"35", u"235", u"25", u"40.00", u"1,400.00", u"6,066.67",
                                           u"2,800.00", u"5,600.00", u"3,033.34",
                                           u"72,800.00", u"0.00", u"<No>", u"30.00 %", u"30.00 %", u"30.00 %",
                                           u"72,800.00", u"72,800.00", u"21,840.00", u"0.00", u"21,840.00",
                                           u"50,960.00", u"4,246.67", u"1,960.00", u"3,920.00", u"2,123.33",
                                           u"30.98", u"129"}));
}

// The money rows of a later column tell the difference to the first; the
// working time, Off Tax and the tax rate do not.
TEST_F(ComparisonTableTest, LaterColumnsTellTheDifferenceOfMoneyInPercent) {
    offer.assign(Field::HolidaysPerYear, u"30");
    offer.setOffTax(true);
    const ComparedSituation situations[] = {{u"a.tlm", &startUp}, {u"b.tlm", &offer}};
    const ComparisonTable table(situations, std::nullopt);
    ASSERT_EQ(table.columnCount(), 2);
    // 42.86 an hour: 78,005.20 a year, 7.15 % more, shown alike for every
    // figure in that proportion (the monthly pay, rounded to cents, grows by
    // 7.1499 %), and more for each of the fewer hours worked.
    EXPECT_EQ(columnOf(table, 1),
              (std::vector<std::u16string>{u"35", u"230", u"30", u"42.86 (+7.2 %)",
                                           u"1,500.10 (+7.2 %)", u"6,500.43 (+7.1 %)", u"3,000.20 (+7.2 %)",
                                           u"6,000.40 (+7.2 %)", u"3,250.22 (+7.1 %)", u"78,005.20 (+7.2 %)",
                                           u"0.00", u"<Yes>", u"30.00 %", u"30.00 %", u"30.00 %",
                                           u"78,005.20 (+7.2 %)", u"78,005.20 (+7.2 %)", u"23,401.56 (+7.2 %)",
                                           u"0.00", u"23,401.56 (+7.2 %)", u"54,603.64 (+7.2 %)",
                                           u"4,550.30 (+7.2 %)", u"2,100.14 (+7.2 %)",
                                           u"4,200.28 (+7.2 %)", u"2,275.15 (+7.1 %)", u"33.92 (+9.5 %)", u"134"}));
    // The first column compares with nothing.
    for (int row = 0; row < table.rowCount(); ++row)
        EXPECT_EQ(table.cell(row, 0).find(u'%'),
                  table.row(row) == ComparisonRow::TaxRate || table.row(row) == ComparisonRow::EffectiveRate ||
                          table.row(row) == ComparisonRow::MarginalRate
                      ? 6
                      : std::u16string::npos)
            << Printable(table.cell(row, 0));
}

TEST_F(ComparisonTableTest, NoDifferenceToAFirstFigureOfZero) {
    startUp.assign(Field::HoursPerDay, u"0");
    const ComparedSituation situations[] = {{u"a", &startUp}, {u"b", &offer}};
    const ComparisonTable table(situations, std::nullopt);
    EXPECT_EQ(table.cell(4, 1), u"1,500.10");
    // Without an hour worked there is no figure per hour, and nothing to compare with.
    const int perHour = 25;
    ASSERT_EQ(table.row(perHour), ComparisonRow::AfterTaxPerHourWorked);
    EXPECT_EQ(table.cell(perHour, 0), u"\u2013");
    EXPECT_EQ(table.cell(perHour, 1), u"33.19");
    // A smaller figure shows its minus.
    const ComparedSituation reversed[] = {{u"b", &offer}, {u"a", &startUp}};
    EXPECT_EQ(ComparisonTable(reversed, std::nullopt).cell(4, 1), u"0.00 (-100.0 %)");
}

TEST_F(ComparisonTableTest, UsesEachSituationsRegionalSymbols) {
    Calculator german(RegionalSymbols{u",", u"."});
    german.startUp();
    german.assign(Field::PayPerWeek, u"1500");
    const ComparedSituation situations[] = {{u"a", &german}, {u"b", &german}};
    const ComparisonTable table(situations, std::nullopt);
    EXPECT_EQ(table.cell(9, 0), u"78.005,20");
    EXPECT_EQ(table.cell(9, 1), u"78.005,20 (0,0 %)");
}

// Hours and days are counts: they show the decimals they have and no more,
// in the situation's symbols, while money keeps its cents.
struct CountCase {
    const char* name;
    const char16_t* hoursPerDay;
    const char16_t* holidays;
    RegionalSymbols symbols;
    const char16_t* hoursPerWeek; // 5 days a week
    const char16_t* holidaysShown;
};

class CountTable : public testing::TestWithParam<CountCase> {};

TEST_P(CountTable, CountsShowNoTrailingZeros) {
    const CountCase& c = GetParam();
    Calculator calculator(c.symbols);
    calculator.startUp();
    calculator.assign(Field::HoursPerDay, c.hoursPerDay);
    calculator.assign(Field::HolidaysPerYear, c.holidays);
    const ComparedSituation situations[] = {{u"a", &calculator}};
    const ComparisonTable table(situations, std::nullopt);
    EXPECT_EQ(table.cell(0, 0), c.hoursPerWeek);
    EXPECT_EQ(table.cell(2, 0), c.holidaysShown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountTable,
    testing::Values(CountCase{"Whole", u"8", u"25", {}, u"40", u"25"},
                    CountCase{"OneDecimal", u"7.5", u"12.5", {}, u"37.5", u"12.5"},
                    CountCase{"TwoDecimals", u"7.25", u"0.05", {}, u"36.25", u"0.05"},
                    // A zero before the point stays; grouping stays.
                    CountCase{"BelowOneAndGrouped", u"0.1", u"1000", {}, u"0.5", u"1,000"},
                    CountCase{"GermanSymbols", u"7.5", u"1000.5", {u",", u"."}, u"37,5", u"1.000,5"},
                    CountCase{"Zero", u"0", u"0", {}, u"0", u"0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hours and days are counts: no trailing zeros, the regional point where a
// fraction is left; money keeps its cents.
TEST_F(ComparisonTableTest, WritesCountsWithoutTrailingZeros) {
    const struct {
        RegionalSymbols symbols;
        const char16_t* hoursPerDay;
        const char16_t* holidays;
        std::u16string_view hoursPerWeek;
        std::u16string_view holidaysShown;
        std::u16string_view payPerHour;
    } cases[] = {
        {{u".", u","}, u"7.5", u"25", u"37.5", u"25", u"40.00"},
        {{u",", u"."}, u"7.5", u"25", u"37,5", u"25", u"40,00"},
        {{u".", u","}, u"7.25", u"20.5", u"36.25", u"20.5", u"40.00"},
        {{u".", u","}, u"0", u"0", u"0", u"0", u"40.00"},
        {{u".", u","}, u"300", u"0", u"1,500", u"0", u"40.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.hoursPerWeek));
        Calculator calculator(c.symbols);
        calculator.startUp();
        calculator.assign(Field::HoursPerDay, c.hoursPerDay);
        calculator.assign(Field::HolidaysPerYear, c.holidays);
        const ComparedSituation situations[] = {{u"a", &calculator}};
        const ComparisonTable table(situations, std::nullopt);
        EXPECT_EQ(table.cell(0, 0), c.hoursPerWeek);
        EXPECT_EQ(table.cell(2, 0), c.holidaysShown);
        EXPECT_EQ(table.cell(3, 0), c.payPerHour);
    }
}

// The pay per hour that each situation needs for the after-tax pay wanted,
// compared with the first; a situation that cannot reach it says so.
TEST_F(ComparisonTableTest, TheNeededPayRowFollowsTheWantedPay) {
    Calculator taxedWhole;
    taxedWhole.startUp();
    taxedWhole.assign(Field::TaxRate, u"100");
    const ComparedSituation situations[] = {{u"a", &startUp}, {u"b", &offer}, {u"c", &taxedWhole}};
    const ComparisonTable table(situations, 5000);
    ASSERT_EQ(table.rowCount(), 28);
    EXPECT_EQ(table.row(27), ComparisonRow::NeededPayPerHour);
    const std::optional<std::int64_t> needed = FindNeededPay(startUp, PayTarget::AfterTaxPerMonth, 5000);
    ASSERT_EQ(needed, 4710);
    EXPECT_EQ(table.cell(27, 0), u"47.10");
    // The same working time needs the same pay.
    EXPECT_EQ(table.cell(27, 1), u"47.10 (0.0 %)");
    EXPECT_EQ(table.word(27, 2), CellWord::NotReachable);
    EXPECT_EQ(table.cell(27, 2), u"");
}

// The periods people are also paid in, worked out by hand: twice and four
// times the pay per week, half the pay per month, and after tax the same
// share of each as the year's after tax is of the pay per year.
struct PeriodCase {
    const char* what;
    const char16_t* payPerHour;
    bool bands;
    std::vector<std::u16string> cells; // two weeks, four weeks, twice a month; then after tax
};

const PeriodCase kPeriodCases[] = {
    // 40 an hour for 35 hours: 1,400 a week, 6,066.67 a month, 72,800 a
    // year; a flat 30 % leaves 70 % of each.
    {"flat rate", u"40", false,
     {u"2,800.00", u"5,600.00", u"3,033.34", u"1,960.00", u"3,920.00", u"2,123.33"}},
    // 8 hours, 5 days, 50 weeks at 30: 1,200 a week, 5,000 a month,
    // 60,000 a year, 43,917.40 after the bands, the contributions and a
    // saving of 2,400 taken off before tax: 73.1957 % of the year's pay.
    {"bands and contributions", u"30", true,
     {u"2,400.00", u"4,800.00", u"2,500.00", u"1,756.70", u"3,513.39", u"1,829.89"}},
    // Nothing paid: no share of after tax to keep.
    {"no pay", u"0", true, {u"0.00", u"0.00", u"0.00", u"\u2013", u"\u2013", u"\u2013"}},
};

TEST(ComparisonTablePeriods, ShowsThePayOfEachPeriodBeforeAndAfterTax) {
    using R = ComparisonRow;
    const ComparisonRow periods[] = {R::PayPerTwoWeeks,      R::PayPerFourWeeks,      R::PayTwiceAMonth,
                                     R::AfterTaxPerTwoWeeks, R::AfterTaxPerFourWeeks, R::AfterTaxTwiceAMonth};
    for (const PeriodCase& c : kPeriodCases) {
        SCOPED_TRACE(c.what);
        Calculator calculator;
        calculator.startUp();
        if (c.bands) {
            calculator.assign(Field::HoursPerDay, u"8");
            calculator.assign(Field::DaysPerWeek, u"5");
            calculator.assign(Field::WeeksPerYear, u"50");
            calculator.assign(Field::SavingPerYear, u"2400");
            calculator.setOffTax(true);
            calculator.setTaxTables({{{0, 0}, {12570, 20}, {50270, 40}},
                                     {{u"a", 8, 12570, 50270, false}, {u"b", 2, 50270, {}, false}}});
        }
        calculator.assign(Field::PayPerHour, c.payPerHour);
        const ComparedSituation situations[] = {{u"a", &calculator}};
        const ComparisonTable table(situations, std::nullopt);
        std::vector<std::u16string> cells;
        for (const ComparisonRow period : periods) {
            for (int row = 0; row < table.rowCount(); ++row) {
                if (table.row(row) == period) {
                    cells.push_back(table.cell(row, 0));
                }
            }
        }
        EXPECT_EQ(cells, c.cells);
    }
}

// The typed rate shows only where it is in force: tax bands set it aside,
// contributions alone leave it taxing the income.
TEST(ComparisonTableRates, TheFlatRateShowsOnlyWhereItIsInForce) {
    struct Case {
        const char* what;
        TaxTables tables;
        std::u16string rate;
    };
    const Case cases[] = {
        {"flat rate", {}, u"30.00 %"},
        {"bands", {{{0, 0}, {12570, 20}}, {}}, u"\u2013"},
        {"contributions alone", {{}, {{u"a", 8, 0, {}, false}}}, u"30.00 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculator calculator;
        calculator.startUp();
        calculator.setTaxTables(c.tables);
        const ComparedSituation situations[] = {{u"a", &calculator}};
        const ComparisonTable table(situations, std::nullopt);
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.row(row) == ComparisonRow::TaxRate) {
                EXPECT_EQ(table.cell(row, 0), c.rate);
            }
        }
    }
}

TEST(PercentDifference, IsTheChangeFromTheBase) {
    EXPECT_EQ(PercentDifference(110, 100), 10);
    EXPECT_EQ(PercentDifference(-50, -100), 50);
    EXPECT_EQ(PercentDifference(50, 100), -50);
    EXPECT_EQ(PercentDifference(1, 0), std::nullopt);
    EXPECT_EQ(PercentDifference(HUGE_VAL, 1), std::nullopt);
    EXPECT_EQ(PercentDifference(1, HUGE_VAL), std::nullopt);
}

// A need of another target finds the rate for that target, not for the
// monthly pay after tax.
TEST(ComparisonTableNeed, FindsThePayForTheTargetGiven) {
    Calculator calculator;
    calculator.startUp();
    const ComparedSituation situations[] = {{u"a", &calculator}};
    const ComparisonTable table(situations, PayTarget::BeforeTaxPerYear, 100000);
    const int last = table.rowCount() - 1;
    ASSERT_EQ(table.row(last), ComparisonRow::NeededPayPerHour);
    const std::optional<std::int64_t> cents = FindNeededPay(calculator, PayTarget::BeforeTaxPerYear, 100000);
    ASSERT_TRUE(cents);
    EXPECT_NE(cents, FindNeededPay(calculator, PayTarget::AfterTaxPerMonth, 100000));
    EXPECT_EQ(table.cell(last, 0), FormatPattern(static_cast<double>(*cents) / 100, kPatternGrouped, {}));
}

} // namespace
} // namespace tallimo

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/comparison_table.h"
#include "model/needed_pay.h"
#include "support/printable.h"

namespace tallimo {
namespace {

std::vector<std::u16string> captionsOf(const ComparisonTable& table) {
    std::vector<std::u16string> captions;
    for (int row = 0; row < table.rowCount(); ++row)
        captions.push_back(table.caption(row));
    return captions;
}

std::vector<std::u16string> columnOf(const ComparisonTable& table, int column) {
    std::vector<std::u16string> cells;
    for (int row = 0; row < table.rowCount(); ++row)
        cells.push_back(table.cell(row, column));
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
    EXPECT_EQ(captionsOf(table), (std::vector<std::u16string>{
                                     u"Working HOURS per week", u"Working DAYS per year (after holidays)",
                                     u"DAYS of Holiday per year", u"Payment per HOUR", u"Payment per WEEK",
                                     u"Payment per MONTH", u"Payment per YEAR", u"Save per YEAR", u"Off Tax",
                                     u"Tax rate", u"Before Tax", u"Tax Amount", u"After Tax",
                                     u"After Tax per MONTH", u"After Tax per HOUR worked",
                                     u"Free DAYS per year"}));
    ASSERT_EQ(table.columnCount(), 1);
    EXPECT_EQ(table.heading(0), u"This window");
    EXPECT_EQ(columnOf(table, 0),
              (std::vector<std::u16string>{u"35.00", u"235.00", u"25.00", u"40.00", u"1,400.00", u"6,066.67",
                                           u"72,800.00", u"0.00", u"No", u"30.00 %", u"72,800.00", u"21,840.00",
                                           u"50,960.00", u"4,246.67", u"30.98", u"129.00"}));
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
              (std::vector<std::u16string>{u"35.00", u"230.00", u"30.00", u"42.86 (+7.2 %)",
                                           u"1,500.10 (+7.2 %)", u"6,500.43 (+7.1 %)", u"78,005.20 (+7.2 %)",
                                           u"0.00", u"Yes", u"30.00 %", u"78,005.20 (+7.2 %)",
                                           u"23,401.56 (+7.2 %)", u"54,603.64 (+7.2 %)",
                                           u"4,550.30 (+7.2 %)", u"33.92 (+9.5 %)", u"134.00"}));
    // The first column compares with nothing.
    for (int row = 0; row < table.rowCount(); ++row)
        EXPECT_EQ(table.cell(row, 0).find(u'%'), table.caption(row) == u"Tax rate" ? 6 : std::u16string::npos)
            << Printable(table.cell(row, 0));
}

TEST_F(ComparisonTableTest, NoDifferenceToAFirstFigureOfZero) {
    startUp.assign(Field::HoursPerDay, u"0");
    const ComparedSituation situations[] = {{u"a", &startUp}, {u"b", &offer}};
    const ComparisonTable table(situations, std::nullopt);
    EXPECT_EQ(table.cell(4, 1), u"1,500.10");
    // Without an hour worked there is no figure per hour, and nothing to compare with.
    EXPECT_EQ(table.cell(14, 0), u"\u2013");
    EXPECT_EQ(table.cell(14, 1), u"33.19");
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
    EXPECT_EQ(table.cell(6, 0), u"78.005,20");
    EXPECT_EQ(table.cell(6, 1), u"78.005,20 (0,0 %)");
}

// The pay per hour that each situation needs for the after-tax pay wanted,
// compared with the first; a situation that cannot reach it says so.
TEST_F(ComparisonTableTest, TheNeededPayRowFollowsTheWantedPay) {
    Calculator taxedWhole;
    taxedWhole.startUp();
    taxedWhole.assign(Field::TaxRate, u"100");
    const ComparedSituation situations[] = {{u"a", &startUp}, {u"b", &offer}, {u"c", &taxedWhole}};
    const ComparisonTable table(situations, 5000);
    ASSERT_EQ(table.rowCount(), 17);
    EXPECT_EQ(table.caption(16), u"Payment per HOUR needed");
    const std::optional<std::int64_t> needed = FindNeededPay(startUp, PayTarget::AfterTaxPerMonth, 5000);
    ASSERT_EQ(needed, 4710);
    EXPECT_EQ(table.cell(16, 0), u"47.10");
    // The same working time needs the same pay.
    EXPECT_EQ(table.cell(16, 1), u"47.10 (0.0 %)");
    EXPECT_EQ(table.cell(16, 2), u"Not reachable");
}

TEST_F(ComparisonTableTest, CopiesAsTabSeparatedLines) {
    const ComparedSituation situations[] = {{u"pay.tlm", &startUp}, {u"odd\tname\n.tlm", &offer}};
    const ComparisonTable table(situations, 3000);
    const std::u16string text = table.tabSeparated();
    std::vector<std::u16string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(u'\n', start);
        ASSERT_NE(end, std::u16string::npos) << "every line ends with a line break";
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 1 + static_cast<std::size_t>(table.rowCount()));
    EXPECT_EQ(lines[0], u"\tpay.tlm\todd name .tlm");
    for (int row = 0; row < table.rowCount(); ++row)
        EXPECT_EQ(lines[static_cast<std::size_t>(row) + 1],
                  table.caption(row) + u"\t" + table.cell(row, 0) + u"\t" + table.cell(row, 1));
}

TEST(PercentDifference, IsTheChangeFromTheBase) {
    EXPECT_EQ(PercentDifference(110, 100), 10);
    EXPECT_EQ(PercentDifference(-50, -100), 50);
    EXPECT_EQ(PercentDifference(50, 100), -50);
    EXPECT_EQ(PercentDifference(1, 0), std::nullopt);
    EXPECT_EQ(PercentDifference(HUGE_VAL, 1), std::nullopt);
    EXPECT_EQ(PercentDifference(1, HUGE_VAL), std::nullopt);
}

} // namespace
} // namespace tallimo

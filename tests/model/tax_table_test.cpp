/*
 * Checks the banded tax and contribution deductions: WorkOutDeductions and TotalDeductions on
 * hand-worked cases, CheckTables and NameCanBeStored on rule-breaking tables and names, and the
 * Calculator with tables set. The calculator tests start from a shared worked example (40 hours a
 * week, 50 weeks at 30, a yearly saving of 2,400 taken off before tax) and compare its figures,
 * captions and Compare rows with the hand-worked numbers. A randomised test checks that
 * FindNeededPay returns the least whole cent of hourly pay that reaches a target.
 */
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/comparison_table.h"
#include "model/needed_pay.h"
#include "model/tax_table.h"
#include "model_test_support.h"

namespace tallimo {
namespace {

// Half a cent: each banded figure must agree with the hand-worked one to within rounding at cents.
constexpr double kCent = 0.005;

// The bands and contributions of the worked example: an allowance up to
// 12,570, 20 % and 40 % above it; 8 % between the two limits and 2 % above.
TaxTables exampleTables() {
    TaxTables tables;
    // A band is {from, rate in %}; each band taxes the part of the taxable pay between its own
    // from and the next band's.
    tables.bands = {{0, 0}, {12570, 20}, {50270, 40}};
    // A contribution is {name, rate, from, optional up to, taken off before tax}. With no up to,
    // it runs on without a ceiling.
    tables.contributions = {{u"National insurance", 8, 12570, 50270, false},
                            {u"Above the limit", 2, 50270, std::nullopt, false}};
    return tables;
}

struct DeductionCase {
    const char* what;
    TaxTables tables;
    double payPerYear;
    double beforeTax;
    double flatRate;
    double taxable;
    double tax;
    double contributions;
};

// Every figure worked out by hand.
const std::vector<DeductionCase> kDeductionCases = {
    {"allowance band", {{{0, 0}, {10000, 20}}, {}}, 30000, 30000, 30, 30000, 4000, 0},
    {"income below the first band is not taxed", {{{5000, 20}}, {}}, 3000, 3000, 30, 3000, 0, 0},
    {"pay exactly on a band's edge", {{{0, 0}, {10000, 20}}, {}}, 10000, 10000, 30, 10000, 0, 0},
    {"pay one unit into a band", {{{0, 0}, {10000, 20}}, {}}, 10001, 10001, 30, 10001, 0.2, 0},
    {"contribution up to a ceiling", {{}, {{u"c", 10, 0, 20000, false}}}, 30000, 30000, 0, 30000, 0,
     2000},
    {"contribution from a floor, below it", {{}, {{u"c", 10, 5000, std::nullopt, false}}}, 4000, 4000,
     0, 4000, 0, 0},
    {"contribution taken off before tax, with bands",
     {{{0, 0}, {10000, 20}}, {{u"c", 5, 0, std::nullopt, true}}}, 30000, 30000, 30, 28500, 3700, 1500},
    {"contribution taken off before tax, flat rate", {{}, {{u"c", 10, 0, std::nullopt, true}}}, 30000,
     30000, 30, 27000, 8100, 3000},
    // Off Tax: the tax follows the salary less the saving, the contributions the whole pay.
    {"Off Tax with bands", {{{0, 0}, {10000, 20}}, {{u"c", 10, 0, std::nullopt, false}}}, 30000, 28000,
     30, 28000, 3600, 3000},
    {"negative salary, flat rate", {}, -1000, -1000, 30, -1000, -300, 0},
    {"negative salary with bands is not taxed", {{{0, 10}}, {}}, -1000, -1000, 30, 0, 0, 0},
    {"worked example", exampleTables(), 60000, 57600, 30, 57600, 10472, 3210.60},
};

TEST(TaxTableTest, DeductionsFollowTheBandsAndContributions) {
    for (const DeductionCase& c : kDeductionCases) {
        SCOPED_TRACE(c.what);
        const Deductions d = WorkOutDeductions(c.tables, c.payPerYear, c.beforeTax, c.flatRate);
        EXPECT_NEAR(d.taxable, c.taxable, kCent);
        EXPECT_NEAR(d.tax, c.tax, kCent);
        EXPECT_NEAR(d.contributions, c.contributions, kCent);
        EXPECT_NEAR(d.total, c.tax + c.contributions, kCent);
        // TotalDeductions must give exactly the total of the full breakdown, not merely a value
        // near it.
        EXPECT_EQ(d.total, TotalDeductions(c.tables, c.payPerYear, c.beforeTax, c.flatRate));
        // The breakdown has one share per band and one per contribution, empty tables included.
        EXPECT_EQ(d.bandTax.size(), c.tables.bands.size());
        EXPECT_EQ(d.contributionAmounts.size(), c.tables.contributions.size());
    }
}

TEST(TaxTableTest, EachBandAndContributionHasItsShare) {
    const Deductions d = WorkOutDeductions(exampleTables(), 60000, 57600, 30);
    ASSERT_EQ(d.bandTax.size(), 3u);
    EXPECT_NEAR(d.bandTax[0], 0, kCent);
    EXPECT_NEAR(d.bandTax[1], 7540, kCent);
    EXPECT_NEAR(d.bandTax[2], 2932, kCent);
    ASSERT_EQ(d.contributionAmounts.size(), 2u);
    EXPECT_NEAR(d.contributionAmounts[0], 3016, kCent);
    EXPECT_NEAR(d.contributionAmounts[1], 194.60, kCent);
}

// Without tables the tax is the flat rate's, to the last bit.
TEST(TaxTableTest, NoTablesIsTheFlatRateExactly) {
    for (const double salary : {72800.0, -1234.56, 0.0, 0.1, 1e300}) {
        // Exact equality pins the order of operations: the salary is divided by 100 first and then
        // multiplied by the rate.
        EXPECT_EQ(TotalDeductions({}, salary, salary, 33.3), (salary / 100) * 33.3);
    }
}

struct FaultCase {
    const char* what;
    TaxTables tables;
    // The table and row are only compared when a fault is expected.
    TableFault fault;
    TableKind table;
    std::size_t row;
};

// Bands from 0 up in steps of 1000, each at 1 %.
std::vector<TaxBand> risingBands(std::size_t count) {
    std::vector<TaxBand> bands;
    for (std::size_t i = 0; i < count; ++i)
        bands.push_back({static_cast<double>(i) * 1000, 1});
    return bands;
}

const std::vector<FaultCase> kFaultCases = {
    {"good tables", exampleTables(), TableFault::None, TableKind::Bands, 0},
    {"band rate below 0", {{{0, 0}, {100, -1}}, {}}, TableFault::RateOutOfRange, TableKind::Bands, 1},
    {"band rate above 100", {{{0, 100.5}}, {}}, TableFault::RateOutOfRange, TableKind::Bands, 0},
    {"band from equal to the one before", {{{0, 0}, {10, 5}, {10, 6}}, {}}, TableFault::FromNotRising,
     TableKind::Bands, 2},
    {"band from falling", {{{10, 0}, {5, 5}}, {}}, TableFault::FromNotRising, TableKind::Bands, 1},
    {"band from below 0", {{{-100000, 10}}, {}}, TableFault::NegativeAmount, TableKind::Bands, 0},
    {"band from of minus 0", {{{-0.0, 10}}, {}}, TableFault::None, TableKind::Bands, 0},
    {"contribution from below 0", {{}, {{u"a", 1, 0, {}, false}, {u"b", 10, -1000000, {}, false}}},
     TableFault::NegativeAmount, TableKind::Contributions, 1},
    {"contribution up to below 0", {{}, {{u"a", 1, -5, -1, false}}}, TableFault::NegativeAmount,
     TableKind::Contributions, 0},
    {"contribution up to below 0 beside a from of 0", {{}, {{u"a", 1, 0, -0.01, false}}},
     TableFault::NegativeAmount, TableKind::Contributions, 0},
    {"name at the length limit", {{}, {{std::u16string(kMaxNameLength, u'a'), 1, 0, {}, false}}},
     TableFault::None, TableKind::Bands, 0},
    {"name of characters beyond U+FFFF at the length limit",
     {{}, {{[] {
                // Each character needs a surrogate pair, so the name is twice kMaxNameLength
                // UTF-16 units long. Passing means the limit counts characters, not units.
                std::u16string name;
                for (std::size_t i = 0; i < kMaxNameLength; ++i)
                    name += u"\U0001F600";
                return name;
            }(),
            1, 0, {}, false}}},
     TableFault::None, TableKind::Bands, 0},
    {"name over the length limit",
     {{}, {{u"a", 1, 0, {}, false}, {std::u16string(kMaxNameLength + 1, u'a'), 1, 0, {}, false}}},
     TableFault::NameTooLong, TableKind::Contributions, 1},
    {"bands at the row limit", {risingBands(kMaxTableRows), {}}, TableFault::None, TableKind::Bands, 0},
    {"bands over the row limit", {risingBands(kMaxTableRows + 1), {}}, TableFault::TooManyRows,
     TableKind::Bands, kMaxTableRows},
    {"contributions over the row limit",
     {{}, std::vector<Contribution>(kMaxTableRows + 1, Contribution{u"a", 0, 0, {}, false})},
     TableFault::TooManyRows, TableKind::Contributions, kMaxTableRows},
    {"contribution rate below 0", {{}, {{u"a", 1, 0, {}, false}, {u"b", -0.5, 0, {}, false}}},
     TableFault::RateOutOfRange, TableKind::Contributions, 1},
    {"up to below from", {{}, {{u"a", 1, 100, 99, false}}}, TableFault::UpToBelowFrom,
     TableKind::Contributions, 0},
    {"up to equal to from", {{}, {{u"a", 1, 100, 100, false}}}, TableFault::None, TableKind::Bands, 0},
    {"one band at 100", {{{0, 100}}, {}}, TableFault::RatesReachHundred, TableKind::Bands, 0},
    {"highest band and contributions reach 100",
     {{{0, 60}, {100, 50}}, {{u"a", 30, 0, {}, false}, {u"b", 10, 0, {}, false}}},
     TableFault::RatesReachHundred, TableKind::Contributions, 0},
    {"just under 100", {{{0, 60}, {100, 50}}, {{u"a", 39.99, 0, {}, false}}}, TableFault::None,
     TableKind::Bands, 0},
};

TEST(TaxTableTest, FaultyRowsAreFound) {
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.what);
        const TableCheck check = CheckTables(c.tables);
        EXPECT_EQ(check.fault, c.fault);
        if (c.fault != TableFault::None) {
            EXPECT_EQ(check.table, c.table);
            EXPECT_EQ(check.row, c.row);
        }
    }
}

TEST(TaxTableTest, NamesThatCannotBeStoredAreFound) {
    const struct {
        std::u16string name;
        bool storable;
    } cases[] = {
        {u"", true},
        {u"Sk\u0142adka \u20ac", true},
        {u"\U0001F600 and \u00e4\u0009", true},
        {u"a\xd83d", false},       // a high surrogate at the end
        {u"\xde00" u"b", false}, // a low surrogate alone
        {u"\xdc00\xd83d", false}, // the halves of a pair the wrong way round
        {u"a\u0080", false},
        {u"\u009f", false},
        {u"\u00a0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        EXPECT_EQ(NameCanBeStored(c.name), c.storable);
    }
}

// The worked example through the calculator: 8 hours, 5 days, 50 weeks at
// 30 an hour, a yearly saving of 2,400 taken off before tax.
struct WorkedExample : StartedCalculator {
    // These inputs give 8 × 5 × 50 × 30 = 60,000 a year, and with Off Tax 57,600 before tax.
    WorkedExample() {
        calc.assign(Field::HoursPerDay, u"8");
        calc.assign(Field::DaysPerWeek, u"5");
        calc.assign(Field::WeeksPerYear, u"50");
        calc.assign(Field::PayPerHour, u"30");
        calc.assign(Field::SavingPerYear, u"2400");
        calc.setOffTax(true);
    }
};

TEST(TaxTableTest, CalculatorShowsTheDeductionsOfTheWorkedExample) {
    WorkedExample example;
    Calculator& calc = example.calc;
    // No recalculate call: setting the tables must update every figure itself.
    calc.setTaxTables(exampleTables());
    const StateValues& s = calc.state();
    EXPECT_EQ(s.payPerYear, 60000);
    EXPECT_EQ(s.beforeTax, 57600);
    EXPECT_NEAR(s.taxable, 57600, kCent);
    EXPECT_NEAR(s.tax, 10472, kCent);
    EXPECT_NEAR(s.contributions, 3210.60, kCent);
    EXPECT_NEAR(s.deductions, 13682.60, kCent);
    EXPECT_EQ(s.taxAmount, s.deductions);
    EXPECT_NEAR(s.afterTax, 43917.40, kCent);
    ASSERT_TRUE(s.effectiveRate);
    // The effective rate is the deductions over the salary before tax, 13,682.60 / 57,600. The
    // marginal 42 is the top band's 40 % plus the 2 % contribution.
    EXPECT_NEAR(*s.effectiveRate, 23.75, kCent);
    EXPECT_NEAR(s.marginalRate, 42, kCent);
    EXPECT_EQ(calc.text(Field::AfterTax), u" 43,917.40");
    EXPECT_EQ(calc.taxAmountCaption(), u"(13,682.60)");
    // The flat rate the user typed stays in its box.
    EXPECT_EQ(calc.text(Field::TaxRate), u"30");
}

TEST(TaxTableTest, ClearingTheTablesGivesTheFlatRateBack) {
    WorkedExample example;
    Calculator& calc = example.calc;
    const StateValues before = calc.state();
    const std::u16string captionBefore = calc.taxAmountCaption();
    calc.setTaxTables(exampleTables());
    // Empty tables fall back to the flat 30 %: 57,600 less 30 % is 40,320.
    calc.setTaxTables({});
    EXPECT_EQ(calc.state().taxAmount, before.taxAmount);
    EXPECT_EQ(calc.state().afterTax, before.afterTax);
    EXPECT_EQ(calc.taxAmountCaption(), captionBefore);
    EXPECT_EQ(calc.text(Field::AfterTax), u" 40,320.00");
    EXPECT_NEAR(calc.state().marginalRate, 30, 1e-9);
}

// The calculator holds the rules itself: whoever sets tables that break one,
// the tables in force and every figure stay as they were.
TEST(TaxTableTest, CalculatorRefusesTablesThatBreakARule) {
    for (const FaultCase& c : kFaultCases) {
        if (c.fault == TableFault::None)
            continue;
        SCOPED_TRACE(c.what);
        WorkedExample example;
        Calculator& calc = example.calc;
        // Good tables are set first, so a refused set must leave them in force rather than
        // nothing.
        ASSERT_TRUE(calc.setTaxTables(exampleTables()).ok());
        const StateValues before = calc.state();
        const std::u16string afterTax = calc.text(Field::AfterTax);
        EXPECT_EQ(calc.setTaxTables(c.tables).fault, c.fault);
        EXPECT_EQ(calc.taxTables(), exampleTables());
        EXPECT_EQ(calc.state().afterTax, before.afterTax);
        EXPECT_EQ(calc.text(Field::AfterTax), afterTax);
        // Nor does a load put them in force.
        calc.applyLoaded({}, true, c.tables);
        EXPECT_EQ(calc.taxTables(), exampleTables());
    }
}

TEST(TaxTableTest, NoEffectiveRateWithoutSalary) {
    StartedCalculator started;
    started.calc.setTaxTables(exampleTables());
    started.calc.assign(Field::PayPerHour, u"0");
    // With a zero salary there is nothing to divide by, so no effective rate is given.
    EXPECT_FALSE(started.calc.state().effectiveRate);
}

// Random tables that keep the rules: rising bands, rates that stay under
// 100 % together.
TaxTables randomTables(std::mt19937& random) {
    // Draws a whole number from low to high inclusive.
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    TaxTables tables;
    // The first band starts at 0 or somewhere up to 20,000, and each later one is at least 1
    // higher, so the froms always rise.
    double from = between(0, 1) == 0 ? 0 : between(1, 20000);
    for (int i = between(0, 6); i > 0; --i) {
        tables.bands.push_back({from, between(0, 6000) / 100.0});
        from += between(1, 40000) + between(0, 99) / 100.0;
    }
    for (int i = between(0, 4); i > 0; --i) {
        // At most four contributions of at most 9 % each, together with a band rate of at most 60
        // %, stay below 100 %.
        Contribution c{u"c", between(0, 900) / 100.0, static_cast<double>(between(0, 30000)), std::nullopt,
                       between(0, 1) == 1};
        if (between(0, 1) == 1)
            c.upTo = c.from + between(0, 80000);
        tables.contributions.push_back(c);
    }
    return tables;
}

TEST(TaxTableTest, NeededPayUnderRandomTablesIsTheLeastCentThatReaches) {
    std::mt19937 random(2030);
    const PayTarget targets[] = {PayTarget::AfterTaxPerMonth, PayTarget::AfterTaxPerYear,
                                 PayTarget::BeforeTaxPerYear};
    for (int round = 0; round < 200; ++round) {
        StartedCalculator situation;
        Calculator& calc = situation.calc;
        // RateText writes a whole number of cents as a rate text, so the hours a day range from
        // 1.00 to 10.00 and the weekly saving up to 300.00.
        calc.assign(Field::HoursPerDay, RateText(std::uniform_int_distribution<int>(100, 1000)(random)));
        calc.assign(Field::SavingPerWeek, RateText(std::uniform_int_distribution<int>(0, 30000)(random)));
        calc.setOffTax(std::uniform_int_distribution<int>(0, 1)(random) == 1);
        const TaxTables tables = randomTables(random);
        // The generator must only make tables that keep the rules; otherwise the calculator would
        // refuse them and the round would test the flat rate.
        ASSERT_TRUE(CheckTables(tables).ok());
        calc.setTaxTables(tables);
        const PayTarget target = targets[round % 3];
        const double amount = std::uniform_int_distribution<int>(0, 20000000)(random) / 100.0;
        SCOPED_TRACE(::testing::Message() << "round " << round << " amount " << amount);

        // The needed pay is found in whole cents an hour; std::nullopt would mean no pay reaches
        // the target.
        const std::optional<std::int64_t> cents = FindNeededPay(calc, target, amount);
        ASSERT_TRUE(cents);
        calc.assign(Field::PayPerHour, RateText(*cents));
        EXPECT_GE(TargetFigure(calc.state(), target), amount);
        // One cent less must fall short, which makes the result the least cent that reaches. At
        // zero cents there is no lower pay to try.
        if (*cents > 0) {
            calc.assign(Field::PayPerHour, RateText(*cents - 1));
            EXPECT_LT(TargetFigure(calc.state(), target), amount);
        }
    }
}

// Compare shows each situation's own deductions.
TEST(TaxTableTest, ComparisonRowsShowTheDeductionsOfEachSituation) {
    WorkedExample example;
    example.calc.setTaxTables(exampleTables());
    StartedCalculator flat;
    const ComparedSituation situations[] = {{u"tables", &example.calc}, {u"flat", &flat.calc}};
    const ComparisonTable table(situations, std::nullopt);
    // Looks a row up by its kind rather than its position, since the table decides which rows it
    // shows. "no row" marks a kind the table lacks.
    const auto cellOf = [&](ComparisonRow row, int column) {
        for (int i = 0; i < table.rowCount(); ++i)
            if (table.row(i) == row)
                return table.figure(i, column);
        return std::u16string(u"no row");
    };
    EXPECT_EQ(cellOf(ComparisonRow::Taxable, 0), u"57,600.00");
    EXPECT_EQ(cellOf(ComparisonRow::Tax, 0), u"10,472.00");
    EXPECT_EQ(cellOf(ComparisonRow::Contributions, 0), u"3,210.60");
    EXPECT_EQ(cellOf(ComparisonRow::TaxAmount, 0), u"13,682.60");
    EXPECT_EQ(cellOf(ComparisonRow::EffectiveRate, 0), u"23.75 %");
    EXPECT_EQ(cellOf(ComparisonRow::MarginalRate, 0), u"42.00 %");
    // The flat-rate situation has no contributions, and its effective rate is the flat 30 %.
    EXPECT_EQ(cellOf(ComparisonRow::Contributions, 1), u"0.00");
    EXPECT_EQ(cellOf(ComparisonRow::EffectiveRate, 1), u"30.00 %");
}

} // namespace
} // namespace tallimo

/*
 * Checks how payments per year, extra payments and employer contribution rows change the
 * Calculator's figures. typeOffer types one fixed job, 2,000 hours at 21, and each case lists
 * figures worked out by hand. Other tests cover the month box, terms changed after typing, and the
 * faults that CheckPayTerms and CheckTables report. FindNeededPay and FindMatchingPay are checked
 * one cent either side of the rates they return.
 */
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model/needed_pay.h"
#include "model/pay_terms.h"
#include "model/tax_table.h"
#include "model_test_support.h"

namespace tallimo {
namespace {

constexpr double kCent = 0.005;

// 8 hours × 5 days × 50 weeks at 21 an hour: a pay per year of 42,000.
struct Offer {
    PayTerms terms = {};
    TaxTables tables = {};
    // Typed into the tax rate box; in the worked cases that give bands, the tax follows the bands
    // instead.
    const char16_t* flatRate = u"30";
    const char16_t* savingPerWeek = u"0";
    bool offTax = false;
};

// Tables and terms are set before any box is typed, and the hourly rate comes after hours, days,
// weeks and holidays. The tests expect a pay per year of 42,000 from this sequence.
void typeOffer(Calculator& calc, const Offer& offer) {
    calc.startUp();
    calc.setTaxTables(offer.tables);
    calc.setPayTerms(offer.terms);
    calc.assign(Field::HoursPerDay, u"8");
    calc.assign(Field::DaysPerWeek, u"5");
    calc.assign(Field::WeeksPerYear, u"50");
    calc.assign(Field::HolidaysPerYear, u"0");
    calc.assign(Field::TaxRate, offer.flatRate);
    calc.assign(Field::SavingPerWeek, offer.savingPerWeek);
    calc.assign(Field::PayPerHour, u"21");
    calc.setOffTax(offer.offTax);
}

const TaxTables kTwoBands = {{{0, 0}, {10000, 25}}, {}};
const ExtraPayment kHoliday = {u"Holiday allowance", 8, true};

// Every figure below worked out by hand.
struct PayTermsCase {
    const char* what;
    Offer offer;
    double payPerMonth;
    double extraPayments;
    double contributions;
    double tax;
    double afterTax;
    double afterTaxExtraPayments;
    double afterTaxPerPayment;
    double employerCost;
    // After-tax share of each extra payment, in the order of the terms' extras.
    std::vector<double> extraAfterTax;
};

// In the first case the 8 % allowance adds 3,360, for 45,360. The pension's 10 %, 4,536, is not
// before tax, so tax is 25 % of 35,360, 8,840, leaving 31,984. Without the extra, 42,000 less
// 4,200 and 8,000 leaves 29,800, so the extra keeps 2,184. The employer's 20 % adds 9,072 to the
// cost.
const std::vector<PayTermsCase> kCases = {
    // The worked example of the documentation.
    {"14 payments, 8 %, bands, an employee's and an employer's contribution",
     {{14, {kHoliday}},
      {{{0, 0}, {10000, 25}},
       {{u"Pension", 10, 0, std::nullopt, false, false},
        {u"Employer pension", 20, 0, std::nullopt, false, true}}}},
     3000, 3360, 4536, 8840, 31984, 2184, 29800.0 / 14, 54432, {2184}},
    {"13 payments, flat rate, nothing on top", {{13, {}}}, 3230.77, 0, 0, 12600, 29400, 0, 29400.0 / 13,
     42000, {}},
    {"13 payments, flat rate, a fixed bonus", {{13, {{u"Bonus", 2000, false}}}}, 3230.77, 2000, 0, 13200,
     30800, 1400, 29400.0 / 13, 44000, {1400}},
    {"14 payments, bands, a fixed bonus", {{14, {{u"Bonus", 2000, false}}}, kTwoBands}, 3000, 2000, 0,
     8500, 35500, 1500, 34000.0 / 14, 44000, {1500}},
    {"14 payments, bands, nothing on top", {{14, {}}, kTwoBands}, 3000, 0, 0, 8000, 34000, 0,
     34000.0 / 14, 42000, {}},
    // The employer's row stops at its ceiling and takes nothing from the pay.
    {"an employer's row with a ceiling",
     {{},
      {{},
       {{u"Employee", 10, 0, std::nullopt, true, false},
        {u"Employer", 20, 0, 30000, false, true}}},
      u"0"},
     3500, 0, 4200, 0, 37800, 0, 37800.0 / 12, 48000, {}},
    // Off Tax: the yearly saving of 500 comes off both salaries before tax.
    {"Off Tax with a percentage on top", {{14, {{u"Allowance", 10, true}}}, {}, u"20", u"10", true}, 3000,
     4200, 0, 9140, 36560, 3360, 33200.0 / 14, 46200, {3360}},
    // 5,000 on top leave 3,750, shared as 3,360 and 1,640 are.
    {"a percentage and a fixed amount share what they leave",
     {{12, {kHoliday, {u"Bonus", 1640, false}}}, kTwoBands}, 3500, 5000, 0, 9250, 37750, 3750,
     34000.0 / 12, 47000, {2520, 1230}},
};

TEST(PayTermsTest, FiguresFollowThePaymentsExtrasAndEmployerRows) {
    for (const PayTermsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Calculator calc;
        typeOffer(calc, c.offer);
        const StateValues& s = calc.state();
        EXPECT_EQ(s.payPerYear, 42000);
        // Compared to 1e-9, so the month is held to the cent: 42,000 / 13 is 3,230.77.
        EXPECT_NEAR(s.payPerMonth, c.payPerMonth, 1e-9);
        EXPECT_NEAR(s.extraPayments, c.extraPayments, kCent);
        EXPECT_NEAR(s.totalPay, 42000 + c.extraPayments, kCent);
        EXPECT_NEAR(s.contributions, c.contributions, kCent);
        EXPECT_NEAR(s.tax, c.tax, kCent);
        EXPECT_NEAR(s.afterTax, c.afterTax, kCent);
        EXPECT_NEAR(s.afterTaxExtraPayments, c.afterTaxExtraPayments, kCent);
        EXPECT_NEAR(s.afterTaxRegularPay, c.afterTax - c.afterTaxExtraPayments, kCent);
        EXPECT_NEAR(s.afterTaxPerPayment, c.afterTaxPerPayment, kCent);
        EXPECT_NEAR(s.afterTaxPerMonth, c.afterTax / 12, kCent);
        EXPECT_NEAR(s.employerCost, c.employerCost, kCent);
        // The calendar periods stay as they were, whatever the payments.
        EXPECT_EQ(s.payTwiceAMonth, 1750);
        // 1,680 is two weeks of 40 hours at 21, not a share of the year, so it stays whatever the
        // payments.
        EXPECT_EQ(s.payPerTwoWeeks, 1680);
        ASSERT_TRUE(s.afterTaxPerTwoWeeks);
        EXPECT_NEAR(*s.afterTaxPerTwoWeeks, 1680 * c.afterTax / (42000 + c.extraPayments), kCent);
        ASSERT_EQ(calc.extraFigures().size(), c.extraAfterTax.size());
        for (std::size_t i = 0; i < c.extraAfterTax.size(); ++i)
            EXPECT_NEAR(calc.extraFigures()[i].afterTax, c.extraAfterTax[i], kCent);
    }
}

TEST(PayTermsTest, WorkedExampleShowsItsFiguresInTheBoxes) {
    Calculator calc;
    typeOffer(calc, {kCases[0].offer});
    const StateValues& s = calc.state();
    EXPECT_EQ(calc.text(Field::PayPerMonth), u"3000");
    EXPECT_EQ(calc.text(Field::PayPerYear), u"42000");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"45,360.00");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 31,984.00");
    // The 4,536 in contributions plus the 8,840 in tax; the employer's 9,072 stays out.
    EXPECT_EQ(calc.taxAmountCaption(), u"(13,376.00)");
    EXPECT_NEAR(s.deductionsWithoutExtras, 12200, kCent);
    EXPECT_NEAR(s.employerContributions, 9072, kCent);
    // 29,800 over 14 payments, and 31,984 over 12 months.
    EXPECT_NEAR(s.afterTaxPerPayment, 2128.57, kCent);
    EXPECT_NEAR(s.afterTaxPerMonth, 2665.33, kCent);
    // 100 more on top: 10 more contributions and 25 more tax.
    EXPECT_NEAR(s.marginalRate, 35, 1e-6);
    ASSERT_TRUE(s.effectiveRate);
    EXPECT_NEAR(*s.effectiveRate, 13376.0 / 45360 * 100, 1e-9);
}

TEST(PayTermsTest, MonthBoxWorksBackThroughThePaymentsPerYear) {
    struct MonthCase {
        double payments;
        const char16_t* month;
        const char16_t* hour;
    };
    for (const MonthCase& c : {MonthCase{14, u"3000", u"21"}, MonthCase{13, u"3230.77", u"21"},
                               MonthCase{13.5, u"3240", u"21.87"}, MonthCase{1, u"42000", u"21"}}) {
        SCOPED_TRACE(c.payments);
        Calculator calc;
        typeOffer(calc, {{c.payments, {}}});
        // Typing 1 first makes the month box change when the value below is typed, so the hourly
        // rate is worked back from it.
        calc.assign(Field::PayPerMonth, u"1");
        calc.assign(Field::PayPerMonth, c.month);
        EXPECT_EQ(calc.text(Field::PayPerHour), c.hour);
        EXPECT_EQ(calc.text(Field::PayPerMonth), c.month);
    }
}

TEST(PayTermsTest, ChangingThePaymentsKeepsThePayPerHour) {
    Calculator calc;
    typeOffer(calc, {});
    EXPECT_EQ(calc.text(Field::PayPerMonth), u"3500");
    // The hourly rate stays and the month is worked from the year: 42,000 over 14 is 3,000, and
    // over 13.5 is 3,111.11.
    calc.setPayTerms({14, {}});
    EXPECT_EQ(calc.text(Field::PayPerHour), u"21");
    EXPECT_EQ(calc.text(Field::PayPerMonth), u"3000");
    EXPECT_EQ(calc.text(Field::PayPerYear), u"42000");
    EXPECT_EQ(calc.text(Field::PayPerMonthAfterSaving), u" 3000");
    EXPECT_FALSE(calc.updating());
    calc.setPayTerms({13.5, {kHoliday}});
    EXPECT_EQ(calc.text(Field::PayPerHour), u"21");
    EXPECT_EQ(calc.text(Field::PayPerMonth), u"3111.11");
}

TEST(PayTermsTest, BadTermsAreRefusedWithTheirFault) {
    struct FaultCase {
        const char* what;
        PayTerms terms;
        PayTermsFault fault;
        std::size_t row;
    };
    // Payments per year must lie between 1 and 24 inclusive, and NaN is refused. row names the
    // extra at fault, 0 when none is. The 1,000 limit holds only for percentages.
    const std::vector<FaultCase> cases = {
        {"usual", {}, PayTermsFault::None, 0},
        {"one and twenty-four payments are the limits", {1, {}}, PayTermsFault::None, 0},
        {"twenty-four", {24, {{u"x", 1000, true}, {u"y", 0, false}}}, PayTermsFault::None, 0},
        {"no payment", {0.99, {}}, PayTermsFault::PaymentsPerYearOutOfRange, 0},
        {"more than twenty-four", {24.01, {}}, PayTermsFault::PaymentsPerYearOutOfRange, 0},
        {"not a number", {NAN, {}}, PayTermsFault::PaymentsPerYearOutOfRange, 0},
        {"a negative amount", {12, {{u"x", 1, false}, {u"y", -1, false}}}, PayTermsFault::NegativeExtra, 1},
        {"a negative percentage", {12, {{u"x", -0.5, true}}}, PayTermsFault::NegativeExtra, 0},
        {"a percentage over 1,000", {12, {{u"x", 1000.01, true}}}, PayTermsFault::PercentTooHigh, 0},
        {"a large amount is no percentage", {12, {{u"x", 5000, false}}}, PayTermsFault::None, 0},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PayTermsCheck check = CheckPayTerms(c.terms);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.row, c.row);
    }
}

TEST(PayTermsTest, EmployerRowsAreNeitherTakenBeforeTaxNorCountedToAHundred) {
    TaxTables tables;
    tables.bands = {{0, 60}};
    // Band 60 plus the employee's 30 is 90, because the employer's row isn't counted; as an
    // employee's row it makes 120 and is refused.
    tables.contributions = {{u"Employee", 30, 0, std::nullopt, false, false},
                            {u"Employer", 30, 0, std::nullopt, false, true}};
    EXPECT_TRUE(CheckTables(tables).ok());
    tables.contributions[1].employer = false;
    EXPECT_EQ(CheckTables(tables).fault, TableFault::RatesReachHundred);
    tables.contributions[1] = {u"Employer", 3, 0, std::nullopt, true, true};
    const TableCheck check = CheckTables(tables);
    EXPECT_EQ(check.fault, TableFault::EmployerBeforeTax);
    EXPECT_EQ(check.table, TableKind::Contributions);
    EXPECT_EQ(check.row, 1u);
}

// Per payment gives the regular after-tax pay over 12, which the caller rescales by 12 / payments.
double figureOf(const StateValues& s, PayTarget target) {
    switch (target) {
    case PayTarget::AfterTaxPerMonth: return s.afterTax / 12;
    case PayTarget::AfterTaxPerYear: return s.afterTax;
    case PayTarget::BeforeTaxPerYear: return s.beforeTax;
    case PayTarget::AfterSavingPerMonth: return s.afterSavingPerMonth;
    case PayTarget::AfterTaxPerPayment: return s.afterTaxRegularPay / 12;
    }
    return NAN;
}

// With random payments, extras and employer rows in force, the rate found
// reaches the target when typed into the situation's own hourly box, and
// one cent less does not.
TEST(PayTermsTest, NeededPayCountsThePaymentsExtrasAndEmployerRows) {
    // The fixed seed makes the 150 situations the same on every run.
    std::mt19937 random(38);
    // A uniform amount in whole cents, low and high included.
    const auto cents = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low * 100, high * 100)(random) / 100.0;
    };
    int reached = 0;
    for (int i = 0; i < 150; ++i) {
        Offer offer;
        offer.terms.paymentsPerYear = cents(1, 24);
        for (int e = std::uniform_int_distribution<int>(0, 3)(random); e > 0; --e)
            offer.terms.extras.push_back({u"e", e % 2 ? cents(0, 20) : cents(0, 5000), e % 2 == 1});
        // The second band starts at 1 or more, never on the first band's 0.
        offer.tables.bands = {{0, 0}, {cents(0, 20000) + 1, cents(0, 45)}};
        offer.tables.contributions = {{u"c", cents(0, 10), 0, cents(0, 80000), false, false},
                                      {u"e", cents(0, 25), 0, cents(0, 80000), false, true}};
        offer.offTax = i % 3 == 0;
        offer.savingPerWeek = i % 2 ? u"15" : u"0";
        Calculator calc;
        typeOffer(calc, offer);
        // Values 0 to 4 in turn, one for each target the switch in figureOf lists.
        const auto target = static_cast<PayTarget>(i % 5);
        const double amount = cents(0, target == PayTarget::AfterTaxPerYear ? 150000 : 9000);
        SCOPED_TRACE(std::to_string(i) + " target " + std::to_string(i % 5) + " amount " +
                     std::to_string(amount));
        const std::optional<std::int64_t> found = FindNeededPay(calc, target, amount);
        ASSERT_TRUE(found);
        ++reached;
        // The result is in cents; RateText turns it into the hourly text.
        calc.assign(Field::PayPerHour, RateText(*found));
        const double payments = offer.terms.paymentsPerYear;
        const auto figure = [&] {
            const double f = figureOf(calc.state(), target);
            return target == PayTarget::AfterTaxPerPayment ? f * 12 / payments : f;
        };
        EXPECT_GE(figure(), amount);
        // At a rate of 0 there is no lower cent to try.
        if (*found > 0) {
            calc.assign(Field::PayPerHour, RateText(*found - 1));
            EXPECT_LT(figure(), amount);
        }
    }
    EXPECT_EQ(reached, 150);
}

// A salaried job with 14 payments and an allowance against a contract paid
// by the hour with no extras: the contract's rate found leaves as much after
// tax per year as the job, and one cent less does not.
TEST(PayTermsTest, MatchingPayLeavesAsMuchAsTheFirstSituation) {
    Calculator job;
    typeOffer(job, kCases[0].offer);
    for (const char16_t* rate : {u"0", u"12", u"45"}) {
        Offer contract;
        contract.tables = {{{0, 0}, {10000, 25}}, {{u"Self-employed", 18, 0, std::nullopt, true, false}}};
        Calculator calc;
        typeOffer(calc, contract);
        // 44 weeks instead of 50 and 18 % taken before tax, so the same after-tax pay needs a new
        // rate.
        calc.assign(Field::WeeksPerYear, u"44");
        // The search must find its rate whatever rate is already typed.
        calc.assign(Field::PayPerHour, rate);
        const std::optional<std::int64_t> cents = FindMatchingPay(job, calc);
        ASSERT_TRUE(cents);
        calc.assign(Field::PayPerHour, RateText(*cents));
        EXPECT_GE(calc.state().afterTax, 31984);
        calc.assign(Field::PayPerHour, RateText(*cents - 1));
        EXPECT_LT(calc.state().afterTax, 31984);
        // Against itself, its own rate.
        EXPECT_EQ(FindMatchingPay(job, job), 2100);
    }
}

} // namespace
} // namespace tallimo

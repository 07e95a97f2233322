#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/needed_pay.h"
#include "model_test_support.h"
#include "support/printable.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

// The figure a target names, read from the calculator's state.
double figureOf(const Calculator& calculator, PayTarget target) {
    const StateValues& s = calculator.state();
    switch (target) {
    case PayTarget::AfterTaxPerMonth: return s.afterTaxPerMonth;
    case PayTarget::AfterTaxPerYear: return s.afterTax;
    case PayTarget::BeforeTaxPerYear: return s.beforeTax;
    case PayTarget::AfterSavingPerMonth: return s.afterSavingPerMonth;
    case PayTarget::AfterTaxPerPayment: return s.afterTaxPerPayment;
    }
    return NAN;
}

// What a user types into the boxes, in this order; Off Tax is clicked last.
struct Situation {
    std::vector<std::pair<Field, std::u16string>> typed;
    bool offTax = false;
};

void typeInto(Calculator& calculator, const Situation& situation) {
    for (const auto& [field, text] : situation.typed)
        calculator.assign(field, text);
    calculator.setOffTax(situation.offTax);
}

std::u16string describe(const Situation& situation) {
    std::u16string text;
    for (const auto& [field, text16] : situation.typed)
        text += u"[" + std::u16string(1, static_cast<char16_t>(u'A' + indexOf(field))) + u"]" + text16 + u" ";
    return text + (situation.offTax ? u"off-tax" : u"");
}

// A random decimal text between low and high with two places at most.
std::u16string randomNumber(std::mt19937& random, int low, int high) {
    const int cents = std::uniform_int_distribution<int>(low * 100, high * 100)(random);
    return RateText(cents);
}

Situation randomSituation(std::mt19937& random) {
    Situation s;
    s.typed = {{Field::HoursPerDay, randomNumber(random, 0, 12)},
               {Field::DaysPerWeek, randomNumber(random, 0, 7)},
               {Field::WeeksPerYear, randomNumber(random, 0, 53)},
               {Field::HolidaysPerYear, randomNumber(random, 0, 60)},
               // A pay typed into some box: the search must not depend on it.
               {payField(std::uniform_int_distribution<int>(0, 4)(random)), randomNumber(random, 0, 90000)},
               {savingField(std::uniform_int_distribution<int>(0, 2)(random)), randomNumber(random, 0, 3000)},
               {Field::TaxRate, randomNumber(random, -5, 110)}};
    s.offTax = std::bernoulli_distribution(0.5)(random);
    return s;
}

// For random situations and targets, typing the rate found into the
// situation's own hourly box reaches the target, and one cent less does not;
// a target called unreachable is not reached by the highest rate either.
TEST(FindNeededPay, TheRateFoundReachesTheTargetAndOneCentLessDoesNot) {
    std::mt19937 random(24);
    int found = 0;
    int unreachable = 0;
    for (int i = 0; i < 400; ++i) {
        const Situation situation = randomSituation(random);
        const auto target = static_cast<PayTarget>(std::uniform_int_distribution<int>(0, 3)(random));
        const bool yearly = target == PayTarget::AfterTaxPerYear || target == PayTarget::BeforeTaxPerYear;
        const double amount =
            std::uniform_int_distribution<int>(-20000, yearly ? 2'000'000 : 200'000)(random) / 100.0;
        Calculator calculator;
        calculator.startUp();
        typeInto(calculator, situation);
        SCOPED_TRACE(Printable(describe(situation)) + " target " + std::to_string(static_cast<int>(target)) +
                     " amount " + std::to_string(amount));

        const std::optional<std::int64_t> cents = FindNeededPay(calculator, target, amount);
        if (!cents) {
            ++unreachable;
            calculator.assign(Field::PayPerHour, RateText(kHighestRateCents));
            const double highest = figureOf(calculator, target);
            EXPECT_TRUE(!std::isfinite(highest) || highest < amount) << highest;
            continue;
        }
        ++found;
        calculator.assign(Field::PayPerHour, RateText(*cents));
        EXPECT_GE(figureOf(calculator, target), amount) << *cents;
        if (*cents > 0) {
            calculator.assign(Field::PayPerHour, RateText(*cents - 1));
            EXPECT_LT(figureOf(calculator, target), amount) << *cents;
        }
    }
    // The situations give both answers.
    EXPECT_GT(found, 200);
    EXPECT_GT(unreachable, 10);
}

struct NeededPayCase {
    const char* name;
    Situation situation;
    PayTarget target;
    double amount;
    std::optional<std::int64_t> cents;
};

class NeededPayTable : public ::testing::TestWithParam<NeededPayCase> {};

TEST_P(NeededPayTable, FindsTheSmallestRateInCents) {
    const NeededPayCase& c = GetParam();
    Calculator calculator;
    calculator.startUp();
    typeInto(calculator, c.situation);
    EXPECT_EQ(FindNeededPay(calculator, c.target, c.amount), c.cents);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NeededPayTable,
    ::testing::Values(
        // 40 an hour gives exactly 72,800 a year and 50,960 after tax.
        NeededPayCase{"ExactlyReached", {}, PayTarget::AfterTaxPerYear, 50960, 4000},
        NeededPayCase{"OneCentMoreNeedsTheNextCent", {}, PayTarget::AfterTaxPerYear, 50960.01, 4001},
        NeededPayCase{"BeforeTax", {}, PayTarget::BeforeTaxPerYear, 72800, 4000},
        // 4,246.67 a month after tax needs a cent more than 40 an hour.
        NeededPayCase{"AfterTaxPerMonth", {}, PayTarget::AfterTaxPerMonth, 4246.67, 4001},
        // Off Tax lowers the pay before tax by the yearly saving.
        NeededPayCase{"OffTaxWithSaving", {{{Field::SavingPerYear, u"5200"}}, true},
                      PayTarget::BeforeTaxPerYear, 72800, 4286},
        NeededPayCase{"AmountReachedWithoutPay", {{{Field::SavingPerMonth, u"1000"}}, false},
                      PayTarget::AfterSavingPerMonth, -2000, 0},
        NeededPayCase{"TaxOfAHundredPercent", {{{Field::TaxRate, u"100"}}, false},
                      PayTarget::AfterTaxPerMonth, 1, std::nullopt},
        NeededPayCase{"TaxOfAHundredPercentAndNothingWanted", {{{Field::TaxRate, u"100"}}, false},
                      PayTarget::AfterTaxPerMonth, 0, 0},
        NeededPayCase{"NoHourWorked", {{{Field::HoursPerDay, u"0"}}, false},
                      PayTarget::AfterTaxPerYear, 1, std::nullopt},
        NeededPayCase{"BeyondTheHighestRate", {}, PayTarget::AfterTaxPerYear, 1e300, std::nullopt},
        // One cent an hour already gives a figure beyond the range of a number.
        NeededPayCase{"FigureOverflows", {{{Field::HoursPerDay, u"1E308"}}, false},
                      PayTarget::AfterTaxPerYear, 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindNeededPay, LeavesTheSituationAsItWas) {
    Calculator calculator;
    calculator.startUp();
    calculator.assign(Field::PayPerWeek, u"1500");
    calculator.setTitleName(u"pay.tlm");
    calculator.markTitleOnNextRecalculation();
    std::vector<std::u16string> texts;
    for (const Field field : kAllFields)
        texts.push_back(calculator.text(field));
    RecordingObserver observer;
    calculator.setObserver(&observer);

    EXPECT_EQ(FindNeededPay(calculator, PayTarget::AfterTaxPerMonth, 5000), 4710);

    for (std::size_t i = 0; i < kAllFields.size(); ++i)
        EXPECT_EQ(calculator.text(kAllFields[i]), texts[i]) << i;
    EXPECT_TRUE(observer.fields.empty());
    EXPECT_TRUE(observer.captions.empty());
    EXPECT_TRUE(calculator.markPending());
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm");
}

// Amounts far beyond any pay are reached: the rate found reaches the
// amount, one cent less does not.
TEST(FindNeededPay, ReachesAmountsFarBeyondAnyPay) {
    for (const double amount : {999'999'999'999'999.0, 1e16}) {
        Calculator calculator;
        calculator.startUp();
        const std::optional<std::int64_t> cents = FindNeededPay(calculator, PayTarget::BeforeTaxPerYear, amount);
        ASSERT_TRUE(cents) << amount;
        calculator.assign(Field::PayPerHour, RateText(*cents));
        EXPECT_GE(figureOf(calculator, PayTarget::BeforeTaxPerYear), amount);
        calculator.assign(Field::PayPerHour, RateText(*cents - 1));
        EXPECT_LT(figureOf(calculator, PayTarget::BeforeTaxPerYear), amount);
    }
}

TEST(RateText, WritesCentsAsThePayBoxesDo) {
    EXPECT_EQ(RateText(2341), u"23.41");
    EXPECT_EQ(RateText(5), u".05");
    EXPECT_EQ(RateText(0), u"0");
    EXPECT_EQ(RateText(4000), u"40");
    EXPECT_EQ(RateText(kHighestRateCents), u"9999999999999.99");
    EXPECT_EQ(ValueOf(RateText(kHighestRateCents)), 9999999999999.99);
}

} // namespace
} // namespace tallimo

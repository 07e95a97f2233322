// Twelve payments a year and no extra payments must leave every figure as the
// calculator worked it out before payments per year and extra payments were
// known. The fixture data/twelve_payments.txt holds, for each of many random
// situations, a digest of every state value, field text and deduction that
// the calculator of that time gave; the situations come from a fixed seed and
// the standard's own engine, so they are the same on every platform.
//
// Setting TALLIMO_WRITE_TWELVE_PAYMENTS to a path writes the digests there
// instead of checking them (only ever from a calculator known to be right).

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model/needed_pay.h"

namespace tallimo {
namespace {

constexpr int kSituations = 3000;

// Numbers from the engine's raw output, not from a distribution, whose
// results the standard leaves to each library.
class Dice {
public:
    std::uint64_t below(std::uint64_t n) { return engine_() % n; }
    bool coin() { return below(2) == 1; }
    // A figure text of up to `whole` units in cents.
    std::u16string amount(std::uint64_t whole) {
        return RateText(static_cast<std::int64_t>(below(whole * 100 + 1)));
    }
    double cents(std::uint64_t whole) { return static_cast<double>(below(whole * 100 + 1)) / 100; }

private:
    std::mt19937_64 engine_{20261214};
};

TaxTables randomTables(Dice& dice) {
    TaxTables tables;
    if (dice.coin()) {
        double from = dice.coin() ? 0 : dice.cents(5000);
        const std::uint64_t bands = 1 + dice.below(4);
        for (std::uint64_t i = 0; i < bands; ++i) {
            tables.bands.push_back({from, dice.cents(45)});
            from += 1 + dice.cents(40000);
        }
    }
    const std::uint64_t contributions = dice.below(4);
    for (std::uint64_t i = 0; i < contributions; ++i) {
        Contribution c;
        c.name = u"c";
        c.rate = dice.cents(12);
        c.from = dice.coin() ? 0 : dice.cents(10000);
        if (dice.coin())
            c.upTo = c.from + dice.cents(80000);
        c.beforeTax = dice.coin();
        tables.contributions.push_back(c);
    }
    return tables;
}

class Digest {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211u;
        }
    }
    void add(double x) {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        add(&bits, sizeof bits);
    }
    void add(const std::optional<double>& x) {
        add(x.has_value() ? 1.0 : 0.0);
        if (x)
            add(*x);
    }
    void add(const std::u16string& text) {
        add(static_cast<double>(text.size()));
        add(text.data(), text.size() * sizeof(char16_t));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037u;
};

std::uint64_t digestOf(const Calculator& calc) {
    Digest d;
    const StateValues& s = calc.state();
    for (const double x :
         {s.hoursPerWeek, s.hoursPerMonth, s.hoursPerYear, s.daysPerMonth, s.daysPerYear,
          s.weeksPerYear, s.netWeeks, s.payPerHour, s.payPerDay, s.payPerWeek, s.payPerMonth,
          s.payPerYear, s.freeDaysPerYear, s.savePerWeek, s.savePerMonth, s.savePerYear,
          s.hoursWorkedPerYear, s.daysWorkedPerYear, s.afterSavingPerWeek, s.afterSavingPerMonth,
          s.afterSavingPerYear, s.beforeTax, s.taxAmount, s.afterTax, s.afterTaxPerMonth, s.taxable,
          s.tax, s.contributions, s.deductions, s.marginalRate, s.payPerTwoWeeks, s.payPerFourWeeks,
          s.payTwiceAMonth})
        d.add(x);
    for (const std::optional<double>& x : {s.effectiveRate, s.afterTaxPerHourWorked,
                                           s.afterTaxPerTwoWeeks, s.afterTaxPerFourWeeks,
                                           s.afterTaxTwiceAMonth})
        d.add(x);
    for (const Field field : kAllFields)
        d.add(calc.text(field));
    d.add(calc.taxAmountCaption());
    for (const double x : calc.deductions().bandTax)
        d.add(x);
    for (const double x : calc.deductions().contributionAmounts)
        d.add(x);
    return d.value();
}

// One random situation, reached by typing as a user does; two digests: after
// the pay is typed into a random box, and after a saving is typed too.
std::vector<std::uint64_t> digestsOfSituation(Dice& dice) {
    Calculator calc;
    calc.startUp();
    calc.setTaxTables(randomTables(dice));
    calc.assign(Field::HoursPerDay, dice.amount(12));
    calc.assign(Field::DaysPerWeek, dice.amount(7));
    calc.assign(Field::WeeksPerYear, dice.amount(53));
    calc.assign(Field::HolidaysPerYear, dice.amount(40));
    calc.assign(Field::TaxRate, dice.amount(60));
    calc.setOffTax(dice.coin());
    const int payBox = static_cast<int>(dice.below(5));
    const std::uint64_t scale[] = {200, 1600, 8000, 30000, 400000};
    calc.assign(payField(payBox), dice.amount(scale[payBox]));
    std::vector<std::uint64_t> digests{digestOf(calc)};
    const int savingBox = static_cast<int>(dice.below(3));
    calc.assign(savingField(savingBox), dice.amount(savingBox == 0 ? 300 : 5000));
    digests.push_back(digestOf(calc));
    return digests;
}

std::vector<std::uint64_t> allDigests() {
    Dice dice;
    std::vector<std::uint64_t> digests;
    for (int i = 0; i < kSituations; ++i)
        for (const std::uint64_t d : digestsOfSituation(dice))
            digests.push_back(d);
    return digests;
}

TEST(TwelvePaymentsTest, EveryFigureIsAsBeforePaymentsPerYearAndExtras) {
    const std::vector<std::uint64_t> digests = allDigests();
    if (const char* path = std::getenv("TALLIMO_WRITE_TWELVE_PAYMENTS")) {
        std::ofstream out(path);
        for (const std::uint64_t d : digests)
            out << d << '\n';
        GTEST_SKIP() << "digests written to " << path;
    }
    std::ifstream in(TALLIMO_MODEL_TEST_DATA "/twelve_payments.txt");
    ASSERT_TRUE(in) << "no fixture";
    std::vector<std::uint64_t> expected;
    for (std::uint64_t d = 0; in >> d;)
        expected.push_back(d);
    ASSERT_EQ(expected.size(), digests.size());
    int differing = 0;
    for (std::size_t i = 0; i < digests.size(); ++i)
        if (digests[i] != expected[i] && ++differing <= 5)
            ADD_FAILURE() << "situation " << i / 2 << (i % 2 ? ", after the saving" : ", after the pay");
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace tallimo

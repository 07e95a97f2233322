// Speed of the pay model: one keystroke's whole propagation, reading numbers
// from long texts, and the search for the pay needed. Run by hand: build/bench/model_bench
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/calculator.h"
#include "model/comparison_table.h"
#include "model/needed_pay.h"
#include "model/tax_table.h"

namespace {

using tallimo::Calculator;
using tallimo::Field;

// Keystrokes into one box: two texts alternate so that every assignment is a
// change and runs the box's whole handler.
void runKeystrokes(benchmark::State& state, Field field, std::u16string_view a,
                   std::u16string_view b) {
    Calculator calc;
    calc.startUp();
    const std::u16string_view texts[2] = {a, b};
    int i = 0;
    for (auto _ : state) {
        calc.assign(field, texts[i]);
        i ^= 1;
    }
    benchmark::DoNotOptimize(calc.text(Field::AfterTax));
}

// The weekly pay box: back-calculation, recalculation, both columns rewritten.
void BM_KeystrokeWeeklyPay(benchmark::State& state) {
    runKeystrokes(state, Field::PayPerWeek, u"1500", u"150");
}
BENCHMARK(BM_KeystrokeWeeklyPay);

// The hours-per-day box: recalculation and both columns.
void BM_KeystrokeHoursPerDay(benchmark::State& state) {
    runKeystrokes(state, Field::HoursPerDay, u"8", u"7");
}
BENCHMARK(BM_KeystrokeHoursPerDay);

void BM_Recalculate(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    for (auto _ : state)
        calc.recalculate();
}
BENCHMARK(BM_Recalculate);

// Ten bands and five contributions, some with a floor and a ceiling, one
// taken off before tax.
tallimo::TaxTables tenBandsFiveContributions() {
    tallimo::TaxTables tables;
    for (int i = 0; i < 10; ++i)
        tables.bands.push_back({i * 8000.0, i * 5.0});
    tables.contributions = {{u"Pension", 5, 0, std::nullopt, true},
                            {u"Health", 3, 6000, 60000, false},
                            {u"Unemployment", 1.5, 0, 85000, false},
                            {u"Care", 1, 12000, std::nullopt, false},
                            {u"Solidarity", 2, 50000, std::nullopt, false}};
    return tables;
}

// The same recalculation under the tables, to set beside BM_Recalculate.
void BM_RecalculateWithTables(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    calc.setTaxTables(tenBandsFiveContributions());
    for (auto _ : state)
        calc.recalculate();
}
BENCHMARK(BM_RecalculateWithTables);

// Fourteen payments, three extra payments (a percentage and two fixed) and an
// employer's contribution beside the ten bands and five contributions, to
// set beside BM_Recalculate: the extras need the deductions a second time.
void setOfferWithExtras(Calculator& calc) {
    tallimo::TaxTables tables = tenBandsFiveContributions();
    tables.contributions.back().employer = true;
    calc.setTaxTables(tables);
    calc.setPayTerms({14, {{u"Holiday allowance", 8, true}, {u"Bonus", 2000, false},
                           {u"Christmas money", 500, false}}});
}

void BM_RecalculateWithTablesAndExtras(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    setOfferWithExtras(calc);
    for (auto _ : state)
        calc.recalculate();
}
BENCHMARK(BM_RecalculateWithTablesAndExtras);

// ValueOf over texts of growing length: digits, blanks and a mix.
void BM_ValueOfDigits(benchmark::State& state) {
    const std::u16string text(static_cast<std::size_t>(state.range(0)), u'7');
    for (auto _ : state)
        benchmark::DoNotOptimize(tallimo::ValueOf(text));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValueOfDigits)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

void BM_ValueOfBlanksThenNumber(benchmark::State& state) {
    std::u16string text(static_cast<std::size_t>(state.range(0)), u' ');
    text += u"1500.25";
    for (auto _ : state)
        benchmark::DoNotOptimize(tallimo::ValueOf(text));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValueOfBlanksThenNumber)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

void BM_ValueOfFractionDigits(benchmark::State& state) {
    std::u16string text = u"0.";
    text.append(static_cast<std::size_t>(state.range(0)), u'3');
    for (auto _ : state)
        benchmark::DoNotOptimize(tallimo::ValueOf(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValueOfFractionDigits)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity();

void BM_FigureText(benchmark::State& state) {
    double v = 6066.666666666667;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallimo::FigureText(v));
        v += 0.01;
    }
}
BENCHMARK(BM_FigureText);

void BM_FormatPattern(benchmark::State& state) {
    const tallimo::RegionalSymbols symbols;
    double v = 137.0833333333333;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallimo::FormatPattern(v, tallimo::kPatternGrouped, symbols));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatPattern);

// The pay per hour needed for an after-tax pay per month: a calculator of
// its own, then one rate typed after another until one cent is left.
void BM_FindNeededPay(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    double amount = 3500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallimo::FindNeededPay(calc, tallimo::PayTarget::AfterTaxPerMonth, amount));
        amount += 0.01;
    }
}
BENCHMARK(BM_FindNeededPay)->Unit(benchmark::kMicrosecond);

// The same search under ten bands and five contributions.
void BM_FindNeededPayWithTables(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    calc.setTaxTables(tenBandsFiveContributions());
    double amount = 3500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallimo::FindNeededPay(calc, tallimo::PayTarget::AfterTaxPerMonth, amount));
        amount += 0.01;
    }
}
BENCHMARK(BM_FindNeededPayWithTables)->Unit(benchmark::kMicrosecond);

// The same search with the payments, extras and employer's row in force.
void BM_FindNeededPayWithTablesAndExtras(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    setOfferWithExtras(calc);
    double amount = 3500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallimo::FindNeededPay(calc, tallimo::PayTarget::AfterTaxPerMonth, amount));
        amount += 0.01;
    }
}
BENCHMARK(BM_FindNeededPayWithTablesAndExtras)->Unit(benchmark::kMicrosecond);

// A target no rate reaches: every doubling up to the highest rate.
void BM_FindNeededPayUnreachable(benchmark::State& state) {
    Calculator calc;
    calc.startUp();
    calc.assign(Field::TaxRate, u"100");
    for (auto _ : state)
        benchmark::DoNotOptimize(tallimo::FindNeededPay(calc, tallimo::PayTarget::AfterTaxPerMonth, 3500));
}
BENCHMARK(BM_FindNeededPayUnreachable)->Unit(benchmark::kMicrosecond);

// What the Compare window does after each keystroke in the main window: the
// table of four situations with the pay needed for each.
void BM_ComparisonTableOfFour(benchmark::State& state) {
    Calculator calcs[4];
    std::vector<tallimo::ComparedSituation> situations;
    for (int i = 0; i < 4; ++i) {
        calcs[i].startUp();
        calcs[i].assign(Field::HoursPerDay, std::u16string(1, static_cast<char16_t>(u'5' + i)));
        situations.push_back({u"situation", &calcs[i]});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tallimo::ComparisonTable(situations, 3500).cell(0, 0));
}
BENCHMARK(BM_ComparisonTableOfFour)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

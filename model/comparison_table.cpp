/*
 * Lays several calculators side by side as a table of cells. A fixed list of rows pairs each row
 * kind with how it is shown and a function that reads its figure from a calculator. The list is
 * filtered once, so every column has the same rows. Each situation's column is then written in
 * that calculator's own regional symbols. Money cells after the first column carry their percent
 * difference to the first column's figure in the same row. An optional last row holds a pay per
 * hour found by a search, and its differences are taken against the first column's found rate.
 */
#include "model/comparison_table.h"

#include <algorithm>
#include <cmath>

#include "model/needed_pay.h"

namespace tallimo {
namespace {

// Picks the text format in figureText, and whether a cell also gets a word (YesNo) or a difference
// (Money only).
enum class Shown { Number, Money, Percent, YesNo };

using FigureOf = std::optional<double> (*)(const Calculator&);

// A plain state value, always present.
template <double StateValues::*Value>
std::optional<double> stateValue(const Calculator& calculator) {
    return calculator.state().*Value;
}

// The typed text of a box, read back by ValueOf, rather than a state value.
template <Field Box>
std::optional<double> typedFigure(const Calculator& calculator) {
    return ValueOf(calculator.text(Box));
}

// An optional state value, whose absence passes through to the cell.
template <std::optional<double> StateValues::*Value>
std::optional<double> stateFigure(const Calculator& calculator) {
    return calculator.state().*Value;
}

// 1 or 0: figureText gives such a cell no text, and fill turns the figure into the Yes or No word.
std::optional<double> offTax(const Calculator& calculator) { return calculator.offTax() ? 1 : 0; }

// The typed rate only where it is in force: tax bands set it aside.
std::optional<double> flatRate(const Calculator& calculator) {
    if (!calculator.taxTables().bands.empty()) {
        return std::nullopt;
    }
    return ValueOf(calculator.text(Field::TaxRate));
}

// A row of kRows: what it shows, how, and where its figure comes from.
struct Row {
    ComparisonRow row;
    Shown shown;
    FigureOf figure;
    // Shown only where a situation has payments per year, extra payments or
    // an employer's contribution, so that other comparisons stay as they were.
    bool payTermsOnly = false;
};

// The order here is the order of the rows shown, with NeededPayPerHour appended last when asked
// for.
constexpr Row kRows[] = {
    {ComparisonRow::HoursPerWeek, Shown::Number, &stateValue<&StateValues::hoursPerWeek>},
    {ComparisonRow::DaysWorkedPerYear, Shown::Number,
     &stateValue<&StateValues::daysWorkedPerYear>},
    {ComparisonRow::HolidaysPerYear, Shown::Number, &typedFigure<Field::HolidaysPerYear>},
    {ComparisonRow::PayPerHour, Shown::Money, &stateValue<&StateValues::payPerHour>},
    {ComparisonRow::PayPerWeek, Shown::Money, &stateValue<&StateValues::payPerWeek>},
    {ComparisonRow::PayPerMonth, Shown::Money, &stateValue<&StateValues::payPerMonth>},
    {ComparisonRow::PayPerTwoWeeks, Shown::Money, &stateValue<&StateValues::payPerTwoWeeks>},
    {ComparisonRow::PayPerFourWeeks, Shown::Money, &stateValue<&StateValues::payPerFourWeeks>},
    {ComparisonRow::PayTwiceAMonth, Shown::Money, &stateValue<&StateValues::payTwiceAMonth>},
    {ComparisonRow::PayPerYear, Shown::Money, &stateValue<&StateValues::payPerYear>},
    {ComparisonRow::TotalPay, Shown::Money, &stateValue<&StateValues::totalPay>, true},
    {ComparisonRow::SavePerYear, Shown::Money, &stateValue<&StateValues::savePerYear>},
    {ComparisonRow::OffTax, Shown::YesNo, &offTax},
    {ComparisonRow::TaxRate, Shown::Percent, &flatRate},
    {ComparisonRow::EffectiveRate, Shown::Percent, &stateFigure<&StateValues::effectiveRate>},
    {ComparisonRow::MarginalRate, Shown::Percent, &stateValue<&StateValues::marginalRate>},
    {ComparisonRow::BeforeTax, Shown::Money, &stateValue<&StateValues::beforeTax>},
    {ComparisonRow::Taxable, Shown::Money, &stateValue<&StateValues::taxable>},
    {ComparisonRow::Tax, Shown::Money, &stateValue<&StateValues::tax>},
    {ComparisonRow::Contributions, Shown::Money, &stateValue<&StateValues::contributions>},
    {ComparisonRow::TaxAmount, Shown::Money, &stateValue<&StateValues::taxAmount>},
    {ComparisonRow::AfterTax, Shown::Money, &stateValue<&StateValues::afterTax>},
    {ComparisonRow::AfterTaxPerMonth, Shown::Money, &stateValue<&StateValues::afterTaxPerMonth>},
    {ComparisonRow::AfterTaxPerPayment, Shown::Money, &stateValue<&StateValues::afterTaxPerPayment>, true},
    {ComparisonRow::AfterTaxPerTwoWeeks, Shown::Money, &stateFigure<&StateValues::afterTaxPerTwoWeeks>},
    {ComparisonRow::AfterTaxPerFourWeeks, Shown::Money, &stateFigure<&StateValues::afterTaxPerFourWeeks>},
    {ComparisonRow::AfterTaxTwiceAMonth, Shown::Money, &stateFigure<&StateValues::afterTaxTwiceAMonth>},
    {ComparisonRow::AfterTaxPerHourWorked, Shown::Money, &stateFigure<&StateValues::afterTaxPerHourWorked>},
    {ComparisonRow::FreeDaysPerYear, Shown::Number, &stateValue<&StateValues::freeDaysPerYear>},
    {ComparisonRow::EmployerCost, Shown::Money, &stateValue<&StateValues::employerCost>, true},
};

// The dash shown wherever a figure is absent, including in a Percent or Money row.
constexpr std::u16string_view kNoFigure = u"\u2013";

constexpr std::u16string_view kPercentPattern = u"#,###,##0.0";

// Absent figures give the dash and YesNo gives empty text; Percent appends " %", Number counts,
// and Money falls through to the grouped pattern.
std::u16string figureText(Shown shown, std::optional<double> figure, const RegionalSymbols& symbols) {
    if (!figure) {
        return std::u16string(kNoFigure);
    }
    switch (shown) {
    case Shown::YesNo: return {};
    case Shown::Percent: return FormatPattern(*figure, kPatternGrouped, symbols) + u" %";
    case Shown::Number: return CountText(*figure, symbols);
    case Shown::Money: break;
    }
    return FormatPattern(*figure, kPatternGrouped, symbols);
}

// " (+7.2 %)" after a figure of a later column; nothing where there is no
// difference to tell.
std::u16string differenceText(std::optional<double> figure, std::optional<double> first,
                              const RegionalSymbols& symbols) {
    if (!figure || !first) {
        return {};
    }
    // None when the first figure is 0, so a first column of 0 gives later columns no difference.
    const std::optional<double> percent = PercentDifference(*figure, *first);
    if (!percent) {
        return {};
    }
    // Figures in the same proportion show the same difference, whatever the
    // last bits of their doubles.
    const std::u16string number = FormatPattern(RoundTo(*percent, 9), kPercentPattern, symbols);
    // The plus sign only when the shown number has a nonzero digit; for example, 0.04 % formats as
    // 0.0 and shows " (0.0 %)" without "+".
    const bool shownAboveZero =
        *percent > 0 && number.find_first_of(u"123456789") != std::u16string::npos;
    return u" (" + std::u16string(shownAboveZero ? u"+" : u"") + number + u" %)";
}

} // namespace

// Dividing by the absolute base keeps the sign of value minus base even for a negative base: value
// 90 and base -100 give (90 + 100) / 100 * 100 = 190.
std::optional<double> PercentDifference(double value, double base) {
    if (base == 0 || !std::isfinite(base) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return (value - base) / std::fabs(base) * 100;
}

namespace {

// Cents to a rate, for example 1234 to 12.34; a failed search stays none.
std::optional<double> rateOf(std::optional<std::int64_t> cents) {
    if (!cents)
        return std::nullopt;
    return static_cast<double>(*cents) / 100;
}

// Searches this column's own calculator for the rate that reaches the wanted amount of the target.
std::optional<double> neededRate(std::span<const ComparedSituation> situations, std::size_t column,
                                 PayTarget target, double wanted) {
    return rateOf(FindNeededPay(*situations[column].calculator, target, wanted));
}

// The first column shows its own hourly pay. Every other column searches for the rate that gives
// the first column's after tax per year, so the target and amount are ignored.
std::optional<double> matchingRate(std::span<const ComparedSituation> situations, std::size_t column,
                                   PayTarget, double) {
    const Calculator& first = *situations.front().calculator;
    if (column == 0)
        return first.state().payPerHour;
    return rateOf(FindMatchingPay(first, *situations[column].calculator));
}

} // namespace

ComparisonTable::ComparisonTable(std::span<const ComparedSituation> situations, PayTarget target,
                                 std::optional<double> wanted) {
    // Without a wanted amount there is no needed-pay row, and the 0 passed is never used.
    fill(situations, target, wanted.value_or(0), wanted ? &neededRate : nullptr);
}

ComparisonTable::ComparisonTable(std::span<const ComparedSituation> situations, MatchFirst) {
    // An empty span gets no matching row, since matchingRate reads the front situation.
    fill(situations, PayTarget::AfterTaxPerYear, 0, situations.empty() ? nullptr : &matchingRate);
}

namespace {

// Unusual pay terms or any contribution paid by the employer.
bool hasPayTerms(const Calculator& calculator) {
    const std::vector<Contribution>& contributions = calculator.taxTables().contributions;
    return !calculator.payTerms().usual() ||
           std::any_of(contributions.begin(), contributions.end(), [](const Contribution& c) { return c.employer; });
}

} // namespace

void ComparisonTable::fill(std::span<const ComparedSituation> situations, PayTarget target, double wanted,
                           NeededRate neededRate) {
    // One decision for all situations, so that every column has the same rows in the same order.
    const bool payTerms = std::any_of(situations.begin(), situations.end(),
                                      [](const ComparedSituation& s) { return hasPayTerms(*s.calculator); });
    std::vector<const Row*> shownRows;
    for (const Row& row : kRows) {
        if (payTerms || !row.payTermsOnly) {
            shownRows.push_back(&row);
            rows_.push_back(row.row);
        }
    }
    if (neededRate) {
        rows_.push_back(ComparisonRow::NeededPayPerHour);
    }
    // The first column's calculator, which later Money cells read again for their differences.
    const Calculator* first = situations.empty() ? nullptr : situations.front().calculator;
    std::optional<double> firstNeeded;
    for (const ComparedSituation& situation : situations) {
        const Calculator& calculator = *situation.calculator;
        const RegionalSymbols& symbols = calculator.symbols();
        // True from the second column on, since cells_ grows by one column per situation.
        const bool later = !cells_.empty();
        headings_.push_back(situation.name);
        std::vector<Cell>& column = cells_.emplace_back();
        for (const Row* shownRow : shownRows) {
            const Row& row = *shownRow;
            const std::optional<double> figure = row.figure(calculator);
            Cell& cell = column.emplace_back(Cell{figureText(row.shown, figure, symbols), {}});
            if (row.shown == Shown::YesNo && figure) {
                cell.word = *figure != 0 ? CellWord::Yes : CellWord::No;
            }
            if (later && row.shown == Shown::Money) {
                // The first column's figure of the same row, formatted in this column's symbols.
                cell.difference = differenceText(figure, row.figure(*first), symbols);
            }
        }
        if (neededRate) {
            // cells_.size() - 1 is this column's index, the one just added.
            const std::optional<double> rate = neededRate(situations, cells_.size() - 1, target, wanted);
            if (!rate) {
                // A word with no figure. The continue also skips setting firstNeeded, so when the
                // first column is unreachable, later columns show no difference in this row.
                column.push_back(Cell{{}, {}, CellWord::NotReachable});
                continue;
            }
            const double needed = *rate;
            Cell& cell = column.emplace_back(Cell{figureText(Shown::Money, needed, symbols), {}});
            if (later) {
                cell.difference = differenceText(needed, firstNeeded, symbols);
            } else {
                firstNeeded = needed;
            }
        }
    }
}

} // namespace tallimo

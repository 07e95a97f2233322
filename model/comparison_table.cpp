#include "model/comparison_table.h"

#include <cmath>

#include "model/needed_pay.h"

namespace tallimo {
namespace {

enum class Shown { Number, Money, Percent, YesNo };

using FigureOf = std::optional<double> (*)(const Calculator&);

template <double StateValues::*Value>
std::optional<double> stateValue(const Calculator& calculator) {
    return calculator.state().*Value;
}

template <Field Box>
std::optional<double> typedFigure(const Calculator& calculator) {
    return ValueOf(calculator.text(Box));
}

std::optional<double> afterTaxPerHourWorked(const Calculator& calculator) {
    return calculator.state().afterTaxPerHourWorked;
}

std::optional<double> offTax(const Calculator& calculator) { return calculator.offTax() ? 1 : 0; }

struct Row {
    ComparisonRow row;
    Shown shown;
    FigureOf figure;
};

constexpr Row kRows[] = {
    {ComparisonRow::HoursPerWeek, Shown::Number, &stateValue<&StateValues::hoursPerWeek>},
    {ComparisonRow::DaysWorkedPerYear, Shown::Number,
     &stateValue<&StateValues::daysWorkedPerYear>},
    {ComparisonRow::HolidaysPerYear, Shown::Number, &typedFigure<Field::HolidaysPerYear>},
    {ComparisonRow::PayPerHour, Shown::Money, &stateValue<&StateValues::payPerHour>},
    {ComparisonRow::PayPerWeek, Shown::Money, &stateValue<&StateValues::payPerWeek>},
    {ComparisonRow::PayPerMonth, Shown::Money, &stateValue<&StateValues::payPerMonth>},
    {ComparisonRow::PayPerYear, Shown::Money, &stateValue<&StateValues::payPerYear>},
    {ComparisonRow::SavePerYear, Shown::Money, &stateValue<&StateValues::savePerYear>},
    {ComparisonRow::OffTax, Shown::YesNo, &offTax},
    {ComparisonRow::TaxRate, Shown::Percent, &typedFigure<Field::TaxRate>},
    {ComparisonRow::BeforeTax, Shown::Money, &stateValue<&StateValues::beforeTax>},
    {ComparisonRow::TaxAmount, Shown::Money, &stateValue<&StateValues::taxAmount>},
    {ComparisonRow::AfterTax, Shown::Money, &stateValue<&StateValues::afterTax>},
    {ComparisonRow::AfterTaxPerMonth, Shown::Money, &stateValue<&StateValues::afterTaxPerMonth>},
    {ComparisonRow::AfterTaxPerHourWorked, Shown::Money, &afterTaxPerHourWorked},
    {ComparisonRow::FreeDaysPerYear, Shown::Number, &stateValue<&StateValues::freeDaysPerYear>},
};

constexpr std::u16string_view kNoFigure = u"\u2013";

constexpr std::u16string_view kPercentPattern = u"#,###,##0.0";

// A count of days or hours reads as a count: "25", "37.5", not "25.00".
std::u16string withoutTrailingZeros(std::u16string text, const RegionalSymbols& symbols) {
    const std::size_t point = text.rfind(symbols.decimal);
    if (symbols.decimal.empty() || point == std::u16string::npos) {
        return text;
    }
    std::size_t end = text.find_last_not_of(u'0');
    if (end + 1 == point + symbols.decimal.size()) {
        end = point - 1; // nothing left after the point
    }
    text.erase(end + 1);
    return text;
}

std::u16string figureText(Shown shown, std::optional<double> figure, const RegionalSymbols& symbols) {
    if (!figure) {
        return std::u16string(kNoFigure);
    }
    switch (shown) {
    case Shown::YesNo: return {};
    case Shown::Percent: return FormatPattern(*figure, kPatternGrouped, symbols) + u" %";
    case Shown::Number: return withoutTrailingZeros(FormatPattern(*figure, kPatternGrouped, symbols), symbols);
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
    const std::optional<double> percent = PercentDifference(*figure, *first);
    if (!percent) {
        return {};
    }
    // Figures in the same proportion show the same difference, whatever the
    // last bits of their doubles.
    const std::u16string number = FormatPattern(RoundTo(*percent, 9), kPercentPattern, symbols);
    const bool shownAboveZero =
        *percent > 0 && number.find_first_of(u"123456789") != std::u16string::npos;
    return u" (" + std::u16string(shownAboveZero ? u"+" : u"") + number + u" %)";
}

} // namespace

std::optional<double> PercentDifference(double value, double base) {
    if (base == 0 || !std::isfinite(base) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return (value - base) / std::fabs(base) * 100;
}

ComparisonTable::ComparisonTable(std::span<const ComparedSituation> situations,
                                 std::optional<double> afterTaxPerMonthWanted) {
    for (const Row& row : kRows) {
        rows_.push_back(row.row);
    }
    if (afterTaxPerMonthWanted) {
        rows_.push_back(ComparisonRow::NeededPayPerHour);
    }
    const Calculator* first = situations.empty() ? nullptr : situations.front().calculator;
    std::optional<double> firstNeeded;
    for (const ComparedSituation& situation : situations) {
        const Calculator& calculator = *situation.calculator;
        const RegionalSymbols& symbols = calculator.symbols();
        const bool later = !cells_.empty();
        headings_.push_back(situation.name);
        std::vector<Cell>& column = cells_.emplace_back();
        for (const Row& row : kRows) {
            const std::optional<double> figure = row.figure(calculator);
            Cell& cell = column.emplace_back(Cell{figureText(row.shown, figure, symbols), {}});
            if (row.shown == Shown::YesNo && figure) {
                cell.word = *figure != 0 ? CellWord::Yes : CellWord::No;
            }
            if (later && row.shown == Shown::Money) {
                cell.difference = differenceText(figure, row.figure(*first), symbols);
            }
        }
        if (afterTaxPerMonthWanted) {
            const std::optional<std::int64_t> cents =
                FindNeededPay(calculator, PayTarget::AfterTaxPerMonth, *afterTaxPerMonthWanted);
            if (!cents) {
                column.push_back(Cell{{}, {}, CellWord::NotReachable});
                continue;
            }
            const double needed = static_cast<double>(*cents) / 100;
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

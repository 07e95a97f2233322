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
    std::u16string_view caption;
    Shown shown;
    FigureOf figure;
};

constexpr Row kRows[] = {
    {u"Working HOURS per week", Shown::Number, &stateValue<&StateValues::hoursPerWeek>},
    {u"Working DAYS per year (after holidays)", Shown::Number,
     &stateValue<&StateValues::daysWorkedPerYear>},
    {u"DAYS of Holiday per year", Shown::Number, &typedFigure<Field::HolidaysPerYear>},
    {u"Payment per HOUR", Shown::Money, &stateValue<&StateValues::payPerHour>},
    {u"Payment per WEEK", Shown::Money, &stateValue<&StateValues::payPerWeek>},
    {u"Payment per MONTH", Shown::Money, &stateValue<&StateValues::payPerMonth>},
    {u"Payment per YEAR", Shown::Money, &stateValue<&StateValues::payPerYear>},
    {u"Save per YEAR", Shown::Money, &stateValue<&StateValues::savePerYear>},
    {u"Off Tax", Shown::YesNo, &offTax},
    {u"Tax rate", Shown::Percent, &typedFigure<Field::TaxRate>},
    {u"Before Tax", Shown::Money, &stateValue<&StateValues::beforeTax>},
    {u"Tax Amount", Shown::Money, &stateValue<&StateValues::taxAmount>},
    {u"After Tax", Shown::Money, &stateValue<&StateValues::afterTax>},
    {u"After Tax per MONTH", Shown::Money, &stateValue<&StateValues::afterTaxPerMonth>},
    {u"After Tax per HOUR worked", Shown::Money, &afterTaxPerHourWorked},
    {u"Free DAYS per year", Shown::Number, &stateValue<&StateValues::freeDaysPerYear>},
};

constexpr std::u16string_view kNeededPayCaption = u"Payment per HOUR needed";
constexpr std::u16string_view kNotReachable = u"Not reachable";
constexpr std::u16string_view kNoFigure = u"\u2013";

constexpr std::u16string_view kPercentPattern = u"#,###,##0.0";

std::u16string figureText(Shown shown, std::optional<double> figure, const RegionalSymbols& symbols) {
    if (!figure) {
        return std::u16string(kNoFigure);
    }
    switch (shown) {
    case Shown::YesNo: return *figure != 0 ? u"Yes" : u"No";
    case Shown::Percent: return FormatPattern(*figure, kPatternGrouped, symbols) + u" %";
    case Shown::Number:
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
        captions_.emplace_back(row.caption);
    }
    if (afterTaxPerMonthWanted) {
        captions_.emplace_back(kNeededPayCaption);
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
            if (later && row.shown == Shown::Money) {
                cell.difference = differenceText(figure, row.figure(*first), symbols);
            }
        }
        if (afterTaxPerMonthWanted) {
            const std::optional<std::int64_t> cents =
                FindNeededPay(calculator, PayTarget::AfterTaxPerMonth, *afterTaxPerMonthWanted);
            if (!cents) {
                column.push_back(Cell{std::u16string(kNotReachable), {}});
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

std::u16string ComparisonTable::tabSeparated() const {
    std::u16string text;
    for (const std::u16string& heading : headings_) {
        text += u'\t';
        // A file's name may hold a tab or a line break, which would split the table.
        for (const char16_t c : heading) {
            text += c == u'\t' || c == u'\r' || c == u'\n' ? u' ' : c;
        }
    }
    text += u'\n';
    for (int row = 0; row < rowCount(); ++row) {
        text += caption(row);
        for (int column = 0; column < columnCount(); ++column) {
            text += u'\t';
            text += cell(row, column);
        }
        text += u'\n';
    }
    return text;
}

} // namespace tallimo

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/calculator.h"
#include "model/needed_pay.h"

namespace tallimo {

// What a row of a comparison shows; the window and the report word it.
enum class ComparisonRow {
    HoursPerWeek,
    DaysWorkedPerYear, // after the holidays
    HolidaysPerYear,
    PayPerHour,
    PayPerWeek,
    PayPerMonth,
    PayPerTwoWeeks,
    PayPerFourWeeks,
    PayTwiceAMonth,
    PayPerYear,
    SavePerYear,
    OffTax,
    TaxRate,
    EffectiveRate, // the deductions in percent of the salary before tax
    MarginalRate,  // what of 100 more a year goes to deductions
    BeforeTax,
    Taxable,       // the salary before tax less contributions taken off before tax
    Tax,           // the tax alone
    Contributions,
    TaxAmount,     // the tax and the contributions
    AfterTax,
    AfterTaxPerMonth,
    AfterTaxPerTwoWeeks,
    AfterTaxPerFourWeeks,
    AfterTaxTwiceAMonth,
    AfterTaxPerHourWorked,
    FreeDaysPerYear,
    NeededPayPerHour, // only with an after-tax pay wanted
    TotalPay,           // the pay per year and the extra payments
    AfterTaxPerPayment, // what one regular payment leaves after tax
    EmployerCost,       // the total pay and the employer's contributions
};

// A cell that holds a word rather than a figure; the window and the report
// word it.
enum class CellWord {
    None, // the cell holds its figure
    Yes,
    No,
    NotReachable, // no pay per hour reaches the pay wanted
};

// One situation of a comparison: the name over its column and the calculator
// that holds its figures.
struct ComparedSituation {
    std::u16string name;
    const Calculator* calculator = nullptr;
};

// Several situations side by side: a row for each figure, a column
// for each situation, every figure taken from the situation's calculator and
// written in its regional format. The money figures of the second and later
// columns carry their difference to the first in percent. Given the after-tax
// pay wanted per month, a last row holds the pay per hour that each situation
// needs for it (FindNeededPay); so it does for an amount of another target.
class ComparisonTable {
public:
    ComparisonTable(std::span<const ComparedSituation> situations,
                    std::optional<double> afterTaxPerMonthWanted)
        : ComparisonTable(situations, PayTarget::AfterTaxPerMonth, afterTaxPerMonthWanted) {}
    ComparisonTable(std::span<const ComparedSituation> situations, PayTarget target,
                    std::optional<double> wanted);
    // The row of the pay needed for as much after tax per year as the first
    // situation (FindMatchingPay); the first column holds its own rate.
    struct MatchFirst {};
    ComparisonTable(std::span<const ComparedSituation> situations, MatchFirst);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return static_cast<int>(headings_.size()); }
    ComparisonRow row(int row) const { return rows_[at(row)]; }
    const std::u16string& heading(int column) const { return headings_[at(column)]; }
    // A cell's word, or None where it holds a figure.
    CellWord word(int row, int column) const { return cells_[at(column)][at(row)].word; }
    // A cell's figure (empty where it holds a word), and its difference to
    // the first column (" (+7.2 %)") or nothing; cell() is the two together.
    const std::u16string& figure(int row, int column) const { return cells_[at(column)][at(row)].figure; }
    const std::u16string& difference(int row, int column) const {
        return cells_[at(column)][at(row)].difference;
    }
    std::u16string cell(int row, int column) const { return figure(row, column) + difference(row, column); }

private:
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    // The rate each column needs, by column, or nothing when none reaches it.
    using NeededRate = std::optional<double> (*)(std::span<const ComparedSituation>, std::size_t,
                                                 PayTarget, double);
    void fill(std::span<const ComparedSituation> situations, PayTarget target, double wanted,
              NeededRate neededRate);

    std::vector<ComparisonRow> rows_;
    std::vector<std::u16string> headings_;
    struct Cell {
        std::u16string figure;
        std::u16string difference;
        CellWord word = CellWord::None;
    };
    std::vector<std::vector<Cell>> cells_; // by column, then by row
};

// The difference of value to base in percent of base; nothing where base is 0
// or either is beyond the range of a number.
std::optional<double> PercentDifference(double value, double base);

} // namespace tallimo

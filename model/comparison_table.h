#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/calculator.h"

namespace tallimo {

// One situation of a comparison: the name over its column and the calculator
// that holds its figures.
struct ComparedSituation {
    std::u16string name;
    const Calculator* calculator = nullptr;
};

// Several situations side by side as texts: a row for each figure, a column
// for each situation, every figure taken from the situation's calculator and
// written in its regional format. The money figures of the second and later
// columns carry their difference to the first in percent. Given the after-tax
// pay wanted per month, a last row holds the pay per hour that each situation
// needs for it (FindNeededPay).
class ComparisonTable {
public:
    ComparisonTable(std::span<const ComparedSituation> situations,
                    std::optional<double> afterTaxPerMonthWanted);

    int rowCount() const { return static_cast<int>(captions_.size()); }
    int columnCount() const { return static_cast<int>(headings_.size()); }
    const std::u16string& caption(int row) const { return captions_[at(row)]; }
    const std::u16string& heading(int column) const { return headings_[at(column)]; }
    // A cell's figure, and its difference to the first column (" (+7.2 %)")
    // or nothing; cell() is the two together.
    const std::u16string& figure(int row, int column) const { return cells_[at(column)][at(row)].figure; }
    const std::u16string& difference(int row, int column) const {
        return cells_[at(column)][at(row)].difference;
    }
    std::u16string cell(int row, int column) const { return figure(row, column) + difference(row, column); }

    // The whole table as lines of tab-separated cells, the headings first,
    // as spreadsheets paste a table.
    std::u16string tabSeparated() const;

private:
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }

    std::vector<std::u16string> captions_;
    std::vector<std::u16string> headings_;
    struct Cell {
        std::u16string figure;
        std::u16string difference;
    };
    std::vector<std::vector<Cell>> cells_; // by column, then by row
};

// The difference of value to base in percent of base; nothing where base is 0
// or either is beyond the range of a number.
std::optional<double> PercentDifference(double value, double base);

} // namespace tallimo

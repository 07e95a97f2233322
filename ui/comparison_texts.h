#pragma once

#include <QString>

#include "model/comparison_table.h"

namespace tallimo {

// The words of a comparison: the caption of each row and the words of the
// cells that hold none of the figures. The Compare window, the clipboard's
// text and tallimo --compare show a table through them.
class ComparisonTexts {
public:
    static QString caption(ComparisonRow row);
    static QString word(CellWord word);
    // A cell's figure, or its word where it holds one.
    static QString figure(const ComparisonTable& table, int row, int column);
    // The figure and its difference to the first column together.
    static QString cell(const ComparisonTable& table, int row, int column);
    // The whole table as lines of tab-separated cells, the headings first,
    // as spreadsheets paste a table.
    static QString tabSeparated(const ComparisonTable& table);
};

} // namespace tallimo

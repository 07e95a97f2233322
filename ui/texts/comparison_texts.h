#pragma once

#include <QString>

#include "model/comparison_table.h"

namespace tallimo {

// The words of a comparison: the caption of each row and the words of the
// cells that hold none of the figures. The Compare window, the clipboard's
// text and tallimo --compare show a table through them.
namespace ComparisonTexts {

QString caption(ComparisonRow row);
QString word(CellWord word);
// A cell's figure, or its word where it holds one.
QString figure(const ComparisonTable& table, int row, int column);
// The figure and its difference to the first column together.
QString cell(const ComparisonTable& table, int row, int column);
// A cell's difference to the first column as a number in percent,
// with its sign ("-8.0", "+7.2"); empty where the cell has none.
QString differencePercent(const ComparisonTable& table, int row, int column);
// The whole table as lines of tab-separated cells, the headings first,
// as spreadsheets paste a table. Each figure and each difference has a
// cell of its own, so that a spreadsheet reads them as numbers.
QString tabSeparated(const ComparisonTable& table);

} // namespace ComparisonTexts

} // namespace tallimo

/*
 * Implements what the tax tables' models share. The subclass gives its row count through rows()
 * and answers its own cells, and passes any other cell to sharedData. The last column's figures
 * and the one marked cell are held here and announced through dataChanged and headerDataChanged.
 * Numbers are read and written with the regional symbols, which are held by reference, so they
 * must outlive the model.
 */
#include "ui/tax/tax_table_model.h"

#include "model/regional_number.h"
#include "ui/tax/tax_tr.h"

namespace tallimo {

TaxTableModel::TaxTableModel(const RegionalSymbols& symbols, std::span<const char* const> headings,
                             QObject* parent)
    : QAbstractTableModel(parent), symbols_(symbols), headings_(headings),
      figureColumn_(static_cast<int>(headings.size()) - 1) {}

// Only the root has rows; a valid parent would be a cell, and cells have no children in a table.
int TaxTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int TaxTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant TaxTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        // Out-of-range sections and other roles give no heading.
        if (role != Qt::DisplayRole || section < 0 || section >= columnCount())
            return {};
        return TaxTr::tr(headings_[static_cast<std::size_t>(section)]);
    }
    // The vertical header numbers rows from one; the fault row shows a mark and the message as its
    // tool tip, so row index 1 reads "2 !".
    const bool marked = section == faultRow_;
    switch (role) {
    case Qt::DisplayRole:
        return marked ? QStringLiteral("%1 !").arg(section + 1) : QString::number(section + 1);
    case Qt::ToolTipRole:
        return marked ? faultMessage_ : QVariant();
    default:
        return {};
    }
}

QVariant TaxTableModel::sharedData(const QModelIndex& index, int role) const {
    if (index.column() == figureColumn_) {
        const auto row = static_cast<std::size_t>(index.row());
        // Rows added since the tables in force have no figure yet.
        if ((role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && row < figures_.size())
            return figureText(figures_[row]);
    }
    // The fault is matched on row and column both, so a row-only mark (column -1) frames no cell.
    switch (role) {
    case BadCellRole:
        return index.row() == faultRow_ && index.column() == faultColumn_;
    case Qt::ToolTipRole:
        return index.row() == faultRow_ && index.column() == faultColumn_ ? faultMessage_ : QVariant();
    default:
        return {};
    }
}

void TaxTableModel::setFigures(const std::vector<double>& figures) {
    // Equal figures return early and spare the views a repaint.
    if (figures == figures_)
        return;
    figures_ = figures;
    // With no rows there is no valid index to bound the range.
    if (rows() > 0)
        emit dataChanged(index(0, figureColumn_), index(rows() - 1, figureColumn_));
}

void TaxTableModel::markFault(int row, int column, const QString& message) {
    // An unchanged mark sends no signals, as this runs on every keystroke.
    if (row == faultRow_ && column == faultColumn_ && message == faultMessage_)
        return;
    const int before = faultRow_;
    faultRow_ = row;
    faultColumn_ = column;
    faultMessage_ = message;
    // Both the old and the new row are refreshed, so the old mark is cleared; -1 and rows past the
    // end are skipped.
    for (const int changed : {before, row}) {
        if (changed >= 0 && changed < rows()) {
            emit headerDataChanged(Qt::Vertical, changed, changed);
            emit dataChanged(index(changed, 0), index(changed, columnCount() - 1));
        }
    }
}

// Adding or removing a row shifts every later number, so the whole header is renewed.
void TaxTableModel::rowsChanged() {
    if (rows() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rows() - 1);
}

QString TaxTableModel::numberText(double value) const {
    return QString::fromStdU16String(RegionalNumberText(value, symbols_));
}

QString TaxTableModel::figureText(double value) const {
    return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, symbols_));
}

std::optional<double> TaxTableModel::readNumber(const QString& text) const {
    return ReadRegionalNumber(text.toStdU16String(), symbols_);
}

} // namespace tallimo

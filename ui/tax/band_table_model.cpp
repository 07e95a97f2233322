/*
 * Holds the tax bands as the user typed them, one row of "from" and rate text per band. A view may
 * edit both of those cells, while the Tax column stays read-only. Bands come in through setBands
 * or addBand as regional number text. They go back out through read, which stops at the first cell
 * it cannot parse. faultColumn maps a rule broken by a read band to the cell to mark, and every
 * other role or column is left to sharedData of TaxTableModel.
 */
#include "ui/tax/band_table_model.h"

#include "ui/tax/tax_tr.h"

namespace tallimo {
namespace {

// The columns' headings, in the order of Column.
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("Tax", "From"),
    QT_TRANSLATE_NOOP("Tax", "Rate (%)"),
    QT_TRANSLATE_NOOP("Tax", "Tax"),
};

} // namespace

BandTableModel::BandTableModel(const RegionalSymbols& symbols, QObject* parent)
    : TaxTableModel(symbols, kHeadings, parent) {}

int BandTableModel::rows() const { return static_cast<int>(rows_.size()); }

QVariant BandTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    // Bands are counted from 1 for screen readers: row 0 is announced as "Band 1".
    const int n = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        if (index.column() == From)
            return row.from;
        if (index.column() == Rate)
            return row.rate;
        break;
    case Qt::AccessibleDescriptionRole:
        if (index.column() == From)
            return TaxTr::tr("Band %1, from").arg(n);
        if (index.column() == Rate)
            return TaxTr::tr("Band %1, rate in percent").arg(n);
        return TaxTr::tr("Band %1, tax").arg(n);
    case Qt::TextAlignmentRole:
        // Every column is right-aligned, as all three hold numbers.
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        break;
    }
    return sharedData(index, role);
}

Qt::ItemFlags BandTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = TaxTableModel::flags(index);
    // Only From and Rate are editable; Tax keeps the base flags alone.
    return index.column() == Tax ? flags : flags | Qt::ItemIsEditable;
}

bool BandTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() == Tax)
        return false;
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    QString& text = index.column() == From ? row.from : row.rate;
    // Committing the same text returns true without emitting dataChanged or edited.
    if (text == value.toString())
        return true;
    text = value.toString();
    emit dataChanged(index, index);
    emit edited();
    return true;
}

BandTableModel::Row BandTableModel::rowOf(const TaxBand& band) const {
    return {numberText(band.from), numberText(band.rate)};
}

void BandTableModel::setBands(const std::vector<TaxBand>& bands) {
    beginResetModel();
    rows_.clear();
    for (const TaxBand& band : bands)
        rows_.push_back(rowOf(band));
    endResetModel();
}

void BandTableModel::addBand(const TaxBand& band) {
    beginInsertRows({}, rows(), rows());
    rows_.push_back(rowOf(band));
    endInsertRows();
}

TaxBand BandTableModel::nextBand() const {
    if (rows_.empty())
        return {};
    // The new band starts 10000 above the last band's "from" and keeps its rate, and an unreadable
    // cell counts as 0. For example, a last row of "abc" and "20" gives from 10000 at rate 20.
    // With no rows, a default TaxBand is returned.
    return {readNumber(rows_.back().from).value_or(0) + 10000, readNumber(rows_.back().rate).value_or(0)};
}

void BandTableModel::removeBand(int row) {
    if (row < 0 || row >= rows())
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    rowsChanged();
}

TaxTableModel::UnreadableCell BandTableModel::read(std::vector<TaxBand>& bands) const {
    bands.clear();
    for (int i = 0; i < rows(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        const std::optional<double> from = readNumber(row.from);
        // From is read before Rate, so a row with both unreadable reports From; bands then holds
        // only the rows above it.
        if (!from)
            return {i, From};
        const std::optional<double> rate = readNumber(row.rate);
        if (!rate)
            return {i, Rate};
        bands.push_back({*from, *rate});
    }
    return {};
}

int BandTableModel::faultColumn(const TableCheck& check, const TaxBand& band) {
    switch (check.fault) {
    case TableFault::RateOutOfRange:
        return Rate;
    case TableFault::RatesReachHundred:
        // -1: this rule is about the rates taken together, so no single cell is marked.
        return -1;
    // Example: for a band at rate 150, Rate is marked even for a fault in "from", since that rate
    // breaks a rule of its own.
    default:
        // A "from" out of order or below 0: the one number of a band that
        // is not its rate.
        return band.rate >= 0 && band.rate <= 100 ? From : Rate;
    }
}

} // namespace tallimo

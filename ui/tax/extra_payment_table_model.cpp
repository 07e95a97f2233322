/*
 * Holds the extra payments as typed. Each row has a name and one value cell, which is a yearly
 * amount or, with a trailing "%", a percentage of the pay per year. Name and Value are edited
 * through setData, and read parses each value back into an ExtraPayment. setExtraFigures keeps the
 * computed amounts here and passes the after-tax figures to setFigures. amounts_ is indexed by row
 * and may be shorter than rows_, so a row past its end gets no Amount text here.
 */
#include "ui/tax/extra_payment_table_model.h"

#include "ui/tax/tax_tr.h"

namespace tallimo {
namespace {

// The columns' headings, in the order of Column.
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("Tax", "Name"),
    QT_TRANSLATE_NOOP("Tax", "Amount or %"),
    QT_TRANSLATE_NOOP("Tax", "Amount"),
    QT_TRANSLATE_NOOP("Tax", "After tax"),
};

} // namespace

ExtraPaymentTableModel::ExtraPaymentTableModel(const RegionalSymbols& symbols, QObject* parent)
    : TaxTableModel(symbols, kHeadings, parent) {}

int ExtraPaymentTableModel::rows() const { return static_cast<int>(rows_.size()); }

QVariant ExtraPaymentTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto r = static_cast<std::size_t>(index.row());
    const Row& row = rows_[r];
    // Payments are counted from 1 for screen readers: row 0 is "Extra payment 1".
    const int n = index.row() + 1;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        if (column == Name)
            return row.name;
        if (column == Value)
            return row.value;
        // Rows added since the terms in force have no amount yet.
        if (column == Amount && r < amounts_.size())
            return figureText(amounts_[r]);
        break;
    case Qt::AccessibleDescriptionRole:
        switch (column) {
        case Name:
            return TaxTr::tr("Extra payment %1, name").arg(n);
        case Value:
            return TaxTr::tr("Extra payment %1, yearly amount, or percentage of the pay per year with %").arg(n);
        case Amount:
            return TaxTr::tr("Extra payment %1, amount").arg(n);
        default:
            // The remaining column, After tax.
            return TaxTr::tr("Extra payment %1, after tax").arg(n);
        }
    case Qt::TextAlignmentRole:
        if (column != Name)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return sharedData(index, role);
}

Qt::ItemFlags ExtraPaymentTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = TaxTableModel::flags(index);
    // Amount and After tax are figures of the last recalculation and cannot be edited.
    return index.column() == Name || index.column() == Value ? flags | Qt::ItemIsEditable : flags;
}

bool ExtraPaymentTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole)
        return false;
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    // Only Name and Value map to a text; the figure columns make setData return false.
    QString* text = index.column() == Name ? &row.name : index.column() == Value ? &row.value : nullptr;
    if (text == nullptr)
        return false;
    if (*text == value.toString())
        return true;
    *text = value.toString();
    emit dataChanged(index, index);
    emit edited();
    return true;
}

ExtraPaymentTableModel::Row ExtraPaymentTableModel::rowOf(const ExtraPayment& extra) const {
    QString value = numberText(extra.value);
    // A percentage gets "%" right after its number, e.g. 5 becomes "5%", which read recognises as
    // a percentage again.
    if (extra.percent)
        value += QLatin1Char('%');
    return {QString::fromStdU16String(extra.name), value};
}

void ExtraPaymentTableModel::setExtras(const std::vector<ExtraPayment>& extras) {
    beginResetModel();
    rows_.clear();
    for (const ExtraPayment& extra : extras)
        rows_.push_back(rowOf(extra));
    endResetModel();
}

void ExtraPaymentTableModel::addExtra() {
    beginInsertRows({}, rows(), rows());
    // A new row starts from a default ExtraPayment and has no Amount until setExtraFigures next
    // supplies one.
    rows_.push_back(rowOf({}));
    endInsertRows();
}

void ExtraPaymentTableModel::removeExtra(int row) {
    if (row < 0 || row >= rows())
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    rowsChanged();
}

TaxTableModel::UnreadableCell ExtraPaymentTableModel::read(std::vector<ExtraPayment>& extras) const {
    extras.clear();
    for (int i = 0; i < rows(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        ExtraPayment extra;
        extra.name = row.name.toStdU16String();
        // A "%" after the number, with or without a space, makes it a percentage.
        QString value = row.value.trimmed();
        // "12 %" and "12%" both give a percentage of 12, because the sign is chopped and the rest
        // trimmed again before parsing.
        extra.percent = value.endsWith(QLatin1Char('%'));
        if (extra.percent)
            value.chop(1);
        const std::optional<double> number = readNumber(value.trimmed());
        if (!number)
            return {i, Value};
        extra.value = *number;
        extras.push_back(std::move(extra));
    }
    return {};
}

void ExtraPaymentTableModel::setExtraFigures(const std::vector<ExtraFigures>& figures) {
    std::vector<double> amounts;
    std::vector<double> afterTax;
    for (const ExtraFigures& f : figures) {
        amounts.push_back(f.amount);
        afterTax.push_back(f.afterTax);
    }
    // The Amount column is signalled only when the amounts change, and then for every row at once;
    // the same amounts again emit nothing.
    if (amounts != amounts_) {
        amounts_ = std::move(amounts);
        // With no rows, rows() - 1 is -1 and there is no range to signal.
        if (rows() > 0)
            emit dataChanged(index(0, Amount), index(rows() - 1, Amount));
    }
    // After-tax figures are passed on whether or not the amounts changed.
    setFigures(afterTax);
}

} // namespace tallimo
